// Mouse editing on the view and the property panels that write straight
// into the selected cell.
#include "editor_fixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QScrollBar>

#include <functional>
#include <utility>
#include <vector>

namespace {

// Button values as picMap_MouseDown takes them; the last test checks that formButton gives 4 for
// the middle button.
enum { Left = 1, Right = 2, Middle = 4 };
// Key bits combine with |, so Shift, Ctrl and Alt together give 1 + 2 + 4 = 7, the value formShift
// returns for all three.
enum { None = 0, Shift = 1, Ctrl = 2, Alt = 4 };

} // namespace

// Each test starts with a three-entry tileset loaded, so rows 0 to 2 of lstTileset can be chosen
// for placing.
class EditingTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        writeBitmap("a.bmp", QImage(16, 16, QImage::Format_RGB32));
        loadTileset("T.TSET", {{"a.bmp", 16, 16}, {"b.bmp", 16, 16}, {"c.bmp", 16, 16}});
    }
    // Both return references into the document, so a test can set a whole cell before a press and
    // read it back after.
    mapdrafter::TileCell& tileAt(int x, int y) { return form->document.tile(x, y); }
    mapdrafter::EnemyCell& enemyAt(int x, int y) { return form->document.enemy(x, y); }
};

// With no row chosen, a left click places nothing in tile mode and, after Label13_Click, in enemy
// mode.
TEST_F(EditingTest, ClicksWithoutAChosenRowPlaceNothing)
{
    pressCell(Left, None, 2, 2);
    EXPECT_FALSE(tileAt(2, 2).exists);
    form->Label13_Click();
    pressCell(Left, None, 2, 2);
    EXPECT_FALSE(enemyAt(2, 2).exists);
}

TEST_F(EditingTest, PlacingATileKeepsTheCellsValuesButResetsObstruction)
{
    // A fresh tile takes the chosen row as its image, with obstruction 1 and type 0.
    form->lstTileset->setCurrentRow(2);
    pressCell(Left, None, 4, 1);
    EXPECT_TRUE(tileAt(4, 1).exists);
    EXPECT_EQ(tileAt(4, 1).image, 2);
    EXPECT_EQ(tileAt(4, 1).obstruction, 1);
    EXPECT_EQ(tileAt(4, 1).type, 0);

    // Worked case: the cell holds type 5, flags 6, 7 and 8, bonus 2, obstruction 0 and image 2;
    // placing row 1 writes image 1 and obstruction 1 and keeps the type, flag3 and bonus.
    tileAt(4, 1) = {5, 6, 7, 8, 2, 0, 2, true};
    form->lstTileset->setCurrentRow(1);
    pressCell(Left, None, 4, 1);
    const mapdrafter::TileCell& cell = tileAt(4, 1);
    EXPECT_EQ(cell.image, 1);
    EXPECT_EQ(cell.obstruction, 1);
    EXPECT_EQ(cell.type, 5);
    EXPECT_EQ(cell.flag3, 8);
    EXPECT_EQ(cell.bonus, 2);
    // Placing selects nothing.
    EXPECT_EQ(form->selX, 0);
}

TEST_F(EditingTest, PlacingAnEnemyChangesOnlyItsType)
{
    form->Label13_Click();
    form->lstEnemies->setCurrentRow(1);
    pressCell(Left, None, 3, 3);
    EXPECT_TRUE(enemyAt(3, 3).exists);
    EXPECT_EQ(enemyAt(3, 3).type, 1);
    EXPECT_EQ(enemyAt(3, 3).accel, 80);

    // A new enemy starts with accel 80; a second placement replaces only the type, so maxSpeed 350
    // and direction -1 survive.
    enemyAt(3, 3).maxSpeed = 350;
    enemyAt(3, 3).direction = -1;
    form->lstEnemies->setCurrentRow(2);
    pressCell(Left, None, 3, 3);
    EXPECT_EQ(enemyAt(3, 3).type, 2);
    EXPECT_EQ(enemyAt(3, 3).maxSpeed, 350);
    EXPECT_EQ(enemyAt(3, 3).direction, -1);
}

