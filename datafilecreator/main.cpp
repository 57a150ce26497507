/*
 * Starts the data-file creator: it sets the title, makes the tool's folder current, then shows the
 * window with Qt-backed dialogs.
 */
#include "form1.h"
#include "tool_dialogs.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    QApplication::setApplicationName(dfc::kToolTitle);
    dfc::makeToolFolderCurrent();

    dfc::QtFileDialogs dialogs;
    dfc::QtMessageBoxes messages;
    dfc::Form1 form(dialogs, messages);
    form.show();
    return app.exec();
}
