#include "play/pending_play.h"

namespace pending {

void touchTile(int32_t, GameObject&) {}
void collectBonuses(Ball&) {}
bool collideEnemies(Ball&) { return false; }

void stepMap(Map&) {}
void restartStage() {}

void saveDemo(int32_t) {}
char playbackName[80] = {};

} // namespace pending
