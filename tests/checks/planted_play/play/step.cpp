/*
 * Defines step(), which only calls takeTick() once.
 */
#include "play/state.h"
#include "screens/menu.h"

void step() { takeTick(); }
