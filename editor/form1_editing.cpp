// Editing in place: mouse presses on the map view change the grids at once,
// the panels show the selected cell and every change in them is written
// straight back into it.
#include "form1.h"

#include "editor_text.h"
#include "map_drawing.h"
#include "map_view.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>

#include <cmath>

using namespace mapdrafter;

namespace {

// Each branch in picMap_MouseDown compares with ==, so only these two button codes do anything
// there.
enum Button { LeftButton = 1, RightButton = 2 };
// A shift value other than these three codes matches no branch, so a left press with it does
// nothing.
enum Shift { NoKeys = 0, ShiftKey = 1, CtrlKey = 2 };

// A list row for a stored value, or none when the list has no such row; the
// value itself stays in the cell.
int rowFor(int16_t value, const QComboBox* list) { return value >= 0 && value < list->count() ? value : -1; }

} // namespace

void Form1::picMap_MouseDown(int button, int shift, float x, float y)
{
    // The press point is divided by the cell size and offset by the scroll position; floor (not
    // truncation) keeps a point left of the view negative. With 16-pixel cells and scrollX 3, x =
    // 40 gives column 2 + 3 = 5.
    const int column = int(std::floor(x / kCellSize)) + scrollX;
    const int row = int(std::floor(y / kCellSize)) + scrollY;
    // A press outside the map's width or height, or left of or above it, changes nothing.
    if (!document.contains(column, row))
        return;

    // A right press selects in either mode and fills that mode's panel, then redraws so the
    // selection mark moves.
    if (button == RightButton) {
        selectCell(column, row);
        if (editMode == 0)
            displayInfo();
        else
            displayEnemyInfo();
        drawMap();
        return;
    }
    if (button != LeftButton)
        return;

    // Mode 0 edits tiles and any other value edits enemies. A plain press places the picked image,
    // and does nothing while no row is picked.
    if (editMode == 0) {
        if (shift == NoKeys) {
            const int image = selectedRow(lstTileset);
            if (image >= 0)
                addTile(int16_t(image), column, row);
        } else if (shift == CtrlKey) {
            // A nonzero obstruction becomes 0 and 0 becomes 1. The cell is also selected so the
            // panel shows the new value.
            document.toggleObstruction(column, row);
            selectCell(column, row);
            displayInfo();
            // The selection box moves with it.
            drawMap();
        } else if (shift == ShiftKey) {
            // Erasing writes a whole default cell: image 0, obstruction 1, every other field 0.
            document.eraseTile(column, row);
            drawMap();
        }
    } else {
        // In enemy mode a Ctrl press has no action.
        if (shift == NoKeys) {
            const int type = selectedRow(lstEnemies);
            if (type >= 0)
                addEnemy(int16_t(type), column, row);
        } else if (shift == ShiftKey) {
            document.eraseEnemy(column, row);
            drawMap();
        }
    }
}

void Form1::picMap_MouseMove(int, int, float x, float y)
{
    // In map pixels, the unit of the start position.
    const int mapX = scrollX * kCellSize + int(std::floor(x));
    // With 16-pixel cells, scrollX 10 and x = 5.7 give 160 + 5 = 165.
    const int mapY = scrollY * kCellSize + int(std::floor(y));
    lblCords->setText(QString::number(mapX) + "/" + QString::number(mapY));
}

void Form1::selectCell(int x, int y)
{
    // The narrowing keeps the value because callers pass cells that contains() has accepted, and
    // the map's sides are int16_t.
    selX = int16_t(x);
    selY = int16_t(y);
}

void Form1::addTile(int16_t i, int x, int y)
{
    // The cell's other values stay, and the view is redrawn at once to show the placement.
    document.addTile(i, x, y);
    drawMap();
}

void Form1::addEnemy(int16_t i, int x, int y)
{
    document.addEnemy(i, x, y);
    drawMap();
}

void Form1::displayInfo()
{
    // Outside the map the boxes are left as they are and keep showing the last cell.
    if (!selectionInsideMap())
        return;
    const TileCell& cell = document.tile(selX, selY);
    fillingPanel = true;
    txtTileType->setText(QString::number(cell.type));
    txtTileFlag1->setText(QString::number(cell.flag1));
    txtTileFlag2->setText(QString::number(cell.flag2));
    txtTileFlag3->setText(QString::number(cell.flag3));
    // An obstruction other than 0 or 1 (from a loaded map) shows as neither.
    const bool plain = cell.obstruction == 0 || cell.obstruction == 1;
    // Tristate is on only for such a value, so a plain value cannot be shown as partial.
    ChkObstr->setTristate(!plain);
    ChkObstr->setCheckState(!plain ? Qt::PartiallyChecked : cell.obstruction == 1 ? Qt::Checked : Qt::Unchecked);
    // A bonus with no list row leaves the list with no current row, while the cell keeps its
    // number.
    cmbBonus->setCurrentIndex(rowFor(cell.bonus, cmbBonus));
    fillingPanel = false;
}

