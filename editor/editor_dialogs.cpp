/*
 * Runs the map editor's modal dialogs as Qt widgets parented to the window given at construction.
 * One shared file-dialog routine serves both open and save, and every message box carries the
 * application title.
 */
#include "editor_dialogs.h"

#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

namespace mapdrafter {

namespace {

QString runFileDialog(QWidget* parent, const QString& filter, QFileDialog::AcceptMode mode)
{
    QFileDialog dialog(parent);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    dialog.setAcceptMode(mode);
    // Open accepts only an existing file, while save accepts any name; overwrite confirmation is
    // turned off for both.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setNameFilter(filter);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    // Only the first selected file is returned.
    return dialog.selectedFiles().constFirst();
}

} // namespace

QString QtCommonDialog::showOpen(const QString& filter)
{
    return runFileDialog(parent_, filter, QFileDialog::AcceptOpen);
}

QString QtCommonDialog::showSave(const QString& filter)
{
    return runFileDialog(parent_, filter, QFileDialog::AcceptSave);
}

void QtMessageBoxes::inform(const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kApplicationTitle, text, QMessageBox::Ok, parent_);
    box.exec();
}

bool QtMessageBoxes::ask(const QString& text)
{
    QMessageBox box(QMessageBox::Question, kApplicationTitle, text, QMessageBox::Yes | QMessageBox::No, parent_);
    return box.exec() != QMessageBox::No;
}

// The folder is stripped by QFileInfo, which uses Qt's path separators rather than only the
// backslash that getFileTitle looks for.
QString fileTitle(const QString& fileName) { return QFileInfo(fileName).fileName(); }

} // namespace mapdrafter
