#include "play/play_globals.h"

Progress progress;
int32_t inputMode = INPUT_PLAY;
bool trainingMode = false;
bool quitRequested = false;
bool stageClear = false;
