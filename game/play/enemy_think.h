// What an enemy does of its own accord each step, after its motion: a
// jumping enemy jumps whenever it stands, and every enemy walks in its
// direction.
#pragma once

#include "play/game_object.h"

void enemyThink(GameObject& enemy);
