// The girder program KolbarG.
#include "common/ui/SuiteStart.h"
#include "kolbarg/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::StartSuiteProgram("KolbarG");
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
