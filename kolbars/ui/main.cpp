// The stiffener program KolbarS.
#include "kolbars/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("KolbarS");
    QApplication::setOrganizationName("Mervane");
    kolbars::MainWindowOptions options;
#ifdef KOLBARS_DATABASE_MENU
    options.showDatabaseMenu = true;
#endif
    kolbars::MainWindow window(options);
    window.show();
    return app.exec();
}
