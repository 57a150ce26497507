/*
 * Builds the launcher window by hand, loads the stored choices into its controls and, on Launch,
 * writes both files and starts the matching game build. The constructor makes the launcher folder
 * absolute, sets messageHandler_ to report in an error box, creates the controls, then runs
 * Form_Load. The list and tick-box slots keep choices_ and settings_ in step with the controls.
 * saveSettings and savePomrelSettings encode those two structs into their files, and any failure
 * goes to reportError.
 */
#include "frm_loader.h"

#include "error_box.h"
#include "game_build.h"
#include "launcher_files.h"
#include "title_picture.h"

#include "common/paths.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFrame>
#include <QKeyEvent>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include <tuple>
#include <utility>

namespace {

constexpr const char* kCaption = "POMREL v1.1 Loader - 2006 by the Pomrel team";

// Fixed layout in pixels, the title picture setting the width.
constexpr int kFormWidth = launcher::kTitlePictureWidth;
// The choice panel sits right under the title picture and the button panel under it, so the window
// is kTitlePictureHeight + 124 + 44 high.
constexpr int kChoicesTop = launcher::kTitlePictureHeight;
constexpr int kChoicesHeight = 124;
constexpr int kButtonsTop = kChoicesTop + kChoicesHeight;
constexpr int kButtonsHeight = 44;
constexpr int kLabelLeft = 12;
constexpr int kLabelWidth = 130;
constexpr int kListLeft = 150;
constexpr int kListWidth = 196;
constexpr int kRowHeight = 26;
// Rows start at y 8 in 30-pixel steps. The tick box, as row 3, sits at 98, and 98 + 26 = 124 fills
// the choice panel.
constexpr int kRowSpacing = 30;

} // namespace

frmLoader::frmLoader(const QString& launcherFolder, QWidget* parent)
    : QWidget(parent), launcherFolder_(QDir(launcherFolder).absolutePath())
{
    // Every report goes through this one callable, and the box is parented to this window.
    messageHandler_ = [this](const QString& title, const QString& prompt) {
        launcher::showErrorBox(this, title, prompt);
    };
    createControls();
    Form_Load();
}

void frmLoader::createControls()
{
    setWindowTitle(kCaption);
    setFixedSize(kFormWidth, kButtonsTop + kButtonsHeight);

    Picture1 = new QLabel(this);
    Picture1->setObjectName("Picture1");
    Picture1->setGeometry(0, 0, launcher::kTitlePictureWidth, launcher::kTitlePictureHeight);
    Picture1->setPixmap(QPixmap::fromImage(launcher::makeTitlePicture()));

    // A child of the picture, placed over its right part 64 pixels in from the edge, with a
    // transparent background so the picture shows around the text.
    Label1 = new QLabel("v1.1", Picture1);
    Label1->setObjectName("Label1");
    Label1->setStyleSheet("color: white; background: transparent;");
    Label1->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    Label1->setGeometry(launcher::kTitlePictureWidth - 64, 66, 56, 18);

    Picture3 = new QFrame(this);
    Picture3->setObjectName("Picture3");
    Picture3->setFrameShape(QFrame::StyledPanel);
    Picture3->setGeometry(0, kChoicesTop, kFormWidth, kChoicesHeight);

    // Label and list of one row share a top edge; the pair is tied to the two members named by the
    // caller.
    const auto addRow = [this](int row, const char* labelName, const char* labelText, const char* listName) {
        auto* label = new QLabel(labelText, Picture3);
        label->setObjectName(labelName);
        label->setGeometry(kLabelLeft, 8 + row * kRowSpacing, kLabelWidth, kRowHeight);
        auto* list = new QComboBox(Picture3); // not editable: only its items can be chosen
        list->setObjectName(listName);
        list->setGeometry(kListLeft, 8 + row * kRowSpacing, kListWidth, kRowHeight);
        return std::pair{label, list};
    };
    std::tie(Label3, cmbResolution) = addRow(0, "Label3", "Resolution", "cmbResolution");
    std::tie(Label2, cmbRenderingMethod) = addRow(1, "Label2", "Rendering Method", "cmbRenderingMethod");
    std::tie(Label4, cmbColorDepth) = addRow(2, "Label4", "Color Depth", "cmbColorDepth");

    chkFullscreen = new QCheckBox("Fullscreen", Picture3);
    chkFullscreen->setObjectName("chkFullscreen");
    chkFullscreen->setGeometry(kListLeft, 8 + 3 * kRowSpacing, kListWidth, kRowHeight);

    Picture2 = new QFrame(this);
    Picture2->setObjectName("Picture2");
    Picture2->setFrameShape(QFrame::StyledPanel);
    Picture2->setGeometry(0, kButtonsTop, kFormWidth, kButtonsHeight);

    cmdLaunchPomrel = new QPushButton("Launch Pomrel", Picture2);
    cmdLaunchPomrel->setObjectName("cmdLaunchPomrel");
    cmdLaunchPomrel->setGeometry(kLabelLeft, 8, 160, 28);

    cmdExit = new QPushButton("Exit", Picture2);
    cmdExit->setObjectName("cmdExit");
    cmdExit->setGeometry(kFormWidth - kLabelLeft - 100, 8, 100, 28);

    // Launch is what the dialog is for; a button that has the focus takes
    // Return itself, so Exit reached with Tab still exits.
    cmdLaunchPomrel->setDefault(true);
    cmdLaunchPomrel->setAutoDefault(true);
    cmdExit->setAutoDefault(true);

    // A list raises its click also when its position is set in code, as the
    // dialog relies on when it shows the stored choices.
    connect(cmbResolution, &QComboBox::currentIndexChanged, this, &frmLoader::cmbResolution_Click);
    connect(cmbColorDepth, &QComboBox::currentIndexChanged, this, &frmLoader::cmbColorDepth_Click);
    connect(cmbRenderingMethod, &QComboBox::currentIndexChanged, this, &frmLoader::cmbRenderingMethod_Click);
    // stateChanged is raised only when the tick actually changes, including by setChecked in
    // applySettings.
    connect(chkFullscreen, &QCheckBox::stateChanged, this, &frmLoader::chkFullscreen_Click);
    connect(cmdLaunchPomrel, &QPushButton::clicked, this, &frmLoader::cmdLaunchPomrel_Click);
    connect(cmdExit, &QPushButton::clicked, this, &frmLoader::cmdExit_Click);
}

