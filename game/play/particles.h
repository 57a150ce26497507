// The bursts of dots when the ball or an enemy dies, a pick-up is taken or
// the ball teleports. One fixed pool per owner (play's state, the credits):
// spawning searches it from the start and never allocates, and a full pool
// drops the new particle.
#pragma once

#include <array>
#include <cstdint>

// A colour as red, green and blue; drawing turns it into the output
// format's colour, so that play itself never depends on the output.
struct Rgb {
    uint8_t red = 0;
    uint8_t green = 0;
    uint8_t blue = 0;

    bool operator==(const Rgb&) const = default;
};

struct Particle {
    // World position and speed per step; the accelerations are added to the
    // speeds after each move.
    float x = 0, y = 0;
    float vx = 0, vy = 0;
    float ay = 0;
    float ax = 0;
    Rgb colour;
    // Steps left.
    int32_t life = 0;
    bool alive = false;
};

constexpr int kParticleCount = 250;
using ParticlePool = std::array<Particle, kParticleCount>;

// A speed component of exactly 0 is stored as 1: the bursts draw random
// whole speeds, and a 0 would leave a dot standing in the burst.
void spawnParticle(ParticlePool& pool, int32_t x, int32_t y, Rgb colour, float vx, float vy, float ax, float ay,
                   int32_t life);
// A particle without acceleration.
void spawnSpark(ParticlePool& pool, int32_t x, int32_t y, Rgb colour, float vx, float vy, int32_t life);

// A particle moves in the step in which its life runs out.
void stepParticle(Particle& p);
// A 2x2 square on virtualScreen at the particle's place in the view of a
// camera at (camX, camY).
void drawParticle(const Particle& p, int32_t camX, int32_t camY);

void stepParticles(ParticlePool& pool);
void drawParticles(const ParticlePool& pool, int32_t camX, int32_t camY);
// Every particle of the pool gone, at each stage start and restart.
void clearParticles(ParticlePool& pool);
