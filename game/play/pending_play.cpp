#include "play/pending_play.h"

namespace pending {

void touchTile(int32_t, GameObject&) {}
void collectBonuses(Ball&) {}
bool collideEnemies(Ball&) { return false; }

void setGameState(int32_t) {}

} // namespace pending
