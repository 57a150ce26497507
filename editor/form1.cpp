// The window itself: its controls, start-up, the size change, scrolling, the
// mode tabs, the background picker, New, Exit and About.
#include "form1.h"

#include "clickable_label.h"
#include "editor_text.h"
#include "map_drawing.h"
#include "map_view.h"
#include "number_box.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QProcess>
#include <QPushButton>
#include <QScrollBar>
#include <QVBoxLayout>

using namespace mapdrafter;

namespace {

// The tile preview holds the exit's strip of seven cells unscaled; a larger
// picture is shown whole, made smaller, so that it never moves the panel.
constexpr int kTilePreviewSize = 112;

// Only a picture larger than the preview on either side is scaled, keeping its aspect ratio; for
// example, a 224 x 32 strip becomes 112 x 16.
QImage previewOf(const QImage& picture)
{
    if (picture.width() <= kTilePreviewSize && picture.height() <= kTilePreviewSize)
        return picture;
    return picture.scaled(kTilePreviewSize, kTilePreviewSize, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// The lists and panels of the two modes lie in one place, and the window
// keeps the size of the larger whichever is shown.
void keepPlaceWhenHidden(QWidget* widget)
{
    // Without this, a hidden widget gives its space back to the layout, and the window would
    // shrink or jump when the modes switch.
    QSizePolicy policy = widget->sizePolicy();
    policy.setRetainSizeWhenHidden(true);
    widget->setSizePolicy(policy);
}

const QStringList kEnemyNames = {"mr.Happy", "mr.Evil", "The Other Ball"};

// The limits are filled in from kMaxSide, kMinWidth and kMinHeight once, when the constant is
// built.
const QString kUnsupportedSize = QString("This map size is not supported! Width and height must be numbers up to "
                                         "%1 x %1 (below %2 x %3 they are raised to it).")
                                     .arg(kMaxSide)
                                     .arg(kMinWidth)
                                     .arg(kMinHeight);

// Bold text and a pointing-hand cursor mark the label as a clickable tab.
QLabel* boldLabel(ClickableLabel* label)
{
    QFont font = label->font();
    font.setBold(true);
    label->setFont(font);
    label->setCursor(Qt::PointingHandCursor);
    return label;
}

// A caption and its box on one row of a panel's grid.
QLineEdit* addBox(QGridLayout* grid, int row, const QString& caption)
{
    auto* box = new QLineEdit;
    // Room for any 16-bit number; wider boxes would only widen the panels.
    box->setFixedWidth(box->fontMetrics().horizontalAdvance("-32768") + 24);
    limitToSixteenBits(box);
    grid->addWidget(new QLabel(caption), row, 0);
    grid->addWidget(box, row, 1);
    return box;
}

} // namespace

Form1::Form1(QWidget* parent) : QMainWindow(parent)
{
    bitmapFolder = localName(QCoreApplication::applicationDirPath());
    // Real Qt dialogs are installed first; setCommonDialog and setMessageBoxes can replace them
    // afterwards.
    commonDialog1 = std::make_unique<QtCommonDialog>(this);
    messageBoxes = std::make_unique<QtMessageBoxes>(this);
    setWindowTitle("Pomrel MapDrafter: Untitled");
    // The controls must exist before the menus, handlers and Form_Load, which all reach them
    // through member pointers.
    createControls();
    createMenus();
    connectHandlers();
    Form_Load();
}

Form1::~Form1() = default;

// The window takes ownership of the new object, and the one it replaces is destroyed.
void Form1::setCommonDialog(std::unique_ptr<CommonDialog> dialog) { commonDialog1 = std::move(dialog); }

void Form1::setMessageBoxes(std::unique_ptr<MessageBoxes> boxes) { messageBoxes = std::move(boxes); }

void Form1::createControls()
{
    auto* central = new QWidget(this);
    auto* grid = new QGridLayout(central);
    // SetFixedSize makes the window follow the layout's size hint, so it grows to fit the panels
    // and cannot be resized by hand.
    grid->setSizeConstraint(QLayout::SetFixedSize);

    auto* viewArea = new QWidget;
    createMapView(viewArea);
    grid->addWidget(viewArea, 0, 0, Qt::AlignLeft | Qt::AlignTop);

    auto* listArea = new QWidget;
    createLists(listArea);
    // The lists span both the map view's row and the panel row.
    grid->addWidget(listArea, 0, 1, 2, 1);

    // The two panels share one place; the enemy panel lies on top.
    picSettings = new QWidget;
    createTilePanel(picSettings);
    picEnemyInfo = new QWidget;
    // Auto-fill paints the enemy panel's background, so the tile panel beneath it does not show
    // through.
    picEnemyInfo->setAutoFillBackground(true);
    createEnemyPanel(picEnemyInfo);
    // Only the enemy panel needs to keep its size when hidden, because the tile panel is never
    // hidden; the shared cell therefore always keeps room for both.
    keepPlaceWhenHidden(picEnemyInfo);
    grid->addWidget(picSettings, 1, 0);
    grid->addWidget(picEnemyInfo, 1, 0);

    Picture1 = new QWidget;
    createMapProperties(Picture1);
    grid->addWidget(Picture1, 2, 0, 1, 2);

    setCentralWidget(central);
}

void Form1::createMapView(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    // With no margins or spacing, the scroll bars sit flush against the map view.
    grid->setSpacing(0);
    picMap = new MapView;
    HScroll1 = new QScrollBar(Qt::Horizontal);
    VScroll1 = new QScrollBar(Qt::Vertical);
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        // One cell per arrow or track click; the view follows a drag when
        // the thumb is released.
        bar->setSingleStep(1);
        bar->setPageStep(1);
        bar->setTracking(false);
        // The range starts empty, and scrollToTopLeft sets it from the map size.
        bar->setRange(0, 0);
    }
    grid->addWidget(picMap, 0, 0);
    grid->addWidget(VScroll1, 0, 1);
    grid->addWidget(HScroll1, 1, 0);
}

void Form1::createLists(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    grid->setContentsMargins(0, 0, 0, 0);
    Label1 = new ClickableLabel("Tileset");
    Label13 = new ClickableLabel("Enemies");
    grid->addWidget(boldLabel(Label1), 0, 0, Qt::AlignLeft);
    grid->addWidget(boldLabel(Label13), 0, 1, Qt::AlignLeft);
    lstTileset = new QListWidget;
    lstEnemies = new QListWidget;
    lstTileset->setFixedWidth(180);
    lstEnemies->setFixedWidth(180);
    keepPlaceWhenHidden(lstEnemies);
    grid->addWidget(lstTileset, 1, 0, 1, 2);
    grid->addWidget(lstEnemies, 1, 0, 1, 2);
    // The enemy list is stacked over the tile list in the same cell and starts hidden, so tile
    // mode is what shows first.
    lstEnemies->hide();
}

void Form1::createTilePanel(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    txtTileType = addBox(grid, 0, "Tile Type");
    txtTileFlag1 = addBox(grid, 1, "Tile Flag 1");
    txtTileFlag2 = addBox(grid, 2, "Tile Flag 2");
    txtTileFlag3 = addBox(grid, 3, "Tile Flag 3");
    ChkObstr = new QCheckBox("Obstruction");
    grid->addWidget(ChkObstr, 4, 0, 1, 2);
    cmbBonus = new QComboBox;
    grid->addWidget(cmbBonus, 5, 0, 1, 2);
    picTile = new QLabel;
    picTile->setFixedSize(kTilePreviewSize, kTilePreviewSize);
    picTile->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    grid->addWidget(picTile, 0, 2, 6, 1, Qt::AlignTop | Qt::AlignLeft);
}

void Form1::createEnemyPanel(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    cmbEnemyType = new QComboBox;
    grid->addWidget(cmbEnemyType, 0, 0, 1, 2);
    txtEnemyDirection = addBox(grid, 1, "Direction");
    txtEnemyAccel = addBox(grid, 2, "Accel.");
    txtEnemyMaxSpeed = addBox(grid, 3, "maxSpeed");
    txtMaximumFallSpeed = addBox(grid, 4, "Maximum Fallspeed");
    auto* aiGrid = new QGridLayout;
    txtEnemyAIType = addBox(aiGrid, 0, "AIType");
    txtEnemyAIFlag1 = addBox(aiGrid, 1, "AiFlag1");
    txtEnemyAIFlag2 = addBox(aiGrid, 2, "AiFlag2");
    txtEnemyAIFlag3 = addBox(aiGrid, 3, "AiFlag3");
    grid->addLayout(aiGrid, 0, 2, 5, 1, Qt::AlignTop);
    // The panel is hidden here, so the enemy panel appears only once its tab is clicked.
    parent->hide();
}

void Form1::createMapProperties(QWidget* parent)
{
    auto* grid = new QGridLayout(parent);
    txtMapName = new QLineEdit;
    grid->addWidget(new QLabel("Map Name"), 0, 0);
    grid->addWidget(txtMapName, 0, 1, 1, 3);

    txtSongName = new QLineEdit;
    grid->addWidget(new QLabel("Map Song"), 1, 0);
    grid->addWidget(txtSongName, 1, 1, 1, 3);

    auto* sizeRow = new QHBoxLayout;
    txtMapW = new QLineEdit;
    txtmapH = new QLineEdit;
    cmdSetSize = new QPushButton("Set");
    sizeRow->addWidget(txtMapW);
    sizeRow->addWidget(new QLabel("x"));
    sizeRow->addWidget(txtmapH);
    sizeRow->addWidget(cmdSetSize);
    grid->addWidget(new QLabel("Map Size"), 2, 0);
    grid->addLayout(sizeRow, 2, 1, 1, 3);

    auto* backgroundRow = new QHBoxLayout;
    txtBackground = new QLineEdit;
    cmdBrowseBG = new QPushButton("...");
    backgroundRow->addWidget(txtBackground);
    backgroundRow->addWidget(cmdBrowseBG);
    grid->addWidget(new QLabel("Background"), 3, 0);
    grid->addLayout(backgroundRow, 3, 1, 1, 3);

    auto* startRow = new QHBoxLayout;
    txtStartX = new QLineEdit;
    txtStartY = new QLineEdit;
    lblCords = new QLabel;
    // Wide enough for the largest position, so that moving the mouse never
    // resizes the window.
    lblCords->setFixedWidth(lblCords->fontMetrics().horizontalAdvance("32767/32767") + 8);
    startRow->addWidget(txtStartX);
    startRow->addWidget(txtStartY);
    startRow->addWidget(lblCords);
    grid->addWidget(new QLabel("Start x/y"), 4, 0);
    grid->addLayout(startRow, 4, 1, 1, 3);

    cmbTimer = new QComboBox;
    grid->addWidget(new QLabel("Timer"), 5, 0);
    grid->addWidget(cmbTimer, 5, 1);
}

void Form1::createMenus()
{
    mnuFile = menuBar()->addMenu("File");
    mnuNew = mnuFile->addAction("New");
    mnuLoad = mnuFile->addAction("Load");
    mnuSave = mnuFile->addAction("Save");
    darope = mnuFile->addSeparator();
    mnuExit = mnuFile->addAction("Exit");
    mnuTileset = menuBar()->addMenu("Tileset");
    mnuLoadTset = mnuTileset->addAction("Load");
    // About is an action placed directly on the menu bar, so it runs on click without opening a
    // menu.
    mnuabout = menuBar()->addAction("About");
}

void Form1::connectHandlers()
{
    connect(cmdSetSize, &QPushButton::clicked, this, &Form1::cmdSetSize_Click);
    connect(cmdBrowseBG, &QPushButton::clicked, this, &Form1::cmdBrowseBG_Click);
    connect(Label1, &ClickableLabel::clicked, this, &Form1::Label1_Click);
    connect(Label13, &ClickableLabel::clicked, this, &Form1::Label13_Click);
    connect(HScroll1, &QScrollBar::valueChanged, this, &Form1::HScroll1_Change);
    connect(VScroll1, &QScrollBar::valueChanged, this, &Form1::VScroll1_Change);
    connect(mnuNew, &QAction::triggered, this, &Form1::mnuNew_Click);
    connect(mnuLoad, &QAction::triggered, this, &Form1::mnuLoad_Click);
    connect(mnuSave, &QAction::triggered, this, &Form1::mnuSave_Click);
    connect(mnuExit, &QAction::triggered, this, &Form1::mnuExit_Click);
    connect(mnuLoadTset, &QAction::triggered, this, &Form1::mnuLoadTset_Click);
    connect(mnuabout, &QAction::triggered, this, &Form1::mnuabout_Click);
    // itemSelectionChanged also fires for keyboard and programmatic changes, not only for clicks.
    connect(lstTileset, &QListWidget::itemSelectionChanged, this, &Form1::lstTileset_Click);

    connect(picMap, &MapView::MouseDown, this, &Form1::picMap_MouseDown);
    connect(picMap, &MapView::MouseMove, this, &Form1::picMap_MouseMove);

    connect(txtTileType, &QLineEdit::textChanged, this, &Form1::txtTileType_Change);
    connect(txtTileFlag1, &QLineEdit::textChanged, this, &Form1::txtTileFlag1_Change);
    connect(txtTileFlag2, &QLineEdit::textChanged, this, &Form1::txtTileFlag2_Change);
    connect(txtTileFlag3, &QLineEdit::textChanged, this, &Form1::txtTileFlag3_Change);
    connect(ChkObstr, &QCheckBox::clicked, this, &Form1::ChkObstr_Click);
    // currentIndexChanged also fires when code sets the index, such as the -1 resets in Form_Load,
    // which run while fillingPanel is true.
    connect(cmbBonus, &QComboBox::currentIndexChanged, this, &Form1::cmbBonus_Click);
    connect(cmbEnemyType, &QComboBox::currentIndexChanged, this, &Form1::cmbEnemyType_Click);
    connect(txtEnemyDirection, &QLineEdit::textChanged, this, &Form1::txtEnemyDirection_Change);
    connect(txtEnemyAccel, &QLineEdit::textChanged, this, &Form1::txtEnemyAccel_Change);
    connect(txtEnemyMaxSpeed, &QLineEdit::textChanged, this, &Form1::txtEnemyMaxSpeed_Change);
    connect(txtEnemyAIType, &QLineEdit::textChanged, this, &Form1::txtEnemyAIType_Change);
    connect(txtEnemyAIFlag1, &QLineEdit::textChanged, this, &Form1::txtEnemyAIFlag1_Change);
    connect(txtEnemyAIFlag2, &QLineEdit::textChanged, this, &Form1::txtEnemyAIFlag2_Change);
    connect(txtEnemyAIFlag3, &QLineEdit::textChanged, this, &Form1::txtEnemyAIFlag3_Change);
    connect(txtMaximumFallSpeed, &QLineEdit::textChanged, this, &Form1::txtMaximumFallSpeed_Change);
}

void Form1::Form_Load()
{
    txtMapName->setText("That Map");
    txtSongName->setText("default.mp3");
    // The default 20 x 15 is written into the boxes first, because setSize reads the size from
    // them.
    txtMapW->setText("20");
    txtmapH->setText("15");
    setSize();
    clearTiles();
    clearEnemies();

    // fillingPanel stays true for the whole time the panel controls are cleared and refilled,
    // which is when their change signals can fire.
    fillingPanel = true;
    for (QLineEdit* box : {txtTileType, txtTileFlag1, txtTileFlag2, txtTileFlag3})
        box->clear();
    cmbBonus->clear();
    cmbBonus->addItems({"None", "Gold", "Cup"});
    // Index -1 leaves the box with no item selected.
    cmbBonus->setCurrentIndex(-1);
    lstEnemies->clear();
    lstEnemies->addItems(kEnemyNames);
    cmbEnemyType->clear();
    cmbEnemyType->addItems(kEnemyNames);
    // The enemy names fill both the list and the type box, in the same order.
    cmbEnemyType->setCurrentIndex(-1);
    fillingPanel = false;
    cmbTimer->clear();
    cmbTimer->addItems({"90 sec", "120 sec", "150 sec"});
    cmbTimer->setCurrentIndex(0);

    drawMap();
    tilesetName.clear();
}

std::optional<MapSize> Form1::sizeFromTexts() const
{
    const pomrel::NumberText w = numberText(txtMapW->text());
    const pomrel::NumberText h = numberText(txtmapH->text());
    // A text that is no number would read as 0 and empty the map at the
    // smallest size.
    if (!w.wholeText || !h.wholeText || !w.inRange || !h.inRange)
        return std::nullopt;
    // Sides are raised before the limit is checked, so only the upper limit can reject a size at
    // this point.
    const MapSize size = raisedToView(w.value, h.value);
    if (!withinSideLimit(size))
        return std::nullopt;
    return size;
}

bool Form1::setSize()
{
    const std::optional<MapSize> size = sizeFromTexts();
    // A failed reallocation leaves the scroll bars and the view untouched; cmdSetSize_Click
    // reports that case as a lack of memory.
    if (!size || !document.reallocate(*size))
        return false;
    // Scrolling is reset before drawing, so the view never shows an offset beyond the new map.
    scrollToTopLeft();
    drawMap();
    return true;
}

void Form1::scrollToTopLeft()
{
    // Quietly: their handlers would draw before the caller is done.
    for (QScrollBar* bar : {HScroll1, VScroll1}) {
        const QSignalBlocker quiet(bar);
        // Each range counts the cells beyond the view's minimum; for a map 10 cells wider than
        // kMinWidth, the horizontal bar runs from 0 to 10.
        bar->setRange(0, bar == HScroll1 ? document.width() - kMinWidth : document.height() - kMinHeight);
        bar->setValue(0);
    }
    // The fields are set by hand because the blocked bars sent no valueChanged.
    scrollX = 0;
    scrollY = 0;
}

void Form1::cmdSetSize_Click()
{
    // The size is checked before the question is asked, so an unsupported size never prompts and
    // never discards the map.
    if (!sizeFromTexts()) {
        messageBoxes->inform(kUnsupportedSize);
        return;
    }
    if (!messageBoxes->ask("Setting a new size will reset all the mapdata! Are you sure you want to continue?"))
        return;
    if (!setSize()) {
        messageBoxes->inform("There is not enough memory for this map size!");
        return;
    }
    // Tiles and enemies are cleared only once the new size is in place.
    clearTiles();
    clearEnemies();
}

void Form1::cmdBrowseBG_Click()
{
    const QString fileName = commonDialog1->showOpen("Bitmap Files (*.BMP)");
    // Only the file name is kept, without its folder, and a cancelled dialog leaves the box
    // unchanged.
    if (!fileName.isEmpty())
        txtBackground->setText(fileTitle(fileName));
}

void Form1::Label1_Click()
{
    // The tile controls are enabled first, because a disabled list could not take the focus handed
    // to it next.
    setTileControlsCovered(false);
    moveFocusOutOf({lstEnemies, picEnemyInfo}, lstTileset);
    lstEnemies->hide();
    picEnemyInfo->hide();
    // editMode 0 goes with the tileset tab, and 1 goes with the enemies tab.
    editMode = 0;
}

void Form1::Label13_Click()
{
    moveFocusOutOf({lstTileset, picSettings}, lstEnemies);
    lstEnemies->show();
    // raise puts the enemy list and panel above the tile ones that share their cells.
    lstEnemies->raise();
    picEnemyInfo->show();
    picEnemyInfo->raise();
    // Focus has already moved out, so disabling the tile controls now leaves nothing focused to be
    // pushed along the tab order.
    setTileControlsCovered(true);
    editMode = 1;
}

void Form1::setTileControlsCovered(bool covered)
{
    // The tile list and panel stay in place under the enemy ones, but the
    // keyboard must not reach them: Tab would walk into boxes that write
    // into the selected tile unseen. Disabled controls take no focus.
    lstTileset->setEnabled(!covered);
    picSettings->setEnabled(!covered);
}

void Form1::moveFocusOutOf(std::initializer_list<QWidget*> leaving, QWidget* replacement)
{
    // A focused control that is hidden hands the focus on along the tab
    // order, which ends in the map name with all its text selected, so that
    // the next key would replace the name; a covered one would take keys
    // unseen. The control taking the place takes the focus instead.
    QWidget* focus = QApplication::focusWidget();
    for (QWidget* part : leaving) {
        // isAncestorOf catches focus held inside a panel, such as in one of its boxes.
        if (focus && (focus == part || part->isAncestorOf(focus))) {
            replacement->setFocus(Qt::OtherFocusReason);
            return;
        }
    }
}

void Form1::HScroll1_Change()
{
    scrollX = int16_t(HScroll1->value());
    drawMap();
}

void Form1::VScroll1_Change()
{
    scrollY = int16_t(VScroll1->value());
    drawMap();
}

void Form1::mnuNew_Click()
{
    // The fresh copy replaces this one; should it fail to start, this one
    // stays with its document rather than leaving nothing running.
    if (QProcess::startDetached(QCoreApplication::applicationFilePath(), {}))
        close();
}

// close() goes through the normal close event, just as New does after starting the copy.
void Form1::mnuExit_Click() { close(); }

void Form1::mnuabout_Click()
{
    messageBoxes->inform("Kind of crappy MapDrafter. Took me about 15 minutes to write. I hate to do editors :( "
                         "/the Pomrel mapDrafter team");
}

void Form1::drawMap()
{
    // The scroll offset and the selected cell are passed on every call, so each redraw reflects
    // the current state; refresh then shows the updated image.
    mapdrafter::drawMap(picMap->image(), document, storage, {scrollX, scrollY, selX, selY});
    picMap->refresh();
}

void Form1::lstTileset_Click()
{
    const int row = selectedRow(lstTileset);
    // No selection gives -1, which is skipped along with rows beyond the storage slots.
    if (row < 0 || row >= kSlotCount)
        return;
    // An empty slot past row 0 is never previewed; the selection jumps to row 0 instead.
    if (row != 0 && storage.bitmapObjects[std::size_t(row)].bitmapPath.empty()) {
        // Selecting row 0 runs this handler again for that row.
        lstTileset->setCurrentRow(0);
        return;
    }
    const QImage* picture = storage.picture(row);
    // A slot with no picture clears the preview rather than keeping the previous tile's picture.
    if (picture)
        picTile->setPixmap(QPixmap::fromImage(previewOf(*picture)));
    else
        picTile->clear();
}

int Form1::selectedRow(const QListWidget* list)
{
    const QList<QListWidgetItem*> items = list->selectedItems();
    // Only the first selected item counts.
    return items.isEmpty() ? -1 : list->row(items.constFirst());
}
