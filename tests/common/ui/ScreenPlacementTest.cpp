// Every secondary window opens inside the available area of its main
// window's screen: at 1600 x 1000, with the main window pushed against the
// bottom right corner, the batch windows, the chart and More Results, the
// capacity-curve window and the help window lie wholly on the screen.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/ScreenPlacement.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/GraphicsWindows.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace {

constexpr QSize kScreen(1600, 1000);

QRect Area() { return QGuiApplication::primaryScreen()->availableGeometry(); }

// The main window as far to the bottom right as the screen allows, and
// shown, so that a window centred over it would hang off the screen.
void PushToCorner(QWidget* window) {
    QVERIFY(windowtest::ShowActive(window));
    window->move(Area().right() - window->frameGeometry().width() / 3,
                 Area().bottom() - window->frameGeometry().height() / 3);
    QApplication::processEvents();
}

// The top-level window of `object name` or `title` that is now shown, other than `main`.
QWidget* Shown(const QWidget* main, const QString& objectName = QString()) {
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (w == main || !w->isVisible()) continue;
        if (objectName.isEmpty() || w->objectName() == objectName) return w;
    }
    return nullptr;
}

QString Where(const char* what, const QRect& frame) {
    return QString("%1 at %2,%3 %4x%5").arg(what).arg(frame.x()).arg(frame.y()).arg(frame.width()).arg(frame.height());
}

// `window` is shown wholly inside the available area; a window with no place
// of its own (`overOwner`) stands as close to its owner's centre as that
// allows, so with the owner in the corner it touches the right and bottom
// edges. Hidden, pushed off the screen and shown again, it comes back.
void VerifyOnScreen(QWidget* window, const char* what, bool overOwner = true) {
    QVERIFY2(window, what);
    QVERIFY2(window->isVisible(), what);
    QRect frame = window->frameGeometry();
    QVERIFY2(Area().contains(frame), qPrintable(Where(what, frame)));
    if (overOwner) {
        QVERIFY2(frame.right() == Area().right() && frame.bottom() == Area().bottom(), qPrintable(Where(what, frame)));
    }
    window->hide();
    window->move(Area().right() - 40, Area().bottom() - 30);
    window->show();
    QApplication::processEvents();
    frame = window->frameGeometry();
    QVERIFY2(Area().contains(frame), qPrintable("shown again: " + Where(what, frame)));
}

}  // namespace

class ScreenPlacementTest : public QObject {
    Q_OBJECT
private slots:
    void screenIsTheOneAsked();
    void fitInsideMovesAndShrinks_data();
    void fitInsideMovesAndShrinks();
    void girderWindowsOpenOnTheScreen();
    void stiffenerWindowsOpenOnTheScreen();
    void plateBatchWindowOpensOnTheScreen();
};

void ScreenPlacementTest::screenIsTheOneAsked() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), kScreen);
}

void ScreenPlacementTest::fitInsideMovesAndShrinks_data() {
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("fitted");
    const QRect area(0, 0, 1600, 1000);
    QTest::newRow("inside stays") << QRect(100, 100, 400, 300) << QRect(100, 100, 400, 300);
    QTest::newRow("right and bottom edge") << QRect(1400, 900, 400, 300) << QRect(1200, 700, 400, 300);
    QTest::newRow("left and top edge") << QRect(-50, -20, 400, 300) << QRect(0, 0, 400, 300);
    QTest::newRow("exactly the area") << QRect(0, 0, 1600, 1000) << QRect(0, 0, 1600, 1000);
    QTest::newRow("larger than the area") << QRect(300, 200, 2000, 1200) << QRect(0, 0, 1600, 1000);
}

void ScreenPlacementTest::fitInsideMovesAndShrinks() {
    QFETCH(QRect, frame);
    QFETCH(QRect, fitted);
    QCOMPARE(common::FitInside(frame, QRect(0, 0, 1600, 1000)), fitted);
}

namespace {

// A program's main window with warnings recorded, settings in memory and the
// Database menu kept, pushed into the bottom right corner.
template <class Window, class Options>
struct CornerWindow {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    std::unique_ptr<Window> main;
    CornerWindow() {
        Options options;
        options.applicationFolder = QDir::currentPath();
        options.showDatabaseMenu = true;
        options.notifier = &notifier;
        options.settings = &settings;
        main = std::make_unique<Window>(options);
        PushToCorner(main.get());
    }
};

}  // namespace

void ScreenPlacementTest::girderWindowsOpenOnTheScreen() {
    CornerWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions> w;
    kolbarg::MainWindow& main = *w.main;
    main.findChild<QAction*>("mnudatabase")->trigger();
    VerifyOnScreen(Shown(&main, "database"), "batch window");

    main.findChild<QPushButton*>("CmdResult")->click();
    VerifyOnScreen(Shown(&main, "detailedresult"), "More Results", false);  // its own place

    // The chart belongs to an optimised z*.
    main.findChild<QCheckBox*>("z_chbox")->click();
    QApplication::processEvents();
    main.findChild<QPushButton*>("chart1")->click();
    VerifyOnScreen(Shown(&main, "chart"), "chart", false);  // its own place

    main.findChild<QAction*>("mnuhelpcont")->trigger();
    QApplication::processEvents();
    QVERIFY2(w.notifier.texts.empty(), w.notifier.texts.empty() ? "" : w.notifier.texts.front().c_str());
    VerifyOnScreen(main.findChild<common::HelpWindow*>(), "help window");
}

void ScreenPlacementTest::stiffenerWindowsOpenOnTheScreen() {
    CornerWindow<kolbars::MainWindow, kolbars::MainWindowOptions> w;
    VerifyOnScreen(w.main->ShowBatchWindow(), "batch window");
    VerifyOnScreen(w.main->ShowCapacityCurve(kolbars::CurveDiagram::Stiffener), "capacity-curve window");
    // A profile dialog stands beside the main window by its own rule, kept on
    // the screen; it is placed once, on its first showing.
    w.main->ShowStiffenerDialog();
    QApplication::processEvents();
    QWidget* dialog = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->isVisible() && qobject_cast<QDialog*>(top)) dialog = top;
    }
    QVERIFY(dialog);
    QVERIFY2(Area().contains(dialog->frameGeometry()), qPrintable(Where("profile dialog", dialog->frameGeometry())));
}

void ScreenPlacementTest::plateBatchWindowOpensOnTheScreen() {
    CornerWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions> w;
    // The program places it itself, clear of the result panel, not over its owner.
    VerifyOnScreen(w.main->OpenBatchWindow(), "batch window", false);
}

// The offscreen platform with one screen of 1600 x 1000 at 96 dots per inch.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    const QString config = dir.filePath("screens.json");
    QFile file(config);
    if (!file.open(QIODevice::WriteOnly)) return 1;
    file.write(QString(R"({"screens": [{"name": "screen-1", "x": 0, "y": 0, "width": %1, "height": %2,
                           "logicalDpi": 96, "logicalBaseDpi": 96, "dpr": 1}]})")
                   .arg(kScreen.width())
                   .arg(kScreen.height())
                   .toUtf8());
    file.close();
    // Under a real display (MERVANE_REAL_DISPLAY set, e.g. Xvfb at 1600 x 1000)
    // the test looks at the platform's own placement instead.
    if (qEnvironmentVariableIsEmpty("MERVANE_REAL_DISPLAY"))
        qputenv("QT_QPA_PLATFORM", ("offscreen:configfile=" + config).toUtf8());
    QApplication app(argc, argv);
    ScreenPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenPlacementTest.moc"
