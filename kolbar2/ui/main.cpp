// The plate-strip program Kolbar2.
#include "common/ui/SuiteStart.h"
#include "kolbar2/ui/MainWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::StartSuiteProgram("Kolbar2");
    // Built only after the QApplication, which Qt widgets require.
    kolbar2::MainWindow window;
    window.show();
    // The event loop's exit code becomes the program's exit status.
    return app.exec();
}
