// The stiffener program KolbarS.
#include "common/ui/SuiteStart.h"
#include "kolbars/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::StartSuiteProgram("KolbarS");
    kolbars::MainWindowOptions options;
#ifdef KOLBARS_DATABASE_MENU
    options.showDatabaseMenu = true;
#endif
    kolbars::MainWindow window(options);
    window.show();
    return app.exec();
}
