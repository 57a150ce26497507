// The one-time reward of the default set: the extra stage set, made as a
// copy of "data\pomreldata.dat" named "data\extra.stg", so that it appears
// among the stage sets, and a screen that says so.
#pragma once

// Copies the set and congratulates; a copy that fails is reported instead
// and the result is false, so that the reward can be given again later.
bool unlockExtraStages();
// Whether "data\extra.stg" has been made.
bool extraStagesCopied();
