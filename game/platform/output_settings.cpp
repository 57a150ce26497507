/*
 * Defines the flags with their defaults: sound and music on, windowed, no frame counter.
 */
#include "platform/output_settings.h"

bool playSound = true;
bool playMusic = true;
bool fullScreen = false;
bool showFps = false;
