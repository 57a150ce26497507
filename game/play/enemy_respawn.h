// An enemy put back where the map placed it, when the stage restarts after a
// lost ball. A dead enemy stays dead.
#pragma once

#include "play/game_object.h"

void respawnEnemy(GameObject& enemy);
