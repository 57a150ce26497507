// Drawing of the moving objects into virtualScreen, relative to the current
// map's camera. Dead objects are not drawn.
#pragma once

#include "data/game_object.h"
#include "play/ball.h"

void drawObject(const GameObject& obj);
void drawBall(const Ball& b);
