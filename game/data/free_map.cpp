/*
 * Frees everything a loaded stage holds: the completion song, the tileset entries, the map's tile,
 * pick-up and enemy tables, the shared game bitmaps, the background strip and the global animation
 * lists. It logs each group as it goes.
 */
#include "data/map.h"
#include "data/map_view.h"
#include "data/tile_defs.h"
#include "platform/log.h"
#include "platform/picture.h"
#include "resources/animation.h"
#include "resources/game_graphics.h"
#include "resources/game_songs.h"

void freeMap()
{
    completeSong.freeSong();

    destroyTileDefs(currentMapView, true);
    if (currentMap.mapTiles) {
        logger.writeLog("Deleting BLOCKDATA");
        currentMap.mapTiles.reset();
    }
    if (currentMap.bonuses) {
        logger.writeLog("Deleting BONUS");
        currentMap.bonuses.reset();
    }
    if (!currentMap.enemyRecords.empty()) {
        logger.writeLog("Deleting ENEMY");
        currentMap.enemyRecords.clear();
    }
    // Counts that match the freed tables, so that nothing can walk them.
    currentMap.mapTileCount = 0;
    currentMap.bonusCount = 0;
    // The new table version marks the tile and pick-up grids stale, so the next lookup rebuilds
    // them from the emptied tables instead of reading freed indices.
    currentMap.tablesChanged();

    logger.writeLog("Deleting BITMAP");
    for (BITMAP** b :
         {&ballBitmap, &enemy1Bitmap, &enemy2Bitmap, &enemy3Bitmap, &goldBitmap, &gold2Bitmap, &timeBitmap, &cupBitmap,
          &cup2Bitmap, &lifeBitmap, &overlayBitmap, &gameOverBitmap, &logoBitmap, &menuBackground, &boxBitmap})
        destroyPicture(*b);

    if (currentMapView.background) {
        logger.writeLog("Deleting Map");
        destroyPicture(currentMapView.background);
    }

    cupAnim.freeAnimationList();
    goldAnim.freeAnimationList();
    enemyAnims[0].freeAnimationList();
    enemyAnims[1].freeAnimationList();
    defaultAnim.freeAnimationList();
    ballAnim.freeAnimationList();
}
