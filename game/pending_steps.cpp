#include "pending_steps.h"

namespace pending {

void demoList() {}

} // namespace pending