TEST_F(EditingTest, ShiftErasesTheCellOfTheCurrentMode)
{
    // Shift in tile mode sets image, type and bonus to 0 and obstruction back to 1, and leaves the
    // enemy in the same cell alone.
    tileAt(1, 1) = {5, 6, 7, 8, 2, 0, 2, true};
    enemyAt(1, 1).exists = true;
    enemyAt(1, 1).aiType = 1;
    pressCell(Left, Shift, 1, 1);
    const mapdrafter::TileCell& t = tileAt(1, 1);
    EXPECT_FALSE(t.exists);
    EXPECT_EQ(t.image, 0);
    EXPECT_EQ(t.type, 0);
    EXPECT_EQ(t.bonus, 0);
    EXPECT_EQ(t.obstruction, 1);
    EXPECT_TRUE(enemyAt(1, 1).exists);

    form->Label13_Click();
    // In enemy mode the erased enemy goes back to aiType 0 and maxFallSpeed 2800.
    pressCell(Left, Shift, 1, 1);
    EXPECT_FALSE(enemyAt(1, 1).exists);
    EXPECT_EQ(enemyAt(1, 1).aiType, 0);
    EXPECT_EQ(enemyAt(1, 1).maxFallSpeed, 2800);
}

TEST_F(EditingTest, CtrlTogglesObstructionSelectsAndShowsTheCell)
{
    // Ctrl sets obstruction to 1 only when it was 0; any other value, whether 1, 2 or -1, becomes
    // 0, and the tile never comes to exist.
    for (const auto& [before, after] : {std::pair{0, 1}, {1, 0}, {2, 0}, {-1, 0}}) {
        tileAt(6, 2).obstruction = int16_t(before);
        tileAt(6, 2).type = 3;
        pressCell(Left, Ctrl, 6, 2);
        EXPECT_EQ(tileAt(6, 2).obstruction, after) << before;
        EXPECT_FALSE(tileAt(6, 2).exists);
    }
    // After the last round (-1 to 0) the cell is selected and shown: type 3, bonus 0 as "None",
    // and the box unchecked.
    EXPECT_EQ(form->selX, 6);
    EXPECT_EQ(form->selY, 2);
    EXPECT_EQ(form->txtTileType->text(), "3");
    EXPECT_EQ(form->cmbBonus->currentText(), "None");
    EXPECT_FALSE(form->ChkObstr->isChecked());
}

TEST_F(EditingTest, OtherButtonsAndKeyCombinationsDoNothing)
{
    form->lstTileset->setCurrentRow(0);
    form->lstEnemies->setCurrentRow(0);
    tileAt(2, 2).exists = true;
    enemyAt(2, 2).exists = true;
    struct Case {
        int mode, button, shift;
    };
    // Tile mode ignores Shift+Ctrl, Alt, Ctrl+Alt and the middle button; enemy mode also ignores
    // Ctrl, so obstruction stays 1. None of these selects, so selX stays 0.
    for (const Case& c :
         {Case{0, Left, Shift | Ctrl}, Case{0, Left, Alt}, Case{0, Left, Ctrl | Alt}, Case{0, Middle, None},
          Case{1, Left, Ctrl}, Case{1, Left, Shift | Ctrl}, Case{1, Left, Alt | Shift}, Case{1, Middle, Shift}}) {
        if (c.mode == 0)
            form->Label1_Click();
        else
            form->Label13_Click();
        pressCell(c.button, c.shift, 2, 2);
        EXPECT_TRUE(tileAt(2, 2).exists) << c.mode << " " << c.button << " " << c.shift;
        EXPECT_TRUE(enemyAt(2, 2).exists);
        EXPECT_EQ(tileAt(2, 2).obstruction, 1);
        EXPECT_EQ(form->selX, 0);
    }
}

