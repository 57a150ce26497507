// Stand-ins for the parts of stage play that the contact code and the game
// state call but that are still being written: the camera and the restart
// after a lost ball. Each keeps the name its real counterpart will have, in
// the namespace `pending`, so that when a module lands its stand-in is
// deleted here and the `pending::` prefix dropped at the call sites. Until
// then they do nothing.
#pragma once

#include <cstdint>

class Map;

namespace pending {

// Play loop.
void stepMap(Map& map);
void restartStage();

} // namespace pending
