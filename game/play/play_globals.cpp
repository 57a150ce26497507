#include "play/play_globals.h"

Progress progress;
int32_t inputMode = INPUT_PLAY;
bool trainingMode = false;
bool quitRequested = false;
bool stageClear = false;
uint8_t inputRecord[kInputRecordSize] = {};
int32_t inputIndex = 0;
int32_t recordDelay = 0;
char currentMapFile[80] = {};
