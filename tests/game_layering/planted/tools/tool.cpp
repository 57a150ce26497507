#include "play/ball.h"
