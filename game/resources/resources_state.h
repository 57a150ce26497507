// The resources' share of resetting the game to the state of a fresh process.
#pragma once

// No sound library counts as open and no animation binding is kept. The
// pictures, animation lists, samples and songs loaded at start-up are not
// touched: shutdown frees them.
void resetResourcesState();