TEST_F(EditingTest, RightButtonSelectsWithAnyKeysAndFillsThePanelOfTheMode)
{
    // Read from the checks below: tile type 5, flag1 -1, bonus 1 shown as "Gold", obstruction 1
    // checked; enemy type 1 shown as "mr.Evil", direction -1, accel 80, maxFallSpeed 2800.
    tileAt(3, 4) = {5, -1, 0, 0, 1, 1, 0, true};
    enemyAt(3, 4) = {1, -1, 80, 200, 0, true, 0, 0, 0, 2800};
    pressCell(Right, Shift | Alt, 3, 4);
    EXPECT_EQ(form->selX, 3);
    EXPECT_EQ(form->selY, 4);
    EXPECT_EQ(form->txtTileType->text(), "5");
    EXPECT_EQ(form->txtTileFlag1->text(), "-1");
    EXPECT_EQ(form->txtTileFlag2->text(), "0");
    EXPECT_TRUE(form->ChkObstr->isChecked());
    EXPECT_EQ(form->cmbBonus->currentText(), "Gold");
    // In tile mode only the tile panel is filled; the enemy boxes keep their empty text.
    EXPECT_EQ(form->txtEnemyAccel->text(), "");

    form->Label13_Click();
    pressCell(Right, Ctrl, 3, 4);
    EXPECT_EQ(form->cmbEnemyType->currentText(), "mr.Evil");
    // Enemy boxes show a non-negative number after a space (" 80", " 0", " 2800") and a negative
    // one with its minus sign in that place, while tile boxes show no space.
    EXPECT_EQ(form->txtEnemyAccel->text(), " 80");
    EXPECT_EQ(form->txtEnemyDirection->text(), "-1");
    EXPECT_EQ(form->txtEnemyAIType->text(), " 0");
    EXPECT_EQ(form->txtMaximumFallSpeed->text(), " 2800");
}

TEST_F(EditingTest, ShowingACellLeavesItUnchangedEvenWithValuesTheControlsCannotShow)
{
    // Bonus 7, obstruction 2 and enemy type 5 lie outside what the controls can show.
    tileAt(1, 1) = {9, 2, 3, 4, 7, 2, 1, true};
    enemyAt(1, 1) = {5, 1, 90, 210, 1, true, 4, 5, 6, 1000};
    pressCell(Right, None, 1, 1);
    form->Label13_Click();
    pressCell(Right, None, 1, 1);

    const mapdrafter::TileCell& t = tileAt(1, 1);
    EXPECT_EQ(t.type, 9);
    EXPECT_EQ(t.bonus, 7);
    EXPECT_EQ(t.obstruction, 2);
    // The lists go to index -1 and the box to its partial state, and none of this is written back
    // into the cells.
    EXPECT_EQ(form->cmbBonus->currentIndex(), -1);
    EXPECT_EQ(form->ChkObstr->checkState(), Qt::PartiallyChecked);
    EXPECT_EQ(enemyAt(1, 1).type, 5);
    EXPECT_EQ(enemyAt(1, 1).aiFlag3, 6);
    EXPECT_EQ(form->cmbEnemyType->currentIndex(), -1);

    // A click on the box (in tile mode, where it can be reached) makes it
    // plain again and writes its state.
    form->Label1_Click();
    // From the partial state a click gives Checked and writes 1; the next click writes 0.
    form->ChkObstr->click();
    EXPECT_EQ(form->ChkObstr->checkState(), Qt::Checked);
    EXPECT_EQ(t.obstruction, 1);
    form->ChkObstr->click();
    EXPECT_EQ(t.obstruction, 0);
}

