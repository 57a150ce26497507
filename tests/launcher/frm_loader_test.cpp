/*
 * Tests of the frmLoader launcher dialog, opened on a LauncherFolder and driven through its Qt
 * widgets. On opening, the dialog reads loader.dat (resolution, colour depth and rendering rows)
 * and the settings file (six numbers, the third being full screen). Launch writes both files and
 * starts the build PMR11_ followed by H or L for resolution row 0 or 1, D or P for rendering row 0
 * or 1, and 16 or 8 for depth row 0 or 1. Exit writes only loader.dat. Messages go to a handler
 * that records them in messages_ instead of showing a box.
 */
#include "frm_loader.h"
#include "launcher_folder.h"

#include "support/number_bytes.h"
#include "support/write_faults/save_failures.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace {

using Numbers = std::vector<int32_t>;

struct Message {
    std::string title;
    std::string prompt;
};

class LauncherTest : public ::testing::Test {
protected:
    // Opens the dialog on the folder as it is now, as a fresh start would.
    frmLoader& openDialog()
    {
        // A later call replaces and destroys the earlier dialog, so tests that reopen must read
        // form_ and not a reference kept from before.
        form_ = std::make_unique<frmLoader>(folder_.path());
        form_->setMessageHandler([this](const QString& title, const QString& prompt) {
            messages_.push_back({title.toStdString(), prompt.toStdString()});
        });
        form_->show();
        return *form_;
    }

    // The canonical path resolves links, so the working directory reported for the started build
    // can be compared with it string for string.
    std::string canonicalFolder() const { return QDir(folder_.path()).canonicalPath().toStdString(); }

    void expectStarted(const std::string& build)
    {
        const auto record = folder_.waitForStart(build);
        ASSERT_TRUE(record) << build << " was not started";
        EXPECT_EQ(record->workingDirectory, canonicalFolder());
        EXPECT_EQ(record->argumentCount, 0);
        // Exactly one build was started, and it was this one.
        EXPECT_EQ(folder_.startedBuilds(), std::vector<std::string>{build});
    }

    LauncherFolder folder_;
    std::unique_ptr<frmLoader> form_;
    std::vector<Message> messages_;
};

TEST_F(LauncherTest, FirstStartShowsTheDefaultsAndLaunchWritesThemAndStartsTheDefaultBuild)
{
    frmLoader& form = openDialog();
    EXPECT_TRUE(form.windowTitle().startsWith("POMREL v1.1 Loader"));
    EXPECT_EQ(form.Picture1->pixmap().size(), QSize(359, 126));
    EXPECT_EQ(form.cmbResolution->currentText(), "640x480");
    EXPECT_EQ(form.cmbColorDepth->currentText(), "16 bit");
    EXPECT_EQ(form.cmbRenderingMethod->currentText(), "Doublebuffered");
    EXPECT_FALSE(form.chkFullscreen->isChecked());
    // Opening the dialog makes the launcher's folder the current directory.
    EXPECT_EQ(QDir::currentPath().toStdString(), canonicalFolder());

    form.cmdLaunchPomrel->click();

    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(form.isVisible());
    // A new settings file takes the game's spelling.
    EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"BIN", "SETTINGS.DAT", "loader.dat"}));
    // The defaults, in the game's order: sound and music on, full screen and fps off, first time
    // and animate ball on.
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("SETTINGS.DAT"))), (Numbers{1, 1, 0, 0, 1, 1}));
    // Resolution, colour depth and rendering rows are all at their first entry.
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("loader.dat"))), (Numbers{0, 0, 0}));
    expectStarted("PMR11_HD16");
}

struct Combination {
    int resolution;
    int renderingMethod;
    int colorDepth;
    const char* build;
};

// Makes gtest name a failing case by its build in the output instead of printing raw bytes.
void PrintTo(const Combination& c, std::ostream* os) { *os << c.build; }

class LauncherCombinationTest : public LauncherTest, public ::testing::WithParamInterface<Combination> {};

