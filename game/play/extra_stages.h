// The one-time reward of the default set: the extra stage set copied into
// the game folder, and a screen that says so.
#pragma once

// Copies the set and congratulates; a copy that fails is reported instead
// and the result is false, so that the copy can be made at a later clear.
bool unlockExtraStages();
