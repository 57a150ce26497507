// Drawing of the moving objects into virtualScreen, relative to the current
// map's camera. Dead objects are not drawn.
#pragma once

#include "play/ball.h"
#include "play/game_object.h"

// At the object's place in the view of a camera at (camX, camY).
void drawObject(const GameObject& obj, int32_t camX, int32_t camY);
void drawBall(const Ball& b, int32_t camX, int32_t camY);
