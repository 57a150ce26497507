// The screen that tells the player the extra stages are open, over a
// scrolling dimmed backdrop until a button is pressed; or, when the stage
// set could not be copied, an error box that says so.
#pragma once

void showExtraStagesNotice(bool copied);
