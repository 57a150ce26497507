/*
 * Stands in for the game's platform during tests. Construction installs the object as the current
 * platform, and destruction puts the earlier one back and zeroes the tick counter. Each presented
 * frame is counted, handed to an optional display and advances the tick counter. Input polls take
 * scripted snapshots, which the `controls` callback may then change. Shown messages are recorded,
 * and an optional answer can be fed back on the following reads.
 */
#include "headless_platform.h"

#include "platform/timer.h"

#include <allegro.h>

#include <stdexcept>

InputSnapshot snapshotOf(const Press& press)
{
    InputSnapshot s;
    for (int k : press.keys)
        s.keys[std::size_t(k)] = true;
    for (int b : press.buttons)
        s.joyButtons[std::size_t(b)] = true;
    // The joystick counts as present only when a button is pressed.
    s.joystickPresent = !press.buttons.empty();
    return s;
}

HeadlessPlatform::HeadlessPlatform(int ticks) : ticksPerFrame(ticks), before_(setPlatform(this)) {}

HeadlessPlatform::~HeadlessPlatform()
{
    setPlatform(before_);
    tickCounter = 0;
}

void HeadlessPlatform::steps(int n, const Press& press)
{
    for (int i = 0; i < n; ++i)
        step(press);
}

int HeadlessPlatform::setGfxMode(int card, int w, int h, int virtualW, int virtualH)
{
    const AskedMode mode{card, w, h, virtualW, virtualH};
    modesAsked.push_back(mode);
    if (refuse && refuse(mode))
        return -1;
    return display ? display->setGfxMode(card, w, h, virtualW, virtualH) : 0;
}

void HeadlessPlatform::present(BITMAP* page)
{
    lastPage = page;
    if (display)
        display->present(page);
    // The loop is stopped by an exception once more than frameLimit frames have been shown.
    if (++frames > frameLimit)
        throw std::runtime_error("loop did not end");
    tickCounter += ticksPerFrame;
    if (afterFrame)
        afterFrame();
}

void HeadlessPlatform::installTickInterrupt(void (*)(), long period)
{
    interruptPeriods.push_back(period);
    // The rate is rounded to the nearest step: with period 19886, (1193181 + 9943) / 19886 gives
    // 60.
    timerRates.push_back(int((TIMERS_PER_SECOND + period / 2) / period));
}

void HeadlessPlatform::removeTickInterrupt(void (*)()) { ++interruptsRemoved; }

void HeadlessPlatform::readInput(InputSnapshot& s)
{
    if (answerReads_ > 0) {
        // After an answered message, the next two reads skip the script and the poll count: the
        // first gives an empty snapshot, and the second gives the answer.
        s = --answerReads_ == 0 ? snapshotOf(answer) : InputSnapshot{};
        return;
    }
    ++polls;
    s = InputSnapshot{};
    if (!script.empty()) {
        s = script.front();
        script.pop_front();
    }
    if (controls)
        controls(s);
}

void HeadlessPlatform::messageShown(const char* title, const char* text)
{
    // A null title or text is stored as empty.
    messages.push_back({title ? title : "", text ? text : ""});
    if (answerMessages)
        answerReads_ = 2;
    if (onMessage)
        onMessage(messages.back());
}
