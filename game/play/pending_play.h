// Stand-ins for the parts of stage play that motion calls but that are still
// being written: tile reactions, the ball's contacts and the game state. Each
// keeps the name its real counterpart will have, in the namespace `pending`,
// so that when a module lands its stand-in is deleted here and the
// `pending::` prefix dropped at the call sites. Until then they do nothing.
#pragma once

#include <cstdint>

class GameObject;
class Ball;

namespace pending {

// Contacts.
void touchTile(int32_t tileIndex, GameObject& obj);
void collectBonuses(Ball& ball);
bool collideEnemies(Ball& ball);

// Game state.
inline constexpr int32_t STATE_DYING = 1;
void setGameState(int32_t state);

} // namespace pending
