// Placeholder entry point until start-up and shutdown land.
#include "platform/build_config.h"

int WinMain() { return 0; }
