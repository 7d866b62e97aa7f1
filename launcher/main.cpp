// The launcher Mervane-Kolbar: starts the suite's calculation programs from
// the folder it lies in.
#include "common/ui/SuiteStart.h"
#include "launcher/LauncherWindow.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    common::StartSuiteProgram("Mervane-DnV");
    QApplication::setApplicationVersion("2.02");
    launcher::LauncherOptions options;
    options.programFolder = QCoreApplication::applicationDirPath();
    launcher::LauncherWindow window(options);
    window.show();
    return app.exec();
}
