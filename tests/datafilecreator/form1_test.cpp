/*
 * Drives the data file creator window through its buttons, with scripted file dialogs and recorded
 * message boxes in place of real ones, and checks the files it writes and the messages it shows.
 * ScriptedFileDialogs answers each openFile call from a queue and records its arguments;
 * RecordedMessageBoxes keeps each text shown. Form1Test builds the form on both, and a
 * ScratchFolder per test holds the files.
 */
#include "form1.h"
#include "scratch_folder.h"
#include "tool_dialogs.h"

#include "support/write_faults/save_failures.h"

#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <gtest/gtest.h>

#include <deque>

namespace {

struct DialogCall {
    QString startPath;
    QString filter;
    bool mustExist;
};

class ScriptedFileDialogs : public dfc::FileDialogs {
public:
    std::optional<QString> openFile(QWidget*, const QString& startPath, const QString& filter, bool mustExist) override
    {
        calls.push_back({startPath, filter, mustExist});
        // An empty queue answers as a cancel, so a test that scripts no answers still runs without
        // a real dialog.
        if (answers.empty())
            return std::nullopt;
        const auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
    std::deque<std::optional<QString>> answers;
    std::vector<DialogCall> calls;
};

class RecordedMessageBoxes : public dfc::MessageBoxes {
public:
    void show(QWidget*, const QString& text) override { shown << text; }
    QStringList shown;
};

class Form1Test : public ::testing::Test {
protected:
    // Widgets are found by object name, so renaming one in the form makes this return null.
    QLineEdit* text(const char* name) { return form.findChild<QLineEdit*>(QLatin1String(name)); }
    void click(const char* name)
    {
        QTest::mouseClick(form.findChild<QPushButton*>(QLatin1String(name)), Qt::LeftButton);
    }
    void create(const QString& source, const QString& destination)
    {
        text("Text1")->setText(source);
        text("Text2")->setText(destination);
        // Typing both paths and clicking Command3, the Create button, bypasses the dialogs
        // entirely.
        click("Command3");
    }

