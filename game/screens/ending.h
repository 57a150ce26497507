// The closing scene of a cleared stage set, also shown from the extras menu.
#pragma once

// Loads, plays and frees everything itself and returns when the scene has
// ended or ESC was pressed, after fading out. The caller stops its own music
// first.
void playEnding();
