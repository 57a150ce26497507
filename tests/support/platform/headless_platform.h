// The platform of tests and benchmarks: no display and no real time. While
// one exists it is the game's platform; the one before comes back when it
// goes. Modes are granted into memory unless refused, each shown frame hands
// the loop `ticksPerFrame` ticks, input comes from a script step by step,
// the clock stands at `now`, sound goes to a recording library, and every
// message screen is written down and answered with a scripted press.
#pragma once

#include "platform/input_state.h"
#include "platform/platform.h"
#include "support/platform/recording_sound_library.h"

#include <allegro.h>

#include <deque>
#include <functional>
#include <string>
#include <vector>

struct Press {
    std::vector<int> keys{};
    std::vector<int> buttons{};
};

InputSnapshot snapshotOf(const Press& press);

struct AskedMode {
    int card, w, h, virtualW, virtualH;
};

struct ShownMessage {
    std::string title;
    std::string text;
};

class HeadlessPlatform : public Platform {
public:
    explicit HeadlessPlatform(int ticksPerFrame = 1);
    ~HeadlessPlatform() override;
    HeadlessPlatform(const HeadlessPlatform&) = delete;
    HeadlessPlatform& operator=(const HeadlessPlatform&) = delete;

    int setGfxMode(int card, int w, int h, int virtualW, int virtualH) override;
    void present(BITMAP* page) override;
    void installTickInterrupt(void (*callback)(), long period) override;
    void removeTickInterrupt(void (*callback)()) override;
    void readInput(InputSnapshot& snapshot) override;
    uint32_t milliseconds() override { return now; }
    SoundLibrary& sound() override { return sounds; }
    void messageShown(const char* title, const char* text) override;

    // One logic step with these keys and buttons down; `n` such steps.
    void step(const Press& press = {}) { script.push_back(snapshotOf(press)); }
    void steps(int n, const Press& press = {});

    // Every mode asked for, granted or not; a mode for which `refuse` says
    // true fails as the library's would.
    std::vector<AskedMode> modesAsked;
    std::function<bool(const AskedMode&)> refuse;
    // When set, the modes granted and the frames shown reach this platform
    // too: a benchmark measures a real window with everything else scripted.
    Platform* display = nullptr;

    // Frames shown, and the page of the last one (null when none was made).
    int frames = 0;
    BITMAP* lastPage = nullptr;
    int ticksPerFrame;
    // A loop that never leaves would hang the run: past this many frames
    // present throws std::runtime_error.
    int frameLimit = 3000;
    // Runs after each shown frame, once its ticks are pending.
    std::function<void()> afterFrame;

    // The period (library timer units) and the rate (steps a second, rounded)
    // of every interrupt installed, and how many were removed.
    std::vector<long> interruptPeriods;
    std::vector<int> timerRates;
    int interruptsRemoved = 0;

    // Each poll takes the next snapshot (nothing pressed once the script has
    // run out) and hands it to `controls`, which may watch the game or press
    // keys of its own. The reads that answer a message screen are not polls.
    std::deque<InputSnapshot> script;
    std::function<void(InputSnapshot&)> controls;
    int polls = 0;

    uint32_t now = 0;
    RecordingSoundLibrary sounds;

    // What every message screen said. Each is answered with `answer`, after
    // one read with nothing down, as a player would let go and press; those
    // reads leave the script alone. Without `answerMessages` a message
    // screen reads the script like any other loop.
    std::vector<ShownMessage> messages;
    Press answer{{KEY_ENTER}};
    bool answerMessages = true;
    // Runs as each message screen opens.
    std::function<void(const ShownMessage&)> onMessage;

private:
    Platform* before_;
    int answerReads_ = 0;
};