TEST_F(EditingTest, BoxesWriteTheirNumberIntoTheSelectedCellAtEveryChange)
{
    // Before any click the selection is cell (0, 0).
    struct Case {
        QString text;
        int16_t stored;
    };
    // Each text's number: "" and "-" give 0, leading digits are kept ("12abc" → 12), halves round
    // to the even neighbour (2.5 → 2, 3.5 → 4), "&H10" is hexadecimal 16, spaces may follow the
    // sign (" - 7" → -7), and "1D2" is 1 × 10² = 100.
    for (const Case& c : {Case{"", 0}, Case{"12abc", 12}, Case{"2.5", 2}, Case{"3.5", 4}, Case{"&H10", 16},
                          Case{" - 7", -7}, Case{"-", 0}, Case{"1D2", 100}}) {
        form->txtTileFlag2->setText(c.text);
        EXPECT_EQ(tileAt(0, 0).flag2, c.stored) << c.text.toStdString();
        form->txtEnemyAIFlag1->setText(c.text);
        EXPECT_EQ(enemyAt(0, 0).aiFlag1, c.stored) << c.text.toStdString();
    }
    // Writing a field through a box does not make the cell exist.
    EXPECT_FALSE(tileAt(0, 0).exists);

    // Typing key by key passes through each value on the way.
    form->txtTileType->clear();
    // The field holds 4 after the first key and 42 after the second.
    QTest::keyClicks(form->txtTileType, "42");
    EXPECT_EQ(tileAt(0, 0).type, 42);

    // A number beyond 16 bits is not stored: the field keeps its value.
    form->txtTileType->setText("40000");
    // 40000 is above 32767 and -32769 below -32768, so both leave the field as it was; -32768
    // itself is stored.
    EXPECT_EQ(tileAt(0, 0).type, 42);
    form->txtEnemyAccel->setText("-32769");
    EXPECT_EQ(enemyAt(0, 0).accel, 80);
    form->txtEnemyAccel->setText("-32768");
    EXPECT_EQ(enemyAt(0, 0).accel, -32768);
}

TEST_F(EditingTest, ABoxNeverShowsANumberItsFieldCannotHold)
{
    // Selects (3, 2) so every box writes into that cell; each pair holds a box and a reader for
    // the field it writes.
    pressCell(Right, None, 3, 2);
    const std::vector<std::pair<QLineEdit*, std::function<int16_t()>>> boxes{
        {form->txtTileType, [&] { return tileAt(3, 2).type; }},
        {form->txtTileFlag1, [&] { return tileAt(3, 2).flag1; }},
        {form->txtTileFlag2, [&] { return tileAt(3, 2).flag2; }},
        {form->txtTileFlag3, [&] { return tileAt(3, 2).flag3; }},
        {form->txtEnemyDirection, [&] { return enemyAt(3, 2).direction; }},
        {form->txtEnemyAccel, [&] { return enemyAt(3, 2).accel; }},
        {form->txtEnemyMaxSpeed, [&] { return enemyAt(3, 2).maxSpeed; }},
        {form->txtEnemyAIType, [&] { return enemyAt(3, 2).aiType; }},
        {form->txtEnemyAIFlag1, [&] { return enemyAt(3, 2).aiFlag1; }},
        {form->txtEnemyAIFlag2, [&] { return enemyAt(3, 2).aiFlag2; }},
        {form->txtEnemyAIFlag3, [&] { return enemyAt(3, 2).aiFlag3; }},
        {form->txtMaximumFallSpeed, [&] { return enemyAt(3, 2).maxFallSpeed; }},
    };
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        SCOPED_TRACE(i);
        QLineEdit* box = boxes[i].first;
        const auto& stored = boxes[i].second;
        // Typed key by key: the fifth 9 is refused and the box keeps 9999.
        box->clear();
        // 99999 is above 32767, so only the fifth key is refused.
        QTest::keyClicks(box, "99999");
        EXPECT_EQ(box->text(), "9999");
        EXPECT_EQ(stored(), 9999);
        // Typed or pasted whole into a box: refused, the old text stays.
        box->selectAll();
        // "-" replaces the selected text; "-4", "-40", "-400" and "-4000" are then taken, while
        // "-40000" is below -32768.
        QTest::keyClicks(box, "-");
        QTest::keyClicks(box, "40000");
        EXPECT_EQ(box->text(), "-4000");
        EXPECT_EQ(stored(), -4000);
        box->selectAll();
        // 1e9 is far outside the range, so the whole insert is refused.
        box->insert("1e9");
        EXPECT_EQ(box->text(), "-4000");
        // Words and the limits themselves are taken as before.
        box->selectAll();
        box->insert("-32768");
        EXPECT_EQ(stored(), -32768);
        box->selectAll();
        box->insert("12abc");
        EXPECT_EQ(stored(), 12);
    }
}

