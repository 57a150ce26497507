// The screens' share of resetting the game to the state of a fresh process.
#pragma once

// The statistics screen's shares and the menu backdrop's scroll go back to
// their start values.
void resetScreensState();
