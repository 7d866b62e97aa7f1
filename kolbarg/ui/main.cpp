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
    return app.exec();
}
