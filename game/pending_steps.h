// Stand-ins for the main-loop steps whose modules are still being written.
// Each keeps the name its real counterpart will have, in the namespace
// `pending`, so that when a module lands its stand-in is deleted here and the
// `pending::` prefix dropped at the call sites. Until then they do nothing.
#pragma once

namespace pending {

// Demo list.
void demoList();

} // namespace pending
