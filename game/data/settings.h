// The six settings flags, read from and written to "SETTINGS.DAT".
#pragma once

extern bool playSound;
extern bool playMusic;
extern bool fullScreen;
extern bool showFps;
extern bool firstTime;
extern bool animateBall;