void frmLoader::keyPressEvent(QKeyEvent* event)
{
    // The lists and the tick box pass Return on to the dialog.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        cmdLaunchPomrel->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void frmLoader::Form_Load()
{
    // The two files, the game's data and BIN all lie beside the launcher,
    // and the game inherits this folder as its working directory.
    QDir::setCurrent(launcherFolder_);

    // Both structs start from their defaults, so a missing or unreadable file leaves the defaults
    // in place.
    choices_ = {};
    settings_ = {};

    // The items must exist before applySettings sets positions, and item order is the index kept
    // in choices_, e.g. resolution 1 is 320x240. Adding the first item moves a list to index 0 and
    // raises its click, writing 0 into choices_; loadSettings overwrites that.
    cmbResolution->addItems({"640x480", "320x240"});
    cmbColorDepth->addItems({"16 bit", "8 bit"});
    cmbRenderingMethod->addItems({"Doublebuffered", "Pageflipping"});

    readPomrelSettings();
    // Both files are read before anything is applied, so the controls show the stored values of
    // both.
    loadSettings();
    applySettings();
}

void frmLoader::cmbResolution_Click() { choices_.resolution = int16_t(cmbResolution->currentIndex()); }

void frmLoader::cmbColorDepth_Click() { choices_.colorDepth = int16_t(cmbColorDepth->currentIndex()); }

void frmLoader::cmbRenderingMethod_Click() { choices_.renderingMethod = int16_t(cmbRenderingMethod->currentIndex()); }

// The only place settings_ changes here; its other fields are written back as decodeSettingsFile
// produced them.
void frmLoader::chkFullscreen_Click() { settings_.fullScreen = chkFullscreen->isChecked() ? 1 : 0; }

void frmLoader::applySettings()
{
    // Each setCurrentIndex raises its click, which writes the same index back into choices_.
    cmbResolution->setCurrentIndex(choices_.resolution);
    cmbColorDepth->setCurrentIndex(choices_.colorDepth);
    cmbRenderingMethod->setCurrentIndex(choices_.renderingMethod);
    // Only a stored 1 ticks the box.
    chkFullscreen->setChecked(settings_.fullScreen == 1);
}

std::optional<launcher::PlatformError> frmLoader::saveSettings()
{
    // The loader file holds the three list positions; Fullscreen goes into the game's settings
    // file instead.
    return launcher::writeLauncherFile(launcher::kLoaderFileName, launcher::encodeLoaderFile(choices_));
}

void frmLoader::loadSettings()
{
    // If the file cannot be read, choices_ is left as it was.
    if (const auto bytes = launcher::readLauncherFile(launcher::kLoaderFileName))
        choices_ = launcher::decodeLoaderFile(*bytes);
}

std::optional<launcher::PlatformError> frmLoader::savePomrelSettings()
{
    return launcher::writeLauncherFile(launcher::kSettingsFileName, launcher::encodeSettingsFile(settings_));
}

void frmLoader::readPomrelSettings()
{
    if (const auto bytes = launcher::readLauncherFile(launcher::kSettingsFileName))
        settings_ = launcher::decodeSettingsFile(*bytes);
}

void frmLoader::reportError(const QString& title, const launcher::PlatformError& error)
{
    // The prompt reads "Error: " followed by the number and, in brackets, the description.
    messageHandler_(title, QString("Error: %1 (%2)").arg(error.number).arg(QString::fromStdString(error.description)));
}

// Every failure is reported and the launch goes on with its next step, so
// the launcher ends whether the game started or not.
void frmLoader::cmdLaunchPomrel_Click()
{
    QString exePath;
    // exePath is still empty here, so both save reports show a box whose title is a single blank.
    if (const auto error = savePomrelSettings())
        reportError(exePath, *error);
    if (const auto error = saveSettings())
        reportError(exePath, *error);

    // The build name is "PMR11_" plus a letter for the resolution, a letter for the rendering
    // method and the colour-depth digits, looked up under "BIN\" through resolvePath.
    std::string buildName = "PMR11_";
    buildName += launcher::resolutionLetter(choices_.resolution);
    buildName += launcher::renderingMethodLetter(choices_.renderingMethod);
    buildName += launcher::colorDepthDigits(choices_.colorDepth);
    exePath = QDir(launcherFolder_).filePath(QString::fromStdString(pomrel::resolvePath("BIN\\" + buildName)));

    // The launcher folder is passed as the game's working folder.
    if (const auto error = launcher::startGameBuild(exePath, launcherFolder_))
        reportError(exePath, *error);
    close();
}

void frmLoader::cmdExit_Click()
{
    // Exit stores only the list positions; settings_ is not written, so a changed Fullscreen tick
    // is not kept.
    if (const auto error = saveSettings())
        reportError(QString(), *error);
    close();
}
