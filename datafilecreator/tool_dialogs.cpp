/*
 * Implements the data-file creator's dialogs with Qt: a file-open dialog and a message box. It
 * also converts pipe-separated filter pairs into the Qt name filters the file dialog needs.
 */
#include "tool_dialogs.h"

#include <QFileDialog>
#include <QMessageBox>
#include <QStringList>

namespace dfc {

QString toQtNameFilters(const QString& filter)
{
    const QStringList parts = filter.split(QLatin1Char('|'));
    QStringList filters;
    // Parts are taken two at a time, and a trailing description without patterns is dropped. For
    // example, "Textfiles (*.txt)|*.txt|All files (*.*)|*.*" gives "Textfiles (*.txt) (*.txt);;All
    // files (*.*) (*)".
    for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
        QStringList patterns = parts[i + 1].split(QLatin1Char(';'), Qt::SkipEmptyParts);
        for (QString& p : patterns) {
            p = p.trimmed();
            if (p == QLatin1String("*.*"))
                p = QStringLiteral("*");
        }
        filters << parts[i] + QStringLiteral(" (") + patterns.join(QLatin1Char(' ')) + QLatin1Char(')');
    }
    return filters.join(QStringLiteral(";;"));
}

std::optional<QString> QtFileDialogs::openFile(QWidget* parent, const QString& startPath, const QString& filter,
                                               bool mustExist)
{
    QFileDialog dialog(parent, QStringLiteral("Open"), startPath, toQtNameFilters(filter));
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setOption(QFileDialog::HideNameFilterDetails);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(mustExist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    // A dialog that is accepted with no selection counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void QtMessageBoxes::show(QWidget* parent, const QString& text)
{
    QMessageBox box(QMessageBox::NoIcon, kToolTitle, text, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace dfc
