/*
 * Draws each living object at its world position minus the camera, truncated toward zero.
 */
#include "play/object_drawing.h"

#include "play/float_to_int.h"

void drawObject(const GameObject& obj, int32_t camX, int32_t camY)
{
    if (!obj.alive)
        return;
    obj.anim.drawAnim(truncateToInt(obj.x - float(camX)), truncateToInt(obj.y - float(camY)));
}

void drawBall(const Ball& b, int32_t camX, int32_t camY) { drawObject(b, camX, camY); }
