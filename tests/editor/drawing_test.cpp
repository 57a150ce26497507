// Tileset loading and the map view: list rows, pictures with magenta left
// out, the selection box, enemies and the dot grid, checked on the widget.
#include "editor_fixture.h"

#include "editor_text.h"
#include "map_drawing.h"

#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

namespace {

const QRgb kBackground = qRgb(255, 192, 192);
const QRgb kRed = qRgb(200, 0, 0);
const QRgb kBlue = qRgb(0, 0, 200);
const QRgb kGreen = qRgb(0, 255, 0);
const QRgb kYellow = qRgb(255, 255, 0);
const QRgb kWhite = qRgb(255, 255, 255);

// A picture of one colour whose top-left quarter is magenta.
QImage pictureWithMagentaCorner(int w, int h, QRgb colour)
{
    QImage picture(w, h, QImage::Format_RGB32);
    picture.fill(colour);
    for (int y = 0; y < h / 2; ++y)
        for (int x = 0; x < w / 2; ++x)
            picture.setPixel(x, y, qRgb(255, 0, 255));
    return picture;
}

} // namespace

TEST_F(EditorTest, TilesetFillsAHundredRowsWithFileTitles)
{
    writeBitmap("BITMAP/TILES/grass.bmp", pictureWithMagentaCorner(16, 16, kRed));
    writeBitmap("rock.bmp", pictureWithMagentaCorner(48, 16, kBlue));
    loadTileset("GRASS.TSET", {{"BITMAP\\TILES\\grass.bmp", 16, 16}, {"rock.bmp", 16, 16}, {"gone.bmp", 16, 16}});

    EXPECT_EQ(dialog->filters.last(), "Pomrel Tileset File (*.TSET)");
    EXPECT_EQ(form->tilesetName, "GRASS.TSET");
    ASSERT_EQ(form->lstTileset->count(), 100);
    EXPECT_EQ(form->lstTileset->item(0)->text(), "grass.bmp");
    EXPECT_EQ(form->lstTileset->item(1)->text(), "rock.bmp");
    EXPECT_EQ(form->lstTileset->item(2)->text(), "gone.bmp");
    EXPECT_EQ(form->lstTileset->item(3)->text(), "");
    EXPECT_TRUE(form->lstTileset->selectedItems().isEmpty());

    // An empty row selects the first entry instead; the preview shows a
    // whole strip.
    form->lstTileset->setCurrentRow(50);
    EXPECT_EQ(form->lstTileset->currentRow(), 0);
    form->lstTileset->setCurrentRow(1);
    EXPECT_EQ(form->picTile->pixmap().size(), QSize(48, 16));

    // Loading it again gives the same hundred rows.
    loadTileset("GRASS.TSET", {{"BITMAP\\TILES\\grass.bmp", 16, 16}});
    EXPECT_EQ(form->lstTileset->count(), 100);
    EXPECT_EQ(form->lstTileset->item(1)->text(), "");
}

TEST_F(EditorTest, FileTitleIsTheTextAfterTheLastInnerBackslash)
{
    using mapdrafter::getFileTitle;
    EXPECT_EQ(getFileTitle("BITMAP\\TILES\\grass.bmp"), "grass.bmp");
    EXPECT_EQ(getFileTitle("grass.bmp"), "grass.bmp");
    EXPECT_EQ(getFileTitle("A"), "A");
    EXPECT_EQ(getFileTitle("A\\B\\"), "B\\");
    EXPECT_EQ(getFileTitle("DIR\\"), "DIR\\");
    EXPECT_EQ(getFileTitle(""), "");
}

TEST_F(EditorTest, EmptyMapShowsBackgroundAndThreeHundredDots)
{
    const QImage view = form->picMap->grab().toImage();
    int dots = 0;
    for (int y = 0; y < view.height(); ++y)
        for (int x = 0; x < view.width(); ++x)
            if (view.pixel(x, y) == qRgb(0, 0, 0))
                ++dots;
            else
                ASSERT_EQ(view.pixel(x, y), kBackground) << x << "," << y;
    EXPECT_EQ(dots, 300);
    EXPECT_EQ(view.pixel(16 * 19, 16 * 14), qRgb(0, 0, 0));
}

TEST_F(EditorTest, TilesLeaveMagentaOutAndLaterTilesCoverEarlierOnes)
{
    writeBitmap("red.bmp", pictureWithMagentaCorner(16, 16, kRed));
    writeBitmap("blue.bmp", pictureWithMagentaCorner(32, 32, kBlue));
    loadTileset("T.TSET", {{"red.bmp", 16, 16}, {"blue.bmp", 32, 32}});

    form->addTile(0, 0, 0);
    EXPECT_EQ(viewPixel(3, 3), kBackground);
    EXPECT_EQ(viewPixel(12, 12), kRed);
    EXPECT_EQ(viewPixel(12, 3), kRed);

    // A 32 x 32 picture at (0, 0) reaches into cell (1, 1); a red tile
    // there, later in the scan, covers it, and its magenta corner shows
    // the blue tile beneath.
    form->addTile(1, 0, 0);
    form->addTile(0, 1, 1);
    EXPECT_EQ(viewPixel(3, 3), kBackground);
    EXPECT_EQ(viewPixel(20, 20), kBlue);
    EXPECT_EQ(viewPixel(28, 28), kRed);
}

