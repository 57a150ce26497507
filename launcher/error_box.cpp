/*
 * Shows a stack-allocated QMessageBox with no icon and only OK, titled through errorBoxTitle and
 * run modally by exec.
 */
#include "error_box.h"

#include <QMessageBox>

namespace launcher {

QString errorBoxTitle(const QString& title) { return title.isEmpty() ? QStringLiteral(" ") : title; }

void showErrorBox(QWidget* parent, const QString& title, const QString& prompt)
{
    QMessageBox box(QMessageBox::NoIcon, errorBoxTitle(title), prompt, QMessageBox::Ok, parent);
    box.exec();
}

} // namespace launcher
