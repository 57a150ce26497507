#include "play/particles.h"

#include "platform/video.h"

#include <allegro.h>

namespace {

float movingSpeed(float v) { return v == 0.0f ? 1.0f : v; }

} // namespace

void spawnParticle(ParticlePool& pool, int32_t x, int32_t y, Rgb colour, float vx, float vy, float ax, float ay,
                   int32_t life)
{
    for (Particle& p : pool) {
        if (p.alive)
            continue;
        p.x = float(x);
        p.y = float(y);
        p.vx = movingSpeed(vx);
        p.vy = movingSpeed(vy);
        p.ax = ax;
        p.ay = ay;
        p.colour = colour;
        p.life = life;
        p.alive = true;
        return;
    }
}

void spawnSpark(ParticlePool& pool, int32_t x, int32_t y, Rgb colour, float vx, float vy, int32_t life)
{
    spawnParticle(pool, x, y, colour, vx, vy, 0.0f, 0.0f, life);
}

void stepParticle(Particle& p)
{
    if (!p.alive)
        return;
    --p.life;
    if (p.life <= 0)
        p.alive = false;
    p.x += p.vx;
    p.y += p.vy;
    p.vx += p.ax;
    p.vy += p.ay;
}

namespace {

int outputColour(Rgb c) { return makecol(c.red, c.green, c.blue); }

void drawDot(const Particle& p, int32_t camX, int32_t camY, int colour)
{
    if (!p.alive || !virtualScreen)
        return;
    const float dx = p.x - float(camX);
    const float dy = p.y - float(camY);
    // Far outside the view nothing would show, and the conversion to int
    // could overflow.
    if (dx <= -2.0f || dy <= -2.0f || dx >= float(virtualScreen->w) || dy >= float(virtualScreen->h))
        return;
    // Cut toward zero, not floored: a dot just left of the view still shows
    // its right column.
    const int x = int(dx);
    const int y = int(dy);
    rectfill(virtualScreen, x, y, x + 1, y + 1, colour);
}

} // namespace

void drawParticle(const Particle& p, int32_t camX, int32_t camY) { drawDot(p, camX, camY, outputColour(p.colour)); }

void stepParticles(ParticlePool& pool)
{
    for (Particle& p : pool)
        stepParticle(p);
}

void drawParticles(const ParticlePool& pool, int32_t camX, int32_t camY)
{
    // A burst shares one colour, and in 8 bits a conversion searches the
    // palette: the last one is kept for the next dot.
    Rgb converted{};
    int colour = outputColour(converted);
    for (const Particle& p : pool) {
        if (!p.alive)
            continue;
        if (!(p.colour == converted)) {
            converted = p.colour;
            colour = outputColour(converted);
        }
        drawDot(p, camX, camY, colour);
    }
}

void clearParticles(ParticlePool& pool)
{
    for (Particle& p : pool)
        p.alive = false;
}