TEST_P(LauncherCombinationTest, ListChoicesStartTheirBuildAndAreStoredInLoaderOrder)
{
    const Combination c = GetParam();
    frmLoader& form = openDialog();
    form.cmbResolution->setCurrentIndex(c.resolution);
    form.cmbRenderingMethod->setCurrentIndex(c.renderingMethod);
    form.cmbColorDepth->setCurrentIndex(c.colorDepth);

    form.cmdLaunchPomrel->click();

    EXPECT_TRUE(messages_.empty());
    // loader.dat keeps resolution, colour depth, rendering method; the name
    // spells resolution, rendering method, colour depth.
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("loader.dat"))),
              (Numbers{c.resolution, c.colorDepth, c.renderingMethod}));
    expectStarted(c.build);

    // The next start shows the same choices again.
    openDialog();
    EXPECT_EQ(form_->cmbResolution->currentIndex(), c.resolution);
    EXPECT_EQ(form_->cmbRenderingMethod->currentIndex(), c.renderingMethod);
    EXPECT_EQ(form_->cmbColorDepth->currentIndex(), c.colorDepth);
}

INSTANTIATE_TEST_SUITE_P(AllEight, LauncherCombinationTest,
                         ::testing::Values(Combination{0, 0, 0, "PMR11_HD16"}, Combination{0, 0, 1, "PMR11_HD8"},
                                           Combination{0, 1, 0, "PMR11_HP16"}, Combination{0, 1, 1, "PMR11_HP8"},
                                           Combination{1, 0, 0, "PMR11_LD16"}, Combination{1, 0, 1, "PMR11_LD8"},
                                           Combination{1, 1, 0, "PMR11_LP16"}, Combination{1, 1, 1, "PMR11_LP8"}),
                         [](const auto& info) { return std::string(info.param.build); });

class LauncherSpellingTest : public LauncherTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LauncherSpellingTest, StoredGameSettingsAreCarriedThroughInTheOneExistingFile)
{
    const std::string spelling = GetParam();
    // The third stored number, full screen, is 0, so the box starts unticked. Clicking it writes 1
    // into the same file, with the other five numbers unchanged.
    putFile(folder_.file(spelling), numberBytes({1, 0, 0, 1, 0, 1}));
    frmLoader& form = openDialog();
    EXPECT_FALSE(form.chkFullscreen->isChecked());

    form.chkFullscreen->click();
    form.cmdLaunchPomrel->click();

    EXPECT_TRUE(messages_.empty());
    std::vector<std::string> expected{"BIN", spelling, "loader.dat"};
    // The expected list is sorted because folder_.entries() comes back in sorted order, with upper
    // case before lower case.
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(folder_.entries(), expected);
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file(spelling))), (Numbers{1, 0, 1, 1, 0, 1}));
    expectStarted("PMR11_HD16");
}

INSTANTIATE_TEST_SUITE_P(EitherCase, LauncherSpellingTest,
                         ::testing::Values("SETTINGS.DAT", "settings.dat", "Settings.Dat"), [](const auto& info) {
                             std::string name = info.param;
                             // Character 8 is the dot in every spelling, since "SETTINGS" has
                             // eight letters. It becomes an underscore so the parameter name is a
                             // valid test name.
                             name[8] = '_';
                             return name;
                         });

TEST_F(LauncherTest, ExitStoresTheListsAndLeavesTheSettingsFileAsItWas)
{
    // Odd values and a tail: Exit must not touch any of it.
    const auto stored = numberBytes({2, 0, 1, 0, 7, 1, 99});
    putFile(folder_.file("settings.dat"), stored);
    frmLoader& form = openDialog();
    EXPECT_TRUE(form.chkFullscreen->isChecked());

    form.cmbResolution->setCurrentIndex(1);
    form.cmbColorDepth->setCurrentIndex(1);
    form.cmbRenderingMethod->setCurrentIndex(1);
    form.chkFullscreen->click();
    form.cmdExit->click();

    EXPECT_TRUE(messages_.empty());
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("loader.dat"))), (Numbers{1, 1, 1}));
    EXPECT_EQ(fileBytes(folder_.file("settings.dat")), stored);
    EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"BIN", "loader.dat", "settings.dat"}));
    EXPECT_TRUE(folder_.startedBuilds().empty());

    // The tick was not kept: it comes from the settings file again.
    openDialog();
    // On reopening, full screen comes from the untouched settings file and is ticked again, while
    // the colour depth row comes from the loader.dat that Exit wrote.
    EXPECT_TRUE(form_->chkFullscreen->isChecked());
    EXPECT_EQ(form_->cmbColorDepth->currentText(), "8 bit");
}

