// Stand-ins for the demo files that play calls but that are still being
// written. Each keeps the name its real counterpart will have, in the
// namespace `pending`, so that when the module lands its stand-in is deleted
// here and the `pending::` prefix dropped at the call sites. Until then they
// do nothing.
#pragma once

#include <cstdint>

namespace pending {

// The time text of a cleared attempt, the name entry and file for a recorded
// attempt (outcome 0 cleared, 1 lost), and the file name of the demo being
// played back.
void makeTimeText();
void saveDemo(int32_t outcome);
extern char playbackName[80];

} // namespace pending
