// A game from the Play menu: it starts at the first stage of a group and
// goes on stage after stage to the end of the set.
#pragma once

// Starts the first stage of group `group`. False when the set has no such
// group, the group has no stage, or its map cannot be loaded; then there is
// no stage to play.
bool startGame(int group);
