// Pomrel: the launcher that picks the display settings and starts the game.
#include "frm_loader.h"

#include <QApplication>

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    frmLoader form(QCoreApplication::applicationDirPath());
    form.show();
    return app.exec();
}
