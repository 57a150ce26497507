// Losing the display (the X server ends or the connection breaks) ends the
// game at once. The library's default reaction, exit() from whichever thread
// noticed it, runs the graphics library's exit functions while its other
// thread may hold the screen lock, and can hang for good.
#pragma once

void endGameOnDisplayLoss();
