// The moving objects of play: the ball and the enemies share one record with
// four overridable operations. A stage start builds the enemies from the
// map's enemy records (play/stage_enemies.h), the play loop places the ball;
// play/motion.h steps them and play/object_drawing.h draws them. What the
// objects do when they die or think is in play/object_death.cpp and
// play/enemy_think.cpp.
#pragma once

#include "data/box.h"
#include "data/cell_grid.h"
#include "resources/anim_player.h"

#include <cstdint>

// n hundredths as a float, formed from the double product so that 80 gives
// exactly 0.8f (n * 0.01f would give 0.79999995f). Recorded demos rely on it.
inline float hundredths(int32_t n) { return float(n * 0.01); }

// The two boxes that move with an object and probe the tiles.
enum class ObjectBox { body, ground };

// The tile grid's last answers to an object's probes: each of its boxes
// tested against the tiles' bodies and against their top lines.
struct ProbeAnswers {
    CellGrid::KeptAnswer bodyBoxOnBodies;
    CellGrid::KeptAnswer bodyBoxOnTops;
    CellGrid::KeptAnswer groundBoxOnBodies;
    CellGrid::KeptAnswer groundBoxOnTops;

    CellGrid::KeptAnswer& of(ObjectBox box, bool tops)
    {
        if (box == ObjectBox::body)
            return tops ? bodyBoxOnTops : bodyBoxOnBodies;
        return tops ? groundBoxOnTops : groundBoxOnBodies;
    }
};

struct PlayState;

class GameObject {
public:
    virtual ~GameObject() = default;

    // The four operations, in slot order. A plain object bursts when it dies
    // and otherwise has no behaviour of its own. `update` is a per-step hook
    // that nothing calls; it keeps its slot so the order stays as it is.
    // Dying changes the state of play it happens in.
    virtual void die(PlayState& s);
    virtual void update() { doNothing(); }
    virtual void think(PlayState&) { doNothing(); }
    virtual void chooseAnim() { doNothing(); }

    // What every slot without a behaviour does.
    static void doNothing() {}

    AnimPlayer anim;
    char name[20] = {};
    float x = 0;
    float y = 0;
    bool falling = false;
    bool jumping = false;
    bool onGround = false;
    float fallSpeed = 0;
    float maxFallSpeed = 0;
    float jumpSpeed = 0;
    float vx = 0;
    float accel = 0;
    float maxSpeed = 0;
    bool alive = false;
    Box hurtBox;
    Box groundBox;
    Box bodyBox;
    int32_t direction = 0;
    int32_t lastTurnTile = 0;
    int32_t aiFlag1 = 0;
    int32_t aiFlag2 = 0;
    int32_t aiFlag3 = 0;
    int32_t aiType = 0;
    int32_t spawnDirection = 0;
    int32_t spawnX = 0;
    int32_t spawnY = 0;
    int32_t type = 0;
    ProbeAnswers probeAnswers;

    const Box& boxOf(ObjectBox box) const { return box == ObjectBox::body ? bodyBox : groundBox; }
};

// Enemies walk, and jump when their kind of AI says so.
class Enemy : public GameObject {
public:
    void think(PlayState& s) override;
};
