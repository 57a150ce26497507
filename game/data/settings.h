// The six settings flags, read from and written to "SETTINGS.DAT"; the four
// that video and sound obey live with them in platform/output_settings.h.
#pragma once

#include "platform/output_settings.h"

extern bool firstTime;
extern bool animateBall;

// Reads the flags and applies the screen mode; a missing file leaves the
// defaults (logged, no message box).
void loadSettingsFile();
// Writes the flags; a failure is logged and nothing else.
void saveSettingsFile();