// cmdLaunchPomrel is the default button, so Return or keypad Enter on any control launches. On a
// focused Exit button the key presses Exit instead, which writes loader.dat but no settings file
// and starts nothing.
TEST_F(LauncherTest, ReturnLaunchesFromEveryControlButAFocusedExit)
{
    struct Case {
        const char* control;
        Qt::Key key;
        bool launches;
    };
    for (const Case& c : {Case{"cmbResolution", Qt::Key_Return, true}, Case{"cmbRenderingMethod", Qt::Key_Return, true},
                          Case{"cmbColorDepth", Qt::Key_Enter, true}, Case{"chkFullscreen", Qt::Key_Return, true},
                          Case{"cmdLaunchPomrel", Qt::Key_Return, true}, Case{"cmdExit", Qt::Key_Return, false}}) {
        SCOPED_TRACE(c.control);
        // Every case gets its own folder and dialog, so each starts with no files. Only messages_
        // is shared, and it is checked once after the loop.
        LauncherFolder folder;
        frmLoader form(folder.path());
        form.setMessageHandler([this](const QString& title, const QString& prompt) {
            messages_.push_back({title.toStdString(), prompt.toStdString()});
        });
        form.show();
        EXPECT_TRUE(form.cmdLaunchPomrel->isDefault());
        auto* control = form.findChild<QWidget*>(c.control);
        ASSERT_NE(control, nullptr);
        control->setFocus();

        // Keypad Enter arrives as Key_Enter together with KeypadModifier, which is how the keypad
        // key reaches the dialog.
        QTest::keyClick(control, c.key, c.key == Qt::Key_Enter ? Qt::KeypadModifier : Qt::NoModifier);

        ASSERT_FALSE(form.isVisible());
        EXPECT_TRUE(QFile::exists(QString::fromStdString(folder.file("loader.dat"))));
        EXPECT_EQ(QFile::exists(QString::fromStdString(folder.file("SETTINGS.DAT"))), c.launches);
        if (c.launches)
            EXPECT_TRUE(folder.waitForStart("PMR11_HD16"));
        else
            EXPECT_TRUE(folder.startedBuilds().empty());
    }
    EXPECT_TRUE(messages_.empty());
}

TEST_F(LauncherTest, ExitWithoutASettingsFileMakesNone)
{
    openDialog().cmdExit->click();
    EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"BIN", "loader.dat"}));
}

TEST_F(LauncherTest, MissingBuildIsReportedWithItsPathAfterBothFilesAreWritten)
{
    folder_.removeBuild("PMR11_LP8");
    frmLoader& form = openDialog();
    form.cmbResolution->setCurrentIndex(1);
    form.cmbRenderingMethod->setCurrentIndex(1);
    form.cmbColorDepth->setCurrentIndex(1);
    form.chkFullscreen->click();

    form.cmdLaunchPomrel->click();

    ASSERT_EQ(messages_.size(), 1u);
    // The title is the absolute path of the missing build, and the prompt carries its errno value
    // and strerror text.
    EXPECT_EQ(messages_[0].title, QDir(folder_.path()).absolutePath().toStdString() + "/BIN/PMR11_LP8");
    EXPECT_EQ(messages_[0].prompt, "Error: " + std::to_string(ENOENT) + " (" + std::strerror(ENOENT) + ")");
    // Both files are written before the start is tried: the ticked full-screen box shows as the
    // third 1, and every row is 1.
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("SETTINGS.DAT"))), (Numbers{1, 1, 1, 0, 1, 1}));
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("loader.dat"))), (Numbers{1, 1, 1}));
    EXPECT_FALSE(form.isVisible());
}

