// The loop rule that every loop of the game follows: one logic step per
// pending timer tick, then one frame, and again at once without waiting.
// Frames are dropped when drawing is slow; steps never are.
#pragma once

#include <functional>

// Each logic step first takes a fresh input snapshot (pollInput), then runs
// `step`; its tick is taken only once the step has run to its end. A step that
// returns true (its loop's result decided) ends the loop at once, so its own
// tick stays pending with every other one for the loop that runs next. After
// the steps `draw` fills the frame and presentFrame puts it on the display.
void runFrameLoop(const std::function<bool()>& step, const std::function<void()>& draw);

// The same, with `afterTick` run after each step whose tick was taken: what
// the step asked to show, which runs on ticks of its own. It too may decide
// the loop's result by returning true.
void runFrameLoop(const std::function<bool()>& step, const std::function<bool()>& afterTick,
                  const std::function<void()>& draw);

// The rule itself, for a loop that shows its frames its own way (the message
// screen draws on the output bitmap): `frame` both draws and shows.
void runTickLoop(const std::function<bool()>& step, const std::function<bool()>& afterTick,
                 const std::function<void()>& frame);
