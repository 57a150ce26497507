/*
 * Both functions have empty bodies, so calling either does nothing.
 */
#include "play/pending_play.h"

namespace pending {

void stepMap(Map&) {}
void restartStage() {}

} // namespace pending
