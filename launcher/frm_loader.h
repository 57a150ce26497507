// The launcher's one dialog: the player picks resolution, rendering method,
// colour depth and full screen, and Launch starts the matching game build.
// Control and procedure names are the form's own.
#pragma once

#include "launcher_files.h"
#include "platform_error.h"

#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <optional>

class QCheckBox;
class QComboBox;
class QFrame;
class QKeyEvent;
class QLabel;
class QPushButton;

class frmLoader : public QWidget {
    Q_OBJECT

public:
    // Shows a message box with an OK button and waits for it.
    using MessageHandler = std::function<void(const QString& title, const QString& prompt)>;

    // launcherFolder is the folder the launcher lies in: it becomes the
    // current directory, holds the two files and the game builds' BIN folder.
    explicit frmLoader(const QString& launcherFolder, QWidget* parent = nullptr);

    // Replaces the modal message box, so that tests can see the messages
    // without a modal loop.
    void setMessageHandler(MessageHandler handler) { messageHandler_ = std::move(handler); }

    QLabel* Picture1 = nullptr;
    QLabel* Label1 = nullptr;
    QFrame* Picture3 = nullptr;
    QLabel* Label3 = nullptr;
    QComboBox* cmbResolution = nullptr;
    QLabel* Label2 = nullptr;
    QComboBox* cmbRenderingMethod = nullptr;
    QLabel* Label4 = nullptr;
    QComboBox* cmbColorDepth = nullptr;
    QCheckBox* chkFullscreen = nullptr;
    QFrame* Picture2 = nullptr;
    QPushButton* cmdLaunchPomrel = nullptr;
    QPushButton* cmdExit = nullptr;

public slots:
    void cmbResolution_Click();
    void cmbColorDepth_Click();
    void cmbRenderingMethod_Click();
    void chkFullscreen_Click();
    void cmdLaunchPomrel_Click();
    void cmdExit_Click();

protected:
    // Return and Enter launch, as the default button of a desktop dialog.
    void keyPressEvent(QKeyEvent* event) override;

private:
    void createControls();
    void Form_Load();
    void applySettings();
    std::optional<launcher::PlatformError> saveSettings();
    void loadSettings();
    std::optional<launcher::PlatformError> savePomrelSettings();
    void readPomrelSettings();
    void reportError(const QString& title, const launcher::PlatformError& error);

    QString launcherFolder_;
    MessageHandler messageHandler_;

    // The list positions, and the game's flags carried through exactly as
    // stored (fullScreen is the tick box).
    launcher::LoaderChoices choices_;
    launcher::GameSettings settings_;
};
