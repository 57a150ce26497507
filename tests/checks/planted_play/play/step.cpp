#include "play/state.h"
#include "screens/menu.h"
