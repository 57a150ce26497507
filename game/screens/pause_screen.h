// The pause of a game in play mode: the frozen, dimmed view with "PAUSE"
// until a button or SPACE is pressed again, with the stage song paused.
#pragma once

void pauseGame();
