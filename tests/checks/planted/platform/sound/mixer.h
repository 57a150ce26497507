#pragma once

#include "../../data/loader.h"
