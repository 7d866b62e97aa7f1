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
};

QTEST_MAIN(ManualCommandsTest)
#include "ManualCommandsTest.moc"
