// The plate-field program Kolbar1.
#include "kolbar1/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kolbar1");
    QApplication::setOrganizationName("Mervane");
    kolbar1::MainWindowOptions options;
#ifdef KOLBAR1_DATABASE_MENU
    options.showDatabaseMenu = true;
#endif
    kolbar1::MainWindow window(options);
    window.show();
    return app.exec();
}
