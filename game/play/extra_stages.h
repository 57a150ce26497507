// The one-time reward of the default set: the extra stage set, made as a
// copy of "data\pomreldata.dat" named "data\extra.stg", so that it appears
// among the stage sets, and a screen that says so.
#pragma once

void unlockExtraStages();
