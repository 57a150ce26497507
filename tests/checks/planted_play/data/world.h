/*
 * Declares World, which holds one width, after including data/view.h.
 */
#pragma once

#include "data/view.h"

struct World {
    int width;
};