TEST_F(EditorTest, SelectedTileGetsAGreenBoxOfItsPictureSize)
{
    writeBitmap("blue.bmp", pictureWithMagentaCorner(32, 32, kBlue));
    loadTileset("T.TSET", {{"blue.bmp", 32, 32}});
    form->txtMapW->setText("40");
    form->cmdSetSize_Click();
    form->HScroll1->setValue(1);

    form->addTile(0, 2, 3);
    EXPECT_EQ(viewPixel(40, 70), kBlue);
    EXPECT_EQ(viewPixel(16, 70), kBlue);

    // Cell (2, 3) lies at view pixel (16, 48); the box runs to (48, 80).
    form->selX = 2;
    form->selY = 3;
    form->drawMap();
    EXPECT_EQ(viewPixel(16, 70), kGreen);
    EXPECT_EQ(viewPixel(48, 70), kGreen);
    EXPECT_EQ(viewPixel(40, 80), kGreen);
    EXPECT_EQ(viewPixel(40, 70), kBlue);
}

TEST_F(EditorTest, EnemiesAreYellowCirclesAndWhiteWhenSelected)
{
    form->addEnemy(0, 0, 0);
    form->selX = 5;
    form->drawMap();
    EXPECT_EQ(viewPixel(8, 0), kYellow);
    EXPECT_EQ(viewPixel(0, 8), kYellow);
    EXPECT_EQ(viewPixel(8, 8), kBackground);

    form->selX = 0;
    form->drawMap();
    EXPECT_EQ(viewPixel(8, 0), kWhite);
}

TEST_F(EditorTest, ImagesWithoutAPictureDrawNothing)
{
    form->document.addTile(0, 0, 0);
    form->document.addTile(250, 1, 0);
    form->document.addTile(-3, 2, 0);
    form->drawMap();
    EXPECT_EQ(viewPixel(8, 8), kBackground);
    EXPECT_EQ(viewPixel(24, 8), kBackground);
}

TEST_F(EditorTest, DrawingTheVisibleCellsGivesThePictureOfDrawingEveryCell)
{
    // Pictures wider and higher than a cell, one not a whole number of
    // cells, a slot whose stated size differs from its picture's, and the
    // tallest a missing picture's box.
    writeBitmap("small.bmp", pictureWithMagentaCorner(16, 16, kRed));
    writeBitmap("wide.bmp", pictureWithMagentaCorner(40, 24, kBlue));
    writeBitmap("big.bmp", pictureWithMagentaCorner(80, 56, qRgb(0, 120, 0)));
    loadTileset("T.TSET", {{"small.bmp", 16, 16}, {"wide.bmp", 40, 24}, {"big.bmp", 64, 64}, {"gone.bmp", 16, 88}});

    mapdrafter::MapDocument& document = form->document;
    ASSERT_TRUE(document.reallocate({46, 37}));
    document.clearTiles();
    document.clearEnemies();
    // A fixed scatter: about a third of the cells hold a tile, a fifth an enemy.
    uint32_t seed = 12345;
    const auto next = [&seed](uint32_t below) {
        seed = seed * 1103515245u + 12345u;
        return (seed >> 16) % below;
    };
    for (int y = 0; y < document.height(); ++y) {
        for (int x = 0; x < document.width(); ++x) {
            if (next(3) == 0)
                document.addTile(int16_t(next(5)), x, y);
            if (next(5) == 0)
                document.addEnemy(int16_t(next(3)), x, y);
        }
    }

    QImage visible(mapdrafter::kViewWidth, mapdrafter::kViewHeight, QImage::Format_RGB32);
    QImage whole = visible;
    for (int scrollY = 0; scrollY <= document.height() - 15; ++scrollY) {
        for (int scrollX = 0; scrollX <= document.width() - 20; ++scrollX) {
            // The selection sits just outside the view's top-left corner, so
            // only its box or circle can show.
            const mapdrafter::ViewPosition at{scrollX, scrollY, scrollX - 1 - (scrollX + scrollY) % 4,
                                              scrollY - 1 - scrollX % 4};
            mapdrafter::drawMap(visible, document, form->storage, at);
            mapdrafter::drawMap(whole, document, form->storage, at, mapdrafter::CellScan::wholeMap);
            ASSERT_EQ(visible, whole) << "scrolled to " << scrollX << "," << scrollY;
        }
    }
}
