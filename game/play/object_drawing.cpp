#include "play/object_drawing.h"

#include "data/map.h"
#include "play/float_to_int.h"

void drawObject(const GameObject& obj)
{
    if (!obj.alive)
        return;
    obj.anim.drawAnim(truncateToInt(obj.x - float(currentMap.camX)), truncateToInt(obj.y - float(currentMap.camY)));
}

void drawBall(const Ball& b) { drawObject(b); }
