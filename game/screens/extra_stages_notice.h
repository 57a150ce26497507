// The screen that tells the player the extra stages are open, over a
// scrolling dimmed backdrop until a button is pressed.
#pragma once

void showExtraStagesNotice();
