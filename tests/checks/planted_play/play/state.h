#pragma once

#include "data/gone.h"
#include "data/world.h"
