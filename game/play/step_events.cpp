/*
 * Each report function appends one PlayEvent to the state's stepEvents. The world fades carry a
 * snapshot of the state, and every other kind carries none.
 */
#include "play/step_events.h"

namespace {

void report(PlayState& s, PlayEvent event) { s.stepEvents.push_back(std::move(event)); }

} // namespace

void reportSound(PlayState& s, int sound) { report(s, {PlayEvent::Kind::sound, sound, 0, nullptr}); }

void reportSongSpeed(PlayState& s, float speed) { report(s, {PlayEvent::Kind::songSpeed, 0, speed, nullptr}); }

void reportBallLost(PlayState& s, DeathCause cause) { report(s, {PlayEvent::Kind::ballLost, cause, 0, nullptr}); }

void reportPlaySecond(PlayState& s) { report(s, {PlayEvent::Kind::playSecond, 0, 0, nullptr}); }

void reportWorldFade(PlayState& s, PlayEvent::Kind fade)
{
    // The snapshot copies the whole state, events included, so its own list is cleared. Later
    // changes to s in the step do not reach the fade.
    auto world = std::make_shared<PlayState>(s);
    world->stepEvents.clear();
    report(s, {fade, 0, 0, std::move(world)});
}

void reportFadeOut(PlayState& s) { report(s, {PlayEvent::Kind::fadeOut, 0, 0, nullptr}); }

void reportNameDemo(PlayState& s, int32_t outcome) { report(s, {PlayEvent::Kind::nameDemo, outcome, 0, nullptr}); }

void reportExitReached(PlayState& s) { report(s, {PlayEvent::Kind::exitReached, 0, 0, nullptr}); }
