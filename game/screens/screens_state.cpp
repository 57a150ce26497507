/*
 * Sets the two screen globals back to their start values; every death share is zeroed, as its
 * definition starts it.
 */
#include "screens/screens_state.h"

#include "screens/front_end.h"
#include "screens/menu_backdrop.h"

#include <algorithm>
#include <iterator>

void resetScreensState()
{
    std::fill(std::begin(deathShares), std::end(deathShares), 0);
    menuScrollX = 0;
}
