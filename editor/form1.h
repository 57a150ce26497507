// The map editor's one window: one map document, laid out from a tileset,
// edited in place with the mouse and the property panels, loaded from and
// saved to map files. Control and procedure names are the form's own.
#pragma once

#include "editor_dialogs.h"
#include "map_document.h"
#include "map_transfer.h"
#include "tile_pictures.h"

#include <QMainWindow>

#include <cstdint>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class QAction;
class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QPushButton;
class QScrollBar;
class QWidget;

namespace mapdrafter {
class ClickableLabel;
class MapView;
} // namespace mapdrafter

class Form1 : public QMainWindow {
    Q_OBJECT

public:
    explicit Form1(QWidget* parent = nullptr);
    ~Form1() override;

    // Tests answer the dialogs and see the message boxes through these.
    void setCommonDialog(std::unique_ptr<mapdrafter::CommonDialog> dialog);
    void setMessageBoxes(std::unique_ptr<mapdrafter::MessageBoxes> boxes);

    // The document.
    mapdrafter::MapDocument document;
    int16_t scrollX = 0;
    int16_t scrollY = 0;
    int16_t editMode = 0;
    int16_t selX = 0;
    int16_t selY = 0;
    std::string tilesetName;
    mapdrafter::frmStorage storage;
    // Tileset pictures are found relative to this folder: the editor's own.
    std::string bitmapFolder;

    // The map view and its scroll bars.
    mapdrafter::MapView* picMap = nullptr;
    QScrollBar* HScroll1 = nullptr;
    QScrollBar* VScroll1 = nullptr;

    // The mode tabs and their lists.
    mapdrafter::ClickableLabel* Label1 = nullptr;
    mapdrafter::ClickableLabel* Label13 = nullptr;
    QListWidget* lstTileset = nullptr;
    QListWidget* lstEnemies = nullptr;

    // The tile panel.
    QWidget* picSettings = nullptr;
    QLineEdit* txtTileType = nullptr;
    QLineEdit* txtTileFlag1 = nullptr;
    QLineEdit* txtTileFlag2 = nullptr;
    QLineEdit* txtTileFlag3 = nullptr;
    QCheckBox* ChkObstr = nullptr;
    QComboBox* cmbBonus = nullptr;
    QLabel* picTile = nullptr;

    // The enemy panel.
    QWidget* picEnemyInfo = nullptr;
    QComboBox* cmbEnemyType = nullptr;
    QLineEdit* txtEnemyDirection = nullptr;
    QLineEdit* txtEnemyAccel = nullptr;
    QLineEdit* txtEnemyMaxSpeed = nullptr;
    QLineEdit* txtEnemyAIType = nullptr;
    QLineEdit* txtEnemyAIFlag1 = nullptr;
    QLineEdit* txtEnemyAIFlag2 = nullptr;
    QLineEdit* txtEnemyAIFlag3 = nullptr;
    QLineEdit* txtMaximumFallSpeed = nullptr;

    // The map properties.
    QWidget* Picture1 = nullptr;
    QLineEdit* txtMapName = nullptr;
    QLineEdit* txtSongName = nullptr;
    QLineEdit* txtMapW = nullptr;
    QLineEdit* txtmapH = nullptr;
    QPushButton* cmdSetSize = nullptr;
    QLineEdit* txtBackground = nullptr;
    QPushButton* cmdBrowseBG = nullptr;
    QLineEdit* txtStartX = nullptr;
    QLineEdit* txtStartY = nullptr;
    QLabel* lblCords = nullptr;
    QComboBox* cmbTimer = nullptr;

    // The menus.
    QMenu* mnuFile = nullptr;
    QAction* mnuNew = nullptr;
    QAction* mnuLoad = nullptr;
    QAction* mnuSave = nullptr;
    QAction* darope = nullptr;
    QAction* mnuExit = nullptr;
    QMenu* mnuTileset = nullptr;
    QAction* mnuLoadTset = nullptr;
    QAction* mnuabout = nullptr;

