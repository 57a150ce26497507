// Drawing of the moving objects into virtualScreen, relative to the current
// map's camera. Dead objects are not drawn.
#pragma once

#include "play/ball.h"
#include "play/game_object.h"

void drawObject(const GameObject& obj);
void drawBall(const Ball& b);
