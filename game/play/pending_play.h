// Stand-ins for the parts of stage play that motion and the play loop call
// but that are still being written: tile reactions, the ball's contacts, the
// game state with its counters and overlays, the demo files, and the front
// end's dimming and scrolling backdrop. Each keeps the name its real
// counterpart will have, in the namespace `pending`, so that when a module
// lands its stand-in is deleted here and the `pending::` prefix dropped at
// the call sites. Until then they do only the little that play needs to run a
// stage from start to exit, death or game over; everything else does nothing.
#pragma once

#include <allegro.h>

#include <cstdint>

class GameObject;
class Ball;

namespace pending {

// Contacts: the exit and deadly tiles, and gold and cups counted.
void touchTile(int32_t tileIndex, GameObject& obj);
void collectBonuses(Ball& ball);
bool collideEnemies(Ball& ball);
void respawnEnemy(GameObject& enemy);

// Game state: intro, play, dying with its restart or game over, without fades.
inline constexpr int32_t STATE_PLAY = 0;
inline constexpr int32_t STATE_DYING = 1;
inline constexpr int32_t STATE_INTRO = 2;
inline constexpr int32_t STATE_GAME_OVER = 3;
struct GameState {
    int32_t state = STATE_PLAY;
    int32_t counter = 0;
    bool hurry = false;
    bool popupOn = false;
};
extern GameState gameState;
void setGameState(int32_t state);
void resetGameState();
void stepGameState(GameState& gs);
void drawCounters();
void drawOverlay(const GameState& gs);
void drawBeginnersNotes(BITMAP* box, int x, int y);

// Demos.
void makeTimeText();
void saveDemo(int32_t outcome);

// Front end.
void dimBitmap(BITMAP* b);
void advanceMenuScroll();
void drawScrolledBackdrop(BITMAP* picture);

} // namespace pending
