// The plate-field program Kolbar1.
#include "common/ui/SuiteStart.h"
#include "kolbar1/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::StartSuiteProgram("Kolbar1");
    kolbar1::MainWindowOptions options;
#ifdef KOLBAR1_DATABASE_MENU
    options.showDatabaseMenu = true;
#endif
    kolbar1::MainWindow window(options);
    window.show();
    return app.exec();
}