    ScriptedFileDialogs dialogs;
    RecordedMessageBoxes messages;
    // Members are built in declaration order, so dialogs and messages exist before the form that
    // takes them.
    dfc::Form1 form{dialogs, messages};
    ScratchFolder folder;
};

TEST_F(Form1Test, ShowsTheCaptionsLabelsAndButtons)
{
    form.show();
    EXPECT_EQ(form.windowTitle(), "pomrelDataFileCreator v1.0");
    const auto label1 = form.findChildren<QLabel*>("Label1");
    // Two labels share the name Label1; only the first one's text is checked.
    ASSERT_EQ(label1.size(), 2);
    EXPECT_EQ(label1[0]->text(), "POMREL DATAFILE CREATOR");
    EXPECT_EQ(form.findChild<QLabel*>("Label2")->text(), "Source txtfile");
    EXPECT_EQ(form.findChild<QLabel*>("Label3")->text(), "Destination DATA-file");
    EXPECT_EQ(form.findChild<QPushButton*>("Command1")->text(), "...");
    EXPECT_EQ(form.findChild<QPushButton*>("Command2")->text(), "...");
    EXPECT_EQ(form.findChild<QPushButton*>("Command3")->text(), "Create");
    EXPECT_TRUE(text("Text1")->text().isEmpty());
    EXPECT_TRUE(text("Text2")->text().isEmpty());
    EXPECT_FALSE(text("Text1")->isReadOnly());
}

TEST_F(Form1Test, DialogsFillTheTextBoxesAndCancelKeepsThem)
{
    // The answers, in order: a chosen source, a cancel, a chosen destination, a cancel.
    dialogs.answers = {QString("/stages/set.txt"), std::nullopt, QString("/stages/new.stg"), std::nullopt};
    text("Text1")->setText("typed.txt");
    click("Command1");
    EXPECT_EQ(text("Text1")->text(), "/stages/set.txt");
    click("Command1");
    EXPECT_EQ(text("Text1")->text(), "/stages/set.txt");
    click("Command2");
    EXPECT_EQ(text("Text2")->text(), "/stages/new.stg");
    click("Command2");
    EXPECT_EQ(text("Text2")->text(), "/stages/new.stg");

    ASSERT_EQ(dialogs.calls.size(), 4u);
    // The first source dialog starts from the typed text. The second starts from the path the
    // first chose, which shows the following cancel left that text in place.
    EXPECT_EQ(dialogs.calls[0].startPath, "typed.txt");
    EXPECT_EQ(dialogs.calls[0].filter, "Textfiles (*.txt)|*.txt|All files (*.*)|*.*");
    EXPECT_TRUE(dialogs.calls[0].mustExist);
    EXPECT_EQ(dialogs.calls[1].startPath, "/stages/set.txt");
    // The destination dialog starts from the empty Text2 with a filter of all files only.
    EXPECT_EQ(dialogs.calls[2].startPath, "");
    EXPECT_EQ(dialogs.calls[2].filter, "All files (*.*)|*.*");
    EXPECT_FALSE(dialogs.calls[2].mustExist) << "a new destination name may be typed";
    EXPECT_TRUE(messages.shown.isEmpty());
}

TEST_F(Form1Test, CreateWritesTheDataFileAndReportsTheCount)
{
    folder.write("font.txt", "#QF2006\n12\n;glyph height\n2.5\n$A\n");
    folder.write("FONT.FNT", QByteArray(64, 'x'));
    dialogs.answers = {folder.path("font.txt"), folder.path("FONT.FNT")};
    click("Command1");
    click("Command2");
    click("Command3");

    // "#QF2006" writes "QF2006" as is, with no length; "12" writes 12 as a 32-bit number; the ";"
    // line writes nothing; "2.5" writes 2; and "$A" writes length 1 then "A": 6 + 4 + 4 + 4 + 1 =
    // 19 bytes. That is four lines written, as the message reports.
    EXPECT_EQ(folder.read("FONT.FNT"), QByteArray("QF2006\x0C\0\0\0\x02\0\0\0\x01\0\0\0A", 19));
    EXPECT_EQ(messages.shown, QStringList{"Datafile " + folder.path("FONT.FNT") + " was created from textfile " +
                                          folder.path("font.txt") + ". Number of lines written was 4"});
}

TEST_F(Form1Test, MissingSourceLeavesTheDestinationAlone)
{
    folder.write("dest.dat", "keep me");
    create(folder.path("missing.txt"), folder.path("dest.dat"));
    EXPECT_EQ(messages.shown, QStringList{"Couldn't open " + folder.path("missing.txt") + "!"});
    EXPECT_EQ(folder.read("dest.dat"), "keep me");

    messages.shown.clear();
    create(folder.path("missing.txt"), folder.path("new.dat"));
    // A missing source gives exactly one message and creates no destination file.
    EXPECT_EQ(messages.shown.size(), 1);
    EXPECT_FALSE(folder.exists("new.dat"));
}

TEST_F(Form1Test, UnwritableDestinationGivesAnErrorAndNoSuccess)
{
    folder.write("src.txt", "1,2,3");
    QDir(folder.path("")).mkdir("folder");
    // A folder given as the destination cannot be written as a file, and no success message
    // follows.
    create(folder.path("src.txt"), folder.path("folder"));
    EXPECT_EQ(messages.shown, QStringList{"Couldn't write " + folder.path("folder") + "!"});

    messages.shown.clear();
    create(folder.path("src.txt"), folder.path("no/such/place.dat"));
    EXPECT_EQ(messages.shown, QStringList{"Couldn't write " + folder.path("no/such/place.dat") + "!"});
}

TEST_F(Form1Test, DestinationThatIsTheSourceIsRefusedAndTheSourceKept)
{
    folder.write("src.txt", "1,2,3");
    // "./src.txt" spells the source path differently, yet it is still recognised as the same file.
    create(folder.path("src.txt"), folder.path("./src.txt"));
    EXPECT_EQ(messages.shown, QStringList{"Couldn't write " + folder.path("./src.txt") + "! It is the source file."});
    EXPECT_EQ(folder.read("src.txt"), "1,2,3");
}

TEST_F(Form1Test, AFailedWriteIsReportedAndKeepsTheOldDestination)
{
    folder.write("src.txt", "1,2,3");
    for (const SaveFailure& failure : kSaveFailures) {
        SCOPED_TRACE(failure.name);
        folder.write("dest.dat", "keep me");
        messages.shown.clear();
        {
            // The inner block limits the SaveFailing object to the create call, before the folder
            // is read back.
            SaveFailing failing(failure, folder.path("dest.dat").toStdString());
            create(folder.path("src.txt"), folder.path("dest.dat"));
        }
        EXPECT_EQ(messages.shown, QStringList{"Couldn't write " + folder.path("dest.dat") + "!"});
        EXPECT_EQ(folder.read("dest.dat"), "keep me");
        // No temporary or partial file may be left beside the two files the test wrote.
        EXPECT_EQ(QDir(folder.path("")).entryList(QDir::Files), (QStringList{"dest.dat", "src.txt"}));
    }
}

TEST_F(Form1Test, RelativePathsAreTakenFromTheToolFolder)
{
    const QString previous = QDir::currentPath();
    // makeToolFolderCurrent changes the process's current folder, so the previous one is put back
    // before anything else runs.
    dfc::makeToolFolderCurrent();
    const QString toolFolder = QDir::currentPath();
    QDir::setCurrent(previous);
    EXPECT_EQ(QDir(toolFolder).canonicalPath(), QDir(QCoreApplication::applicationDirPath()).canonicalPath());

    folder.write("src.txt", "$hi");
    // Relative names are taken against the current folder at create time, here the scratch folder,
    // and the message keeps them as typed.
    QDir::setCurrent(folder.path(""));
    create("src.txt", "out.dat");
    QDir::setCurrent(previous);
    // "$hi" becomes a 32-bit length 2 followed by "hi".
    EXPECT_EQ(folder.read("out.dat"), QByteArray("\x02\0\0\0hi", 6));
    EXPECT_EQ(messages.shown,
              QStringList{"Datafile out.dat was created from textfile src.txt. Number of lines written was 1"});
}

} // namespace
