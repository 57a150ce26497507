#include "settings.h"

bool playSound = true;
bool playMusic = true;
bool fullScreen = false;
bool showFps = false;
bool firstTime = true;
bool animateBall = true;