    // Applies txtMapW / txtmapH and reallocates both grids. False (and
    // nothing changed) when the texts give no size the editor can draw or
    // the memory for it is not there.
    bool setSize();
    void clearTiles() { document.clearTiles(); }
    void clearEnemies() { document.clearEnemies(); }
    void drawMap();
    // Reads a tileset file into the tile list and the picture store. False
    // (and the list and pictures unchanged) when it cannot be read.
    bool loadTileset(const std::string& fname);
    void addTile(int16_t i, int x, int y);
    void addEnemy(int16_t i, int x, int y);
    void displayInfo();
    void displayEnemyInfo();

public slots:
    void cmdSetSize_Click();
    void cmdBrowseBG_Click();
    void Label1_Click();
    void Label13_Click();
    void HScroll1_Change();
    void VScroll1_Change();
    void mnuNew_Click();
    void mnuExit_Click();
    void mnuabout_Click();
    void mnuLoad_Click();
    void mnuSave_Click();
    void mnuLoadTset_Click();
    void lstTileset_Click();

    void picMap_MouseDown(int button, int shift, float x, float y);
    void picMap_MouseMove(int button, int shift, float x, float y);

    void txtTileType_Change();
    void txtTileFlag1_Change();
    void txtTileFlag2_Change();
    void txtTileFlag3_Change();
    void ChkObstr_Click();
    void cmbBonus_Click();
    void cmbEnemyType_Click();
    void txtEnemyDirection_Change();
    void txtEnemyAccel_Change();
    void txtEnemyMaxSpeed_Change();
    void txtEnemyAIType_Change();
    void txtEnemyAIFlag1_Change();
    void txtEnemyAIFlag2_Change();
    void txtEnemyAIFlag3_Change();
    void txtMaximumFallSpeed_Change();

private:
    void createControls();
    void createMapView(QWidget* parent);
    void createLists(QWidget* parent);
    void createTilePanel(QWidget* parent);
    void createEnemyPanel(QWidget* parent);
    void createMapProperties(QWidget* parent);
    void createMenus();
    void connectHandlers();
    void Form_Load();
    // The size that txtMapW / txtmapH give, raised to the view's size; none
    // when a text is not a number, its number lies outside 16 bits or a side
    // is too long to draw.
    std::optional<mapdrafter::MapSize> sizeFromTexts() const;
    // Gives the focus to replacement when it lies in one of the controls
    // that a mode switch hides or covers.
    void moveFocusOutOf(std::initializer_list<QWidget*> leaving, QWidget* replacement);
    // While enemy mode covers the tile list and panel, they take no keys.
    void setTileControlsCovered(bool covered);
    // Scroll ranges for the document's size, both positions at 0.
    void scrollToTopLeft();
    mapdrafter::MapProperties propertiesFromControls(int16_t startX, int16_t startY) const;
    void showProperties(const mapdrafter::LoadedMap& loaded);
    // The tileset a loaded map names: from the current directory, else
    // from the map's own folder.
    void loadNamedTileset(const QString& mapFileName);

    // Writes a box's number into a field of the selected cell.
    void writeTileField(QLineEdit* box, int16_t mapdrafter::TileCell::*field);
    void writeEnemyField(QLineEdit* box, int16_t mapdrafter::EnemyCell::*field);
    bool selectionInsideMap() const { return document.contains(selX, selY); }
    void selectCell(int x, int y);
    // The row of a list that the user picked, -1 while none is.
    static int selectedRow(const QListWidget* list);

    std::unique_ptr<mapdrafter::CommonDialog> commonDialog1;
    std::unique_ptr<mapdrafter::MessageBoxes> messageBoxes;
    // Filling a panel shows the cell's own values; writing them back would
    // change nothing, so the handlers stand aside meanwhile.
    bool fillingPanel = false;
    // A stored clock choice that is no row of cmbTimer, written again while
    // no row is picked.
    int16_t timerChoiceWithoutRow = -1;
};
