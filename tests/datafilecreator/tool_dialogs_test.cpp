// The real dialogs, answered from inside their own modal loops.
#include "scratch_folder.h"
#include "tool_dialogs.h"

#include <QApplication>
#include <QFileDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

#include <functional>

namespace {

// Runs `answer` on the modal dialog of type T as soon as it is showing.
template <typename T>
void whenShown(std::function<void(T*)> answer)
{
    // The dialog runs its own modal loop inside the call under test, so the answer has to come
    // from a timer polling every 10 ms.
    auto* poll = new QTimer;
    QObject::connect(poll, &QTimer::timeout, [poll, answer] {
        // Until a modal widget of type T is active, a tick does nothing. The timer is stopped and
        // scheduled for deletion before answering, so each whenShown answers one dialog only.
        if (auto* dialog = qobject_cast<T*>(QApplication::activeModalWidget())) {
            poll->stop();
            poll->deleteLater();
            answer(dialog);
            // Rejecting a dialog the answer left open ends its modal loop, so the test reports a
            // failure instead of hanging.
            if (dialog->isVisible()) {
                ADD_FAILURE() << "the dialog stayed open after its answer";
                static_cast<QDialog*>(dialog)->done(QDialog::Rejected);
            }
        }
    });
    poll->start(10);
}

TEST(ToolDialogs, NameFiltersShowTheDescriptionsAndMatchEveryFile)
{
    // Each description|pattern pair becomes "description (pattern)", with *.* turned into * so
    // every file matches, and the pairs are joined by ";;". Patterns separated by ";" become
    // separated by spaces, as in "Pictures (*.bmp *.pcx)".
    EXPECT_EQ(dfc::toQtNameFilters("Textfiles (*.txt)|*.txt|All files (*.*)|*.*"),
              "Textfiles (*.txt) (*.txt);;All files (*.*) (*)");
    EXPECT_EQ(dfc::toQtNameFilters("Pictures|*.bmp;*.pcx"), "Pictures (*.bmp *.pcx)");
}

TEST(ToolDialogs, OpenDialogIsQtsOwnWithTheGivenFilterAndStart)
{
    ScratchFolder folder;
    folder.write("a.txt", "1");
    QStringList seenFilters;
    bool nonNative = false;
    // Starting from Directory, a mode openFile is not expected to set, means the check below only
    // passes if the callback saw ExistingFile.
    QFileDialog::FileMode mode = QFileDialog::Directory;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        seenFilters = d->nameFilters();
        nonNative = d->testOption(QFileDialog::DontUseNativeDialog);
        mode = d->fileMode();
        static_cast<QDialog*>(d)->accept(); // public only on QDialog
    });
    dfc::QtFileDialogs dialogs;
    const auto chosen =
        dialogs.openFile(nullptr, folder.path("a.txt"), "Textfiles (*.txt)|*.txt|All files (*.*)|*.*", true);
    ASSERT_TRUE(chosen.has_value());
    // Canonical paths are compared, so the same file given in another spelling still matches.
    EXPECT_EQ(QFileInfo(*chosen).canonicalFilePath(), QFileInfo(folder.path("a.txt")).canonicalFilePath())
        << "the start path is selected";
    EXPECT_TRUE(nonNative);
    EXPECT_EQ(mode, QFileDialog::ExistingFile);
    EXPECT_EQ(seenFilters, (QStringList{"Textfiles (*.txt) (*.txt)", "All files (*.*) (*)"}));
}

TEST(ToolDialogs, OpenDialogTakesANewNameOrACancel)
{
    ScratchFolder folder;
    whenShown<QFileDialog>([&](QFileDialog* d) {
        // Typed as a user would: selectFile leaves a focused name box alone.
        d->findChild<QLineEdit*>("fileNameEdit")->setText("new.stg");
        static_cast<QDialog*>(d)->accept(); // public only on QDialog
    });
    dfc::QtFileDialogs dialogs;
    // With mustExist false, a name not yet on disk is accepted.
    const auto typed = dialogs.openFile(nullptr, folder.path(""), "All files (*.*)|*.*", false);
    ASSERT_TRUE(typed.has_value());
    EXPECT_EQ(QFileInfo(*typed).fileName(), "new.stg");

    // A rejected dialog gives no value.
    whenShown<QFileDialog>([](QFileDialog* d) { d->reject(); });
    EXPECT_FALSE(dialogs.openFile(nullptr, folder.path(""), "All files (*.*)|*.*", false).has_value());
}

TEST(ToolDialogs, MessageBoxHasTheToolTitleAndOnlyOk)
{
    QString title, text;
    QMessageBox::StandardButtons buttons;
    whenShown<QMessageBox>([&](QMessageBox* box) {
        title = box->windowTitle();
        text = box->text();
        buttons = box->standardButtons();
        // Clicking Ok ends the box's modal loop, so show returns to the test.
        box->button(QMessageBox::Ok)->click();
    });
    dfc::QtMessageBoxes messages;
    messages.show(nullptr, "Couldn't open x.txt!");
    EXPECT_EQ(title, "pomrelDataFileCreator");
    EXPECT_EQ(text, "Couldn't open x.txt!");
    // The box must offer Ok and no other standard button.
    EXPECT_EQ(buttons, QMessageBox::Ok);
}

} // namespace
