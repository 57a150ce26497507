// A copy of the 320 x 240 virtualScreen, for the screens that freeze the
// current picture under something of their own.
#pragma once

#include <allegro.h>

// Null when there is no virtualScreen or no memory; the caller then draws
// without it.
BITMAP* snapshotOfVirtualScreen();
