// The fades between scenes: each darkens or brightens the screen by drawing
// the black overlay over a picture with an alpha that changes by 12 a step,
// so that a fade takes 22 steps. They are modal and run their own loops.
#pragma once

#include <functional>

struct PlayState;

// Over a snapshot of virtualScreen taken when it starts: the front end's fade
// before every change of screen.
void fadeOut();
// Over this world of the current stage and its counters, which do not move
// meanwhile.
void fadeWorldToBlack(const PlayState& world);
void fadeInFromBlack(const PlayState& world);

// The loop the three share: each frame `drawPicture` fills virtualScreen and
// the overlay goes over it at the current alpha; each step changes alpha by
// `alphaStep`, and the step that takes it out of 0..254 ends the fade.
void fadeOverPicture(const std::function<void()>& drawPicture, int startAlpha, int alphaStep);
