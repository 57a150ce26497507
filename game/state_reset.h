// Every piece of the game's state back to what a fresh process holds, so
// that one run (a test, an attempt) starts as the game itself does.
#pragma once

// Resets each folder's state from the top down (screens, play, data,
// resources, platform), the order of shutdown: what a higher folder frees
// goes through a lower one that is still as its caller left it, e.g. the
// stage song through the sound library before sound counts as closed.
void resetAllGameState();
