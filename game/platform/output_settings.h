// The settings flags that the machine's output obeys: sound effects, music,
// the full screen and the frame counter. Video and sound read them here
// without knowing the settings file, which reads and writes them.
#pragma once

extern bool playSound;
extern bool playMusic;
extern bool fullScreen;
extern bool showFps;
