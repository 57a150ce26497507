// The extra stage set in the game folder: "data\extra.stg", a copy of
// "data\pomreldata.dat" made when the default set has been cleared with
// every cup, so that it appears among the stage sets.
#pragma once

// Makes the copy; one that fails is logged and reported like a failed save
// of the unlock file, and the result is false.
bool copyExtraStageSet();
// Whether "data\extra.stg" has been made.
bool extraStagesCopied();
