// Help > Theory Manual and Help > Database File of every program where the
// manual cannot be shown: the file is not beside the program, or no program
// of the desktop opens it. The user is told so, with the file's path.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"

#include <QAction>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

// Starts the program on `folder` and triggers each of `commands`; the
// warnings shown for them.
template <class Window, class Options>
std::vector<std::string> Trigger(const QString& folder, const std::vector<const char*>& commands,
                                 const std::function<void(Options&)>& adjust = {}) {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    Options options;
    options.applicationFolder = folder;
    options.notifier = &notifier;
    options.settings = &settings;
    if (adjust) adjust(options);
    Window window(options);
    window.show();
    notifier.texts.clear();  // a folder without tables is reported at the start
    for (const char* name : commands) {
        auto* action = window.template findChild<QAction*>(name);
        if (!action || !action->isEnabled()) return {std::string("no command ") + name};
        action->trigger();
    }
    return notifier.texts;
}

std::string PathOf(const QString& folder, const char* fileName) {
    return QDir::toNativeSeparators(QDir(folder).filePath(QString("Documentation/") + fileName)).toStdString();
}

}  // namespace

class ManualCommandsTest : public QObject {
    Q_OBJECT
private slots:
    // No Documentation folder beside the program: each command, KolbarS's
    // included, stays enabled and names the file it looked for.
    void missingManualIsReportedWithItsPath() {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString f = dir.path();
        const std::vector<const char*> both = {"mnuTheory", "mnuDatabaseDoc"};
        auto missing = [&f](const char* a, const char* b = nullptr) {
            std::vector<std::string> texts{"can't find file - " + PathOf(f, a)};
            if (b) texts.push_back("can't find file - " + PathOf(f, b));
            return texts;
        };
        QCOMPARE((Trigger<kolbarg::MainWindow, kolbarg::MainWindowOptions>(f, both)),
                 missing("KolbarG Theory Manual.pdf", "KolbarG Database File.pdf"));
        QCOMPARE((Trigger<kolbars::MainWindow, kolbars::MainWindowOptions>(f, both)),
                 missing("KolbarS Theory Manual.pdf", "KolbarS Database File.pdf"));
        QCOMPARE((Trigger<kolbar1::MainWindow, kolbar1::MainWindowOptions>(f, both)),
                 missing("Kolbar1 Theory Manual.pdf", "Kolbar1 Database File.pdf"));
        QCOMPARE((Trigger<kolbar2::MainWindow, kolbar2::MainWindowOptions>(f, {"mnuTheory"})),
                 missing("Kolbar2 Theory Manual.pdf"));
    }

    // The manuals are there (built beside the programs) but the desktop has
    // no program for them: QDesktopServices::openUrl fails, as it does on
    // the offscreen platform with no handler, and the user is told so.
    void manualNoProgramOpensIsReported() {
        QVERIFY(!QDesktopServices::openUrl(
            QUrl::fromLocalFile(QDir::current().filePath("Documentation/Kolbar1 Theory Manual.pdf"))));
        const QString f = QDir::currentPath();
        const std::string says = "No program to show PDF files opened the manual - ";
        QCOMPARE((Trigger<kolbarg::MainWindow, kolbarg::MainWindowOptions>(f, {"mnuDatabaseDoc"})),
                 std::vector<std::string>{says + PathOf(f, "KolbarG Database File.pdf")});
        QCOMPARE((Trigger<kolbars::MainWindow, kolbars::MainWindowOptions>(f, {"mnuTheory"})),
                 std::vector<std::string>{says + PathOf(f, "KolbarS Theory Manual.pdf")});
        QCOMPARE((Trigger<kolbar1::MainWindow, kolbar1::MainWindowOptions>(f, {"mnuTheory"})),
                 std::vector<std::string>{says + PathOf(f, "Kolbar1 Theory Manual.pdf")});
        // Kolbar2 opens its manual through the handler its options give.
        QCOMPARE((Trigger<kolbar2::MainWindow, kolbar2::MainWindowOptions>(
                     f, {"mnuTheory"},
                     [](kolbar2::MainWindowOptions& o) { o.openManual = [](const QUrl&) { return false; }; })),
                 std::vector<std::string>{says + PathOf(f, "Kolbar2 Theory Manual.pdf")});
    }

    // The desktop's opener is there but no program for PDF files is set:
    // xdg-open exits with an error, and the user is told so in every
    // program; where it opens the manual, nothing is said.
    void openerWithoutAPdfProgramIsReported() {
        QTemporaryDir bin;
        QVERIFY(bin.isValid());
        QFile script(bin.filePath("xdg-open"));
        QVERIFY(script.open(QIODevice::WriteOnly));
        script.write(QString("#!/bin/sh\necho \"$1\" >> '%1/asked'\nexit $(cat '%1/code')\n").arg(bin.path()).toUtf8());
        script.close();
        script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        auto answer = [&bin](const char* code) {
            QFile file(bin.filePath("code"));
            QVERIFY(file.open(QIODevice::WriteOnly));
            file.write(code);
        };
        const QByteArray path = qgetenv("PATH");
        qputenv("PATH", bin.path().toUtf8() + ":" + path);
        const QString f = QDir::currentPath();
        const std::string says = "No program to show PDF files opened the manual - ";
        answer("3");  // xdg-open: "a required tool could not be found"
        QCOMPARE((Trigger<kolbarg::MainWindow, kolbarg::MainWindowOptions>(f, {"mnuTheory"})),
                 std::vector<std::string>{says + PathOf(f, "KolbarG Theory Manual.pdf")});
        QCOMPARE((Trigger<kolbars::MainWindow, kolbars::MainWindowOptions>(f, {"mnuDatabaseDoc"})),
                 std::vector<std::string>{says + PathOf(f, "KolbarS Database File.pdf")});
        QCOMPARE((Trigger<kolbar1::MainWindow, kolbar1::MainWindowOptions>(f, {"mnuTheory"})),
                 std::vector<std::string>{says + PathOf(f, "Kolbar1 Theory Manual.pdf")});
        QCOMPARE((Trigger<kolbar2::MainWindow, kolbar2::MainWindowOptions>(f, {"mnuTheory"})),
                 std::vector<std::string>{says + PathOf(f, "Kolbar2 Theory Manual.pdf")});
        answer("0");
        QCOMPARE((Trigger<kolbar2::MainWindow, kolbar2::MainWindowOptions>(f, {"mnuTheory"})),
                 std::vector<std::string>{});
        qputenv("PATH", path);
        QFile asked(bin.filePath("asked"));
        QVERIFY(asked.open(QIODevice::ReadOnly));
        QCOMPARE(asked.readAll().count('\n'), 5);
    }
};

QTEST_MAIN(ManualCommandsTest)
#include "ManualCommandsTest.moc"
