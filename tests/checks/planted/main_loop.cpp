#include "main_loop.h"
#include "screens/menu.h"
