// The girder program KolbarG.
#include "kolbarg/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KolbarG");
    QApplication::setOrganizationName("Mervane");
    kolbarg::MainWindowOptions options;
#ifdef KOLBARG_DATABASE_MENU
    options.showDatabaseMenu = true;
#endif
    kolbarg::MainWindow window(options);
    window.show();
    // Ask for the focus: the first activation runs the first check, also on a
    // desktop without a window manager to hand the focus over.
    window.activateWindow();
    return app.exec();
}