TEST_F(LauncherTest, SettingsFileThatCannotBeWrittenIsReportedAndTheLaunchGoesOn)
{
    // A folder in the file's place: it can be read as missing but not replaced.
    ASSERT_TRUE(QDir(folder_.path()).mkdir("SETTINGS.DAT"));
    frmLoader& form = openDialog();

    form.cmdLaunchPomrel->click();

    ASSERT_EQ(messages_.size(), 1u);
    // This write fails before any build path exists, so the title is empty.
    EXPECT_EQ(messages_[0].title, ""); // before the program's path is known
    EXPECT_EQ(messages_[0].prompt, "Error: " + std::to_string(EISDIR) + " (" + std::strerror(EISDIR) + ")");
    // loader.dat is still written, and the build still starts despite the message.
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("loader.dat"))), (Numbers{0, 0, 0}));
    expectStarted("PMR11_HD16");
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"BIN", "SETTINGS.DAT", "loader.dat"}));
}

// The error the system gives for each failure point of a save.
int errorOf(const SaveFailure& failure)
{
    // Maps each failure point of kSaveFailures to the errno that the dialog's message should name.
    switch (failure.point) {
    case WRITE_FAULT_CREATE:
    case WRITE_FAULT_MID_FILE:
    case WRITE_FAULT_IN_PLACE_NO_SPACE:
        return ENOSPC;
    case WRITE_FAULT_NONE:
        return EACCES;
    default:
        return EIO;
    }
}

TEST_F(LauncherTest, AFailedSettingsWriteIsReportedAndKeepsTheOldFile)
{
    const auto stored = numberBytes({1, 0, 0, 1, 0, 1});
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        putFile(folder_.file("settings.dat"), stored);
        messages_.clear();
        {
            // SaveFailing makes the write of settings.dat fail at the given point only while this
            // block lasts.
            SaveFailing failing(failure, folder_.file("settings.dat"));
            openDialog().cmdLaunchPomrel->click();
        }
        ASSERT_EQ(messages_.size(), 1u);
        const int error = errorOf(failure);
        EXPECT_EQ(messages_[0].prompt, "Error: " + std::to_string(error) + " (" + std::strerror(error) + ")");
        EXPECT_EQ(fileBytes(folder_.file("settings.dat")), stored);
        // Apart from the one message, the old file is kept byte for byte and no extra file is left
        // in the folder.
        EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"BIN", "loader.dat", "settings.dat"}));
    }
}

// The launcher may be installed where its user can write its two files but
// not make new ones beside them: they are then overwritten where they are.
TEST_F(LauncherTest, FilesInAFolderThatRefusesNewNamesAreWrittenInPlace)
{
    putFile(folder_.file("settings.dat"), numberBytes({1, 0, 0, 1, 0, 1}));
    putFile(folder_.file("loader.dat"), numberBytes({1, 1, 1}));
    frmLoader& form = openDialog();
    form.cmbResolution->setCurrentIndex(0);
    form.chkFullscreen->click();
    // Creating new names in the folder is refused only during the launch, and the fault is cleared
    // straight after.
    armWriteFault(WRITE_FAULT_FOLDER_REFUSES, "");
    form.cmdLaunchPomrel->click();
    armWriteFault(WRITE_FAULT_NONE, "");

    EXPECT_TRUE(messages_.empty());
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("settings.dat"))), (Numbers{1, 0, 1, 1, 0, 1}));
    // The resolution row set to 0 and the stored rows 1, 1 are written over the old loader.dat in
    // place.
    EXPECT_EQ(bytesAsNumbers(fileBytes(folder_.file("loader.dat"))), (Numbers{0, 1, 1}));
    EXPECT_EQ(folder_.entries(), (std::vector<std::string>{"BIN", "loader.dat", "settings.dat"}));
}

// Holds the raw bytes of both files, the rows and full-screen state the dialog should show, the
// build the launch should start, and the six numbers the settings file should end up with.
struct BadStoredValues {
    const char* name;
    std::vector<uint8_t> loader;
    std::vector<uint8_t> settings;
    int resolution, colorDepth, renderingMethod;
    bool fullScreen;
    const char* build;
    Numbers settingsWritten;
};

