// The plate-strip program Kolbar2.
#include "kolbar2/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QApplication::setApplicationName("Kolbar2");
    QApplication::setOrganizationName("Mervane");
    kolbar2::MainWindow window;
    window.show();
    return app.exec();
}
