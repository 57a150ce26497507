#include "play/pending_play.h"

namespace pending {

void stepMap(Map&) {}
void restartStage() {}

void saveDemo(int32_t) {}
char playbackName[80] = {};

} // namespace pending