// Adds eight bytes after the real numbers, so the dialog must ignore a longer file and write back
// only its exact size.
std::vector<uint8_t> withTail(std::vector<uint8_t> bytes)
{
    bytes.insert(bytes.end(), {0xDE, 0xAD, 0xBE, 0xEF, 1, 0, 0, 0});
    return bytes;
}

void PrintTo(const BadStoredValues& c, std::ostream* os) { *os << c.name; }

class LauncherBadValuesTest : public LauncherTest, public ::testing::WithParamInterface<BadStoredValues> {};

TEST_P(LauncherBadValuesTest, GiveRowsTheDialogCanShowAndAWholeBuildName)
{
    const BadStoredValues& c = GetParam();
    putFile(folder_.file("loader.dat"), c.loader);
    putFile(folder_.file("SETTINGS.DAT"), c.settings);
    frmLoader& form = openDialog();
    EXPECT_EQ(form.cmbResolution->currentIndex(), c.resolution);
    EXPECT_EQ(form.cmbColorDepth->currentIndex(), c.colorDepth);
    EXPECT_EQ(form.cmbRenderingMethod->currentIndex(), c.renderingMethod);
    EXPECT_EQ(form.chkFullscreen->isChecked(), c.fullScreen);

    form.cmdLaunchPomrel->click();

    EXPECT_TRUE(messages_.empty());
    // Both files come out whole, at their exact sizes.
    EXPECT_EQ(fileBytes(folder_.file("loader.dat")), numberBytes({c.resolution, c.colorDepth, c.renderingMethod}));
    EXPECT_EQ(fileBytes(folder_.file("SETTINGS.DAT")), numberBytes(c.settingsWritten));
    expectStarted(c.build);
}

// The cases work like this. OutOfRange: positions 2, -1 and 70000 all show row 0, and full screen
// 2 is written as 0. LongFilesAndWideFlag: 65537 has 1 in its low 16 bits but is not 1, so the box
// stays unticked. CutNumber: the two-byte loader.dat and the cut second flag read as 0.
// EmptyFiles: every value reads as 0.
INSTANTIATE_TEST_SUITE_P(
    Stored, LauncherBadValuesTest,
    ::testing::Values(
        // Positions beyond the lists and beyond 16 bits read as the first row;
        // the five game flags go back as stored, whatever they hold.
        BadStoredValues{"OutOfRange",
                        numberBytes({2, -1, 70000}),
                        numberBytes({70000, -1, 2, 5, -70000, 0}),
                        0,
                        0,
                        0,
                        false,
                        "PMR11_HD16",
                        {70000, -1, 0, 5, -70000, 0}},
        // A full-screen 1 in the low 16 bits is still not a stored 1.
        BadStoredValues{"LongFilesAndWideFlag",
                        withTail(numberBytes({1, 1, 1})),
                        withTail(numberBytes({1, 1, 65537, 0, 1, 1})),
                        1,
                        1,
                        1,
                        false,
                        "PMR11_LP8",
                        {1, 1, 0, 0, 1, 1}},
        BadStoredValues{"FullScreenMinusOne",
                        numberBytes({0, 1, 0}),
                        numberBytes({1, 1, -1, 0, 1, 1}),
                        0,
                        1,
                        0,
                        false,
                        "PMR11_HD8",
                        {1, 1, 0, 0, 1, 1}},
        // What a short file lacks reads as 0, as the game reads it.
        BadStoredValues{
            "ShortFiles", numberBytes({1}), numberBytes({1, 1, 1}), 1, 0, 0, true, "PMR11_LD16", {1, 1, 1, 0, 0, 0}},
        BadStoredValues{"CutNumber", {1, 0}, {1, 0, 0, 0, 1, 0}, 0, 0, 0, false, "PMR11_HD16", {1, 0, 0, 0, 0, 0}},
        BadStoredValues{"EmptyFiles", {}, {}, 0, 0, 0, false, "PMR11_HD16", {0, 0, 0, 0, 0, 0}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
