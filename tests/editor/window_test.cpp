// The window and its document: start-up, the size change, scrolling, the
// mode tabs, the background picker and About.
#include "editor_fixture.h"

#include "clickable_label.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>

namespace {

void expectEmptyGrids(const mapdrafter::MapDocument& document)
{
    for (int y = 0; y < document.height(); ++y) {
        for (int x = 0; x < document.width(); ++x) {
            const mapdrafter::TileCell& t = document.tile(x, y);
            const mapdrafter::EnemyCell& e = document.enemy(x, y);
            ASSERT_FALSE(t.exists);
            ASSERT_EQ(t.obstruction, 1);
            ASSERT_FALSE(e.exists);
            ASSERT_EQ(e.accel, 80);
            ASSERT_EQ(e.maxSpeed, 200);
            ASSERT_EQ(e.maxFallSpeed, 2800);
        }
    }
}

} // namespace

TEST_F(EditorTest, StartsWithAnEmptyViewSizedMapInTileMode)
{
    EXPECT_EQ(form->windowTitle(), "Pomrel MapDrafter: Untitled");
    EXPECT_EQ(form->document.width(), 20);
    EXPECT_EQ(form->document.height(), 15);
    EXPECT_EQ(form->HScroll1->maximum(), 0);
    EXPECT_EQ(form->VScroll1->maximum(), 0);
    EXPECT_EQ(form->editMode, 0);
    EXPECT_TRUE(form->tilesetName.empty());
    expectEmptyGrids(form->document);
    EXPECT_EQ(form->cmbTimer->currentText(), "90 sec");
    EXPECT_EQ(form->cmbBonus->currentIndex(), -1);
    EXPECT_EQ(form->cmbEnemyType->currentIndex(), -1);
    EXPECT_EQ(form->txtMapName->text(), "That Map");
    EXPECT_EQ(form->txtSongName->text(), "default.mp3");
    EXPECT_TRUE(form->picEnemyInfo->isHidden());
    EXPECT_TRUE(form->lstEnemies->isHidden());
    EXPECT_EQ(form->lstEnemies->count(), 3);
}

TEST_F(EditorTest, SetRaisesToTheViewRoundsHalvesToEvenAndEmptiesTheMap)
{
    struct Case {
        QString w, h;
        int width, height;
    };
    for (const Case& c : {Case{"5", "3", 20, 15}, Case{"100", "40", 100, 40}, Case{"20.5", "15.5", 20, 16}}) {
        SCOPED_TRACE(c.w.toStdString() + " x " + c.h.toStdString());
        form->document.addTile(0, 1, 1);
        form->tilesetName = "KEEP.TSET";
        form->txtMapName->setText("Kept");
        form->txtMapW->setText(c.w);
        form->txtmapH->setText(c.h);
        QTest::mouseClick(form->cmdSetSize, Qt::LeftButton);

        EXPECT_EQ(messages->shown.last(),
                  "Setting a new size will reset all the mapdata! Are you sure you want to continue?");
        EXPECT_EQ(form->document.width(), c.width);
        EXPECT_EQ(form->document.height(), c.height);
        EXPECT_EQ(form->HScroll1->maximum(), c.width - 20);
        EXPECT_EQ(form->VScroll1->maximum(), c.height - 15);
        EXPECT_EQ(form->HScroll1->value(), 0);
        expectEmptyGrids(form->document);
        EXPECT_EQ(form->txtMapW->text(), c.w);
        EXPECT_EQ(form->tilesetName, "KEEP.TSET");
        EXPECT_EQ(form->txtMapName->text(), "Kept");
    }
}

TEST_F(EditorTest, AnsweringNoKeepsSizeGridsAndScrollPosition)
{
    form->txtMapW->setText("40");
    form->cmdSetSize_Click();
    form->HScroll1->setValue(5);
    form->document.addTile(0, 7, 2);

    messages->answerYes = false;
    form->txtMapW->setText("60");
    form->cmdSetSize_Click();

    EXPECT_EQ(form->document.width(), 40);
    EXPECT_EQ(form->scrollX, 5);
    EXPECT_TRUE(form->document.tile(7, 2).exists);
}

