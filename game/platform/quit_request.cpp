#include "quit_request.h"

#include <atomic>
#include <csignal>

namespace {

// Lock-free, so it may be set from inside a signal handler.
std::atomic<bool> signalled{false};
static_assert(std::atomic<bool>::is_always_lock_free);

// Touched only by the game's own flow of control.
bool leaving = true;

void onQuitSignal(int) { signalled.store(true); }

} // namespace

void installQuitSignals()
{
    struct sigaction action {};
    action.sa_handler = onQuitSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    sigaction(SIGTERM, &action, nullptr);
    sigaction(SIGINT, &action, nullptr);
}

void leaveIfQuitRequested()
{
    if (leaving && signalled.load()) {
        leaving = false;
        throw QuitRequested{};
    }
}

void stopLeavingOnQuit() { leaving = false; }

bool quitSignalled() { return signalled.load(); }

void resetQuitRequest()
{
    signalled.store(false);
    leaving = true;
}
