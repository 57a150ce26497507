// One frame of the ending: the sunset in layers, the darkening, the closing
// line and the credits on top, so they stay readable as the picture behind
// them darkens.
#pragma once

#include "screens/ending_resources.h"
#include "screens/ending_scene.h"

#include <allegro.h>

// `target` is the bitmap the resources were made for, which the wave draws on.
void drawEndingFrame(const EndingScene& scene, const EndingResources& resources, BITMAP* target);
