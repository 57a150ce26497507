// The data's share of resetting the game to the state of a fresh process.
#pragma once

// The map as before any load (its tables, tileset, background and song
// freed), the settings flags, the stage set, the unlocks and the statistics
// go back to their start values.
void resetDataState();