TEST_F(EditorTest, EverySizeUpTo2047CellsASideIsTakenAndScrollsToItsEnd)
{
    for (const auto& [w, h] : {std::pair<int, int>{1100, 1000}, {2047, 15}, {2047, 2047}}) {
        SCOPED_TRACE(std::to_string(w) + " x " + std::to_string(h));
        messages->shown.clear();
        form->txtMapW->setText(QString::number(w));
        form->txtmapH->setText(QString::number(h));
        form->cmdSetSize_Click();
        EXPECT_EQ(messages->shown.size(), 1); // only the question
        EXPECT_EQ(form->document.width(), w);
        EXPECT_EQ(form->document.height(), h);

        // The far corner can be filled, scrolled to and drawn.
        form->document.addEnemy(0, w - 1, h - 1);
        form->HScroll1->setValue(form->HScroll1->maximum());
        form->VScroll1->setValue(form->VScroll1->maximum());
        EXPECT_EQ(form->scrollX, w - 20);
        EXPECT_EQ(form->scrollY, h - 15);
        form->drawMap();
        EXPECT_EQ(viewPixel(19 * 16 + 8, 14 * 16), qRgb(255, 255, 0));
    }
}

TEST_F(EditorTest, SizesTheEditorCannotHoldAreRefusedWithoutAsking)
{
    form->document.addTile(0, 3, 3);
    for (const auto& [w, h] : {std::pair<QString, QString>{"40000", "15"},
                               {"20", "-40000"},
                               {"2048", "15"},
                               {"20", "2048"},
                               {"abc", "15"},
                               {"", "15"},
                               {"20", "12abc"},
                               {"20", " "}}) {
        SCOPED_TRACE((w + " x " + h).toStdString());
        messages->shown.clear();
        form->txtMapW->setText(w);
        form->txtmapH->setText(h);
        form->cmdSetSize_Click();
        EXPECT_EQ(messages->shown, QStringList{"This map size is not supported! Width and height must be numbers up "
                                               "to 2047 x 2047 (below 20 x 15 they are raised to it)."});
        EXPECT_EQ(form->document.width(), 20);
        EXPECT_TRUE(form->document.tile(3, 3).exists);
    }
}

TEST_F(EditorTest, ScrollingShowsLaterCells)
{
    form->txtMapW->setText("40");
    form->txtmapH->setText("30");
    form->cmdSetSize_Click();
    form->HScroll1->setValue(3);
    form->VScroll1->setValue(2);
    EXPECT_EQ(form->scrollX, 3);
    EXPECT_EQ(form->scrollY, 2);

    // An enemy at cell (3, 2) now lies in the view's top-left cell.
    form->document.addEnemy(0, 3, 2);
    form->drawMap();
    EXPECT_EQ(viewPixel(8, 0), qRgb(255, 255, 0));
}

TEST_F(EditorTest, TabsSwitchListsPanelsAndMode)
{
    form->show();
    QTest::mouseClick(form->Label13, Qt::LeftButton);
    EXPECT_EQ(form->editMode, 1);
    EXPECT_TRUE(form->lstEnemies->isVisible());
    EXPECT_TRUE(form->picEnemyInfo->isVisible());

    QTest::mouseClick(form->Label1, Qt::LeftButton);
    EXPECT_EQ(form->editMode, 0);
    EXPECT_FALSE(form->lstEnemies->isVisible());
    EXPECT_FALSE(form->picEnemyInfo->isVisible());
    EXPECT_TRUE(form->lstTileset->isVisible());
    EXPECT_TRUE(form->picSettings->isVisible());
}

TEST_F(EditorTest, BackgroundPickerKeepsTheFileNameWithoutItsFolder)
{
    form->txtBackground->setText("old.bmp");
    form->cmdBrowseBG_Click();
    EXPECT_EQ(form->txtBackground->text(), "old.bmp");

    dialog->answers.push_back("/any/where/sky.bmp");
    form->cmdBrowseBG_Click();
    EXPECT_EQ(form->txtBackground->text(), "sky.bmp");
    EXPECT_EQ(dialog->filters.last(), "Bitmap Files (*.BMP)");
}

TEST_F(EditorTest, AboutNamesTheEditor)
{
    form->mnuabout_Click();
    ASSERT_EQ(messages->shown.size(), 1);
    EXPECT_TRUE(messages->shown[0].startsWith(
        "Kind of crappy MapDrafter. Took me about 15 minutes to write. I hate to do editors :( /"));
}
