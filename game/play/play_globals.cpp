#include "play/play_globals.h"

InputMode inputMode = INPUT_PLAY;
uint8_t inputRecord[kInputRecordSize] = {};
int32_t inputIndex = 0;
bool trainingMode = false;
int32_t recordDelay = 0;
bool quitRequested = false;
bool stageClear = false;
char currentMapFile[80] = {};