void Form1::displayEnemyInfo()
{
    // The same guard as displayInfo. The type shows as a list row and the other fields as text.
    if (!selectionInsideMap())
        return;
    const EnemyCell& cell = document.enemy(selX, selY);
    fillingPanel = true;
    cmbEnemyType->setCurrentIndex(rowFor(cell.type, cmbEnemyType));
    txtEnemyAccel->setText(withSignPosition(cell.accel));
    txtEnemyMaxSpeed->setText(withSignPosition(cell.maxSpeed));
    txtEnemyDirection->setText(withSignPosition(cell.direction));
    txtEnemyAIType->setText(withSignPosition(cell.aiType));
    txtEnemyAIFlag1->setText(withSignPosition(cell.aiFlag1));
    txtEnemyAIFlag2->setText(withSignPosition(cell.aiFlag2));
    txtEnemyAIFlag3->setText(withSignPosition(cell.aiFlag3));
    txtMaximumFallSpeed->setText(withSignPosition(cell.maxFallSpeed));
    fillingPanel = false;
}

// field is a pointer to member, so this one routine serves every 16-bit tile field; the handlers
// below pass each box with its field.
void Form1::writeTileField(QLineEdit* box, int16_t TileCell::*field)
{
    if (fillingPanel || !selectionInsideMap())
        return;
    // A number beyond 16 bits is not stored: the field keeps its value.
    const pomrel::NumberText number = numberText(box->text());
    if (number.inRange)
        document.tile(selX, selY).*field = number.value;
}

void Form1::writeEnemyField(QLineEdit* box, int16_t EnemyCell::*field)
{
    if (fillingPanel || !selectionInsideMap())
        return;
    const pomrel::NumberText number = numberText(box->text());
    if (number.inRange)
        document.enemy(selX, selY).*field = number.value;
}

void Form1::txtTileType_Change() { writeTileField(txtTileType, &TileCell::type); }
void Form1::txtTileFlag1_Change() { writeTileField(txtTileFlag1, &TileCell::flag1); }
void Form1::txtTileFlag2_Change() { writeTileField(txtTileFlag2, &TileCell::flag2); }
void Form1::txtTileFlag3_Change() { writeTileField(txtTileFlag3, &TileCell::flag3); }

void Form1::ChkObstr_Click()
{
    // Once clicked the box is plain checked or unchecked again.
    ChkObstr->setTristate(false);
    if (fillingPanel || !selectionInsideMap())
        return;
    // Only 0 or 1 is written, so an unusual loaded value is replaced once the box is clicked.
    document.tile(selX, selY).obstruction = ChkObstr->isChecked() ? 1 : 0;
}

void Form1::cmbBonus_Click()
{
    // Index -1 (no row, as shown for a bonus that has no row) is never written, so the stored
    // value stays.
    if (fillingPanel || !selectionInsideMap() || cmbBonus->currentIndex() < 0)
        return;
    document.tile(selX, selY).bonus = int16_t(cmbBonus->currentIndex());
}

void Form1::cmbEnemyType_Click()
{
    // As for cmbBonus: a type with no list row stays stored while the list shows none.
    if (fillingPanel || !selectionInsideMap() || cmbEnemyType->currentIndex() < 0)
        return;
    document.enemy(selX, selY).type = int16_t(cmbEnemyType->currentIndex());
}

void Form1::txtEnemyDirection_Change() { writeEnemyField(txtEnemyDirection, &EnemyCell::direction); }
void Form1::txtEnemyAccel_Change() { writeEnemyField(txtEnemyAccel, &EnemyCell::accel); }
void Form1::txtEnemyMaxSpeed_Change() { writeEnemyField(txtEnemyMaxSpeed, &EnemyCell::maxSpeed); }
void Form1::txtEnemyAIType_Change() { writeEnemyField(txtEnemyAIType, &EnemyCell::aiType); }
void Form1::txtEnemyAIFlag1_Change() { writeEnemyField(txtEnemyAIFlag1, &EnemyCell::aiFlag1); }
void Form1::txtEnemyAIFlag2_Change() { writeEnemyField(txtEnemyAIFlag2, &EnemyCell::aiFlag2); }
void Form1::txtEnemyAIFlag3_Change() { writeEnemyField(txtEnemyAIFlag3, &EnemyCell::aiFlag3); }
void Form1::txtMaximumFallSpeed_Change() { writeEnemyField(txtMaximumFallSpeed, &EnemyCell::maxFallSpeed); }