TEST_F(EditingTest, ListsWriteTheirRowWhateverTheCellHolds)
{
    // The empty cell (5, 5) is selected; the lists write into it without making a tile or enemy
    // exist.
    pressCell(Right, None, 5, 5);
    form->cmbBonus->setCurrentIndex(2);
    EXPECT_EQ(tileAt(5, 5).bonus, 2);
    EXPECT_FALSE(tileAt(5, 5).exists);
    form->cmbEnemyType->setCurrentIndex(2);
    EXPECT_EQ(enemyAt(5, 5).type, 2);
    EXPECT_FALSE(enemyAt(5, 5).exists);

    // A tile placed there later carries the cup.
    form->lstTileset->setCurrentRow(0);
    // Placing keeps the cell's bonus and writes only the image and obstruction.
    pressCell(Left, None, 5, 5);
    EXPECT_EQ(tileAt(5, 5).bonus, 2);
}

TEST_F(EditingTest, ASelectionOutsideASmallerMapIsNeverWritten)
{
    form->txtMapW->setText("40");
    form->txtmapH->setText("30");
    form->cmdSetSize_Click();
    // Scroll values count cells: the press at screen cell (19, 14) selects map cell 20 + 19 = 39
    // across and 15 + 14 = 29 down.
    form->HScroll1->setValue(20);
    form->VScroll1->setValue(15);
    pressCell(Right, None, 19, 14);
    EXPECT_EQ(form->selX, 39);

    form->txtMapW->setText("20");
    form->txtmapH->setText("15");
    // After shrinking to 20 by 15 the selection (39, 29) lies outside the map; the box, list,
    // displayInfo and drawMap calls then run with it, and the map keeps width 20.
    form->cmdSetSize_Click();
    form->txtTileType->setText("4");
    form->txtEnemyAccel->setText("4");
    form->cmbBonus->setCurrentIndex(1);
    form->displayInfo();
    form->drawMap();
    EXPECT_EQ(form->document.width(), 20);
}

TEST_F(EditingTest, CoordinatesAreMapPixels)
{
    form->txtMapW->setText("40");
    form->cmdSetSize_Click();
    // A scroll of 3 cells of 16 pixels turns x 10 into 3 × 16 + 10 = 58; y 20 stays 20 with no
    // vertical scroll.
    form->HScroll1->setValue(3);
    form->picMap_MouseMove(0, 0, 10, 20);
    EXPECT_EQ(form->lblCords->text(), "58/20");
}

TEST_F(EditingTest, RealMousePressesReachTheHandler)
{
    // formShift and formButton turn Qt's modifiers and buttons into the bit values the handler
    // takes.
    EXPECT_EQ(mapdrafter::formShift(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier), 7);
    EXPECT_EQ(mapdrafter::formButton(Qt::MiddleButton), 4);

    form->show();
    form->lstTileset->setCurrentRow(1);
    // Pixel (40, 20) lies in cell (2, 1) at 16 pixels a cell; a left click places row 1 there,
    // Shift with left erases it, and a right click selects it.
    QTest::mouseClick(form->picMap, Qt::LeftButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_TRUE(tileAt(2, 1).exists);
    QTest::mouseClick(form->picMap, Qt::LeftButton, Qt::ShiftModifier, QPoint(40, 20));
    EXPECT_FALSE(tileAt(2, 1).exists);
    QTest::mouseClick(form->picMap, Qt::RightButton, Qt::NoModifier, QPoint(40, 20));
    EXPECT_EQ(form->selX, 2);
    EXPECT_EQ(form->selY, 1);
}
