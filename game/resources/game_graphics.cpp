/*
 * Fills the game's global pictures, the stage-clear song and the five global animation lists once
 * at start-up. Each bitmap pointer stays null until loadGameGraphics runs, and stays null for any
 * file that fails to load.
 */
#include "resources/game_graphics.h"
#include "platform/picture.h"

#include "platform/translucency.h"
#include "resources/animation.h"
#include "resources/game_songs.h"

BITMAP* ballBitmap = nullptr;
BITMAP* enemy1Bitmap = nullptr;
BITMAP* enemy2Bitmap = nullptr;
BITMAP* enemy3Bitmap = nullptr;
BITMAP* goldBitmap = nullptr;
BITMAP* gold2Bitmap = nullptr;
BITMAP* timeBitmap = nullptr;
BITMAP* cupBitmap = nullptr;
BITMAP* cup2Bitmap = nullptr;
BITMAP* lifeBitmap = nullptr;
BITMAP* overlayBitmap = nullptr;
BITMAP* gameOverBitmap = nullptr;
BITMAP* logoBitmap = nullptr;
BITMAP* menuBackground = nullptr;
BITMAP* boxBitmap = nullptr;

void loadGameGraphics()
{
    // Song::loadSong skips loading while soundAvailable is false, so this tune is only loaded when
    // the sound library was started before this call.
    completeSong.loadSong("MUSIC\\COMPLETE.IT");
    ballBitmap = loadPicture("BITMAP\\GENERAL\\pomrel.bmp");
    enemy1Bitmap = loadPicture("BITMAP\\GENERAL\\enemy1.bmp");
    enemy2Bitmap = loadPicture("BITMAP\\GENERAL\\enemy2.bmp");
    enemy3Bitmap = loadPicture("BITMAP\\GENERAL\\enemy3.bmp");
    goldBitmap = loadPicture("BITMAP\\GENERAL\\gold.bmp");
    gold2Bitmap = loadPicture("BITMAP\\GENERAL\\gold2.bmp");
    timeBitmap = loadPicture("BITMAP\\GENERAL\\time.bmp");
    cupBitmap = loadPicture("BITMAP\\GENERAL\\cup.bmp");
    cup2Bitmap = loadPicture("BITMAP\\GENERAL\\cup2.bmp");
    lifeBitmap = loadPicture("BITMAP\\GENERAL\\life.bmp");
    gameOverBitmap = loadPicture("BITMAP\\GENERAL\\gameover.bmp");
    // These two are made rather than read from files: black, at 320x240 and 160x100.
    overlayBitmap = makeBlackBitmap(320, 240);
    boxBitmap = makeBlackBitmap(160, 100);
    menuBackground = loadPicture("BITMAP\\BG\\BG03.BMP");
    logoBitmap = loadPicture("BITMAP\\GENERAL\\LOGO.BMP");
    // A list that fails shows and logs its own error, and the results are not checked here. A list
    // that never loaded stays unloaded, and players bound to it draw nothing.
    cupAnim.loadAnimation("DATA\\CUP.ANM");
    goldAnim.loadAnimation("DATA\\GOLD.ANM");
    enemyAnims[0].loadAnimation("DATA\\ENEMY01.ANM");
    enemyAnims[1].loadAnimation("DATA\\ENEMY02.ANM");
    defaultAnim.loadAnimation("DATA\\DEFANM.ANM");
    ballAnim.loadAnimation("DATA\\POMREL.ANM");
}
