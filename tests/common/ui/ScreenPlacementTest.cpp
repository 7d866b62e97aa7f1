// Every window opens inside the available area of its screen (1600 x 1000,
// or the size MERVANE_TEST_SCREEN gives, e.g. 1280x800): each main window and
// the launcher in the middle of it, also where the window system would have
// put it lower; with the main window pushed against the bottom right corner,
// the batch windows, the chart and More Results, the capacity-curve window
// and the help window lie wholly on the screen, and a window brought to the
// front is the active one, the keyboard's.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/ScreenPlacement.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/GraphicsWindows.h"
#include "kolbars/ui/MainWindow.h"
#include "launcher/LauncherWindow.h"
#include "tests/common/ui/OffscreenScreen.h"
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

#include <cstdlib>
#include <functional>
#include <memory>

namespace {

QSize Screen() {
    const QStringList asked = qEnvironmentVariable("MERVANE_TEST_SCREEN", "1600x1000").split('x');
    return asked.size() == 2 ? QSize(asked[0].toInt(), asked[1].toInt()) : QSize(1600, 1000);
}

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
    void clearOfTheButtons();
    void explanationsLeaveTheOtherButtonsFree();
    void girderWindowsOpenOnTheScreen();
    void stiffenerWindowsOpenOnTheScreen();
    void plateBatchWindowOpensOnTheScreen();
    void mainWindowsOpenInTheMiddleOfTheArea();
    void windowOpenedAgainIsTheActiveOne();
    void batchWindowsStandClearOfTheResults();
};

void ScreenPlacementTest::screenIsTheOneAsked() {
    QCOMPARE(QGuiApplication::primaryScreen()->geometry().size(), Screen());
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

// A window placed clear of its owner's buttons: where it would stand when
// that is free, else the nearest free place, else the place that covers
// fewest. Area 1000 x 800, window 400 x 300.
void ScreenPlacementTest::clearOfTheButtons() {
    const QRect area(0, 0, 1000, 800);
    const QRect preferred(300, 250, 400, 300);
    const std::vector<QRect> none;
    QCOMPARE(common::ClearOf(preferred, none, area), QPoint(300, 250));
    QCOMPARE(common::ClearOf(QRect(800, 700, 400, 300), none, area), QPoint(600, 500));  // kept inside
    // A button at x 650..669: the window moves left just past it (the grid
    // of 8 pixels from the area's edge: 248 + 400 = 648).
    const std::vector<QRect> right{QRect(650, 400, 20, 20)};
    const QPoint left = common::ClearOf(preferred, right, area);
    QVERIFY(!QRect(left, preferred.size()).intersects(right[0]));
    QCOMPARE(left, QPoint(248, 248));
    // Buttons of 20 x 20 every 250 pixels across and down: a window 400 wide
    // and 300 high covers at least one column and one row of them; where it
    // would stand it covers two (x 500 in rows 250 and 500), the place found
    // one.
    std::vector<QRect> spread;
    for (int x = 0; x < 1000; x += 250)
        for (int y = 0; y < 800; y += 250) spread.emplace_back(x, y, 20, 20);
    const QRect found(common::ClearOf(preferred, spread, area), preferred.size());
    QCOMPARE(std::count_if(spread.begin(), spread.end(), [&](const QRect& b) { return found.intersects(b); }), 1);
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
    // The batch window stands beside the main window, clear of its results.
    VerifyOnScreen(Shown(&main, "database"), "batch window", false);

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

// With one explanation window open each other explanation button stays
// free, so that a click on it opens its own window: the windows that fit
// somewhere cover none of them (`large`: one too large for any free place).
template <class Window, class Options>
void ExpectExplanationsLeaveButtonsFree(const std::vector<std::pair<const char*, const char*>>& buttons,
                                        const char* large) {
    CornerWindow<Window, Options> w;
    w.main->move(0, 0);
    QApplication::processEvents();
    for (const auto& [name, window] : buttons) {
        w.main->template findChild<QAbstractButton*>(name)->click();
        QApplication::processEvents();
        auto* open = w.main->template findChild<QWidget*>(window);
        QVERIFY2(open && open->isVisible(), name);
        if (open->objectName() != large)
            for (const auto& [other, unused] : buttons) {
                auto* b = w.main->template findChild<QAbstractButton*>(other);
                const QRect rect(b->mapToGlobal(QPoint(0, 0)), b->size());
                QVERIFY2(!b->isVisible() || !open->frameGeometry().intersects(rect),
                         qPrintable(open->objectName() + " over " + other));
            }
        open->close();
        QApplication::processEvents();
    }
}

void ScreenPlacementTest::explanationsLeaveTheOtherButtonsFree() {
    ExpectExplanationsLeaveButtonsFree<kolbars::MainWindow, kolbars::MainWindowOptions>(
        {{"glasses2", "InfoSTRESS"}, {"glasses5", "Infomoment"}, {"picfig", "InfoKolbarS"}}, "Infomoment");
    ExpectExplanationsLeaveButtonsFree<kolbarg::MainWindow, kolbarg::MainWindowOptions>(
        {{"glasses2", "InfoSTRESS"}, {"glasses3", "InfoMETHOD"}, {"glasses4", "Infolgt"}, {"glasses5", "Infomoment"}},
        "Infomoment");
}

void ScreenPlacementTest::stiffenerWindowsOpenOnTheScreen() {
    CornerWindow<kolbars::MainWindow, kolbars::MainWindowOptions> w;
    VerifyOnScreen(w.main->ShowBatchWindow(), "batch window", false);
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
    VerifyOnScreen(w.main->ShowBatchWindow(), "batch window", false);
}

namespace {

template <class Window, class Options>
std::unique_ptr<QWidget> MainWindow(common::RecordingNotifier& notifier, common::MemorySettingsStore& settings) {
    Options options;
    options.applicationFolder = QDir::currentPath();
    options.notifier = &notifier;
    options.settings = &settings;
    return std::make_unique<Window>(options);
}

}  // namespace

// Each program's main window and the launcher open inside the available
// area (in its middle, as far as the window's size is known then); one put with its lower part off the screen (as a window
// manager put KolbarG at y = 95 of 800) comes up inside it.
void ScreenPlacementTest::mainWindowsOpenInTheMiddleOfTheArea() {
    using Make = std::function<std::unique_ptr<QWidget>(common::RecordingNotifier&, common::MemorySettingsStore&)>;
    const std::pair<const char*, Make> programs[] = {
        {"KolbarG", MainWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions>},
        {"KolbarS", MainWindow<kolbars::MainWindow, kolbars::MainWindowOptions>},
        {"Kolbar1", MainWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions>},
        {"Kolbar2", MainWindow<kolbar2::MainWindow, kolbar2::MainWindowOptions>},
        {"launcher", [](common::RecordingNotifier& notifier, common::MemorySettingsStore&) {
             launcher::LauncherOptions options;
             options.notifier = &notifier;
             return std::unique_ptr<QWidget>(std::make_unique<launcher::LauncherWindow>(options));
         }}};
    for (const auto& [name, make] : programs) {
        for (bool placedLow : {false, true}) {
            common::RecordingNotifier notifier;
            common::MemorySettingsStore settings;
            const auto window = make(notifier, settings);
            // Its lower 15 pixels off the bottom of the area.
            if (placedLow) window->move(Area().left() + 40, Area().bottom() - window->frameGeometry().height() + 16);
            QVERIFY(windowtest::ShowActive(window.get()));
            const QRect frame = window->frameGeometry();
            const QString where = QString(name) + (placedLow ? " placed low" : "") + ": " + Where("", frame);
            QVERIFY2(Area().contains(frame), qPrintable(where));
            // Opened where the program puts it: centred on the area, as far as its size was known then (the
            // plate windows grow by a few pixels once their captions are fitted).
            const QPoint off = frame.center() - Area().center();
            if (!placedLow && QString(name) != "launcher")
                QVERIFY2(std::abs(off.x()) <= 6 && std::abs(off.y()) <= 6, qPrintable(where));
            if (placedLow) windowtest::SaveScreenshot(QString("placed-%1-%2").arg(name).arg(Screen().height()));
        }
    }
}

// A secondary window left open behind its main window and asked for again
// comes to the front as the active window: the keyboard goes to it, not to
// the main window the command was given in.
void ScreenPlacementTest::windowOpenedAgainIsTheActiveOne() {
    CornerWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions> g;
    CornerWindow<kolbars::MainWindow, kolbars::MainWindowOptions> s;
    CornerWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions> p;
    const std::pair<QWidget*, std::function<QWidget*()>> commands[] = {
        {g.main.get(),
         [&] {
             g.main->findChild<QAction*>("mnudatabase")->trigger();
             return Shown(g.main.get(), "database");
         }},
        {g.main.get(),
         [&] {
             g.main->findChild<QPushButton*>("CmdResult")->click();
             return Shown(g.main.get(), "detailedresult");
         }},
        {s.main.get(), [&] { return static_cast<QWidget*>(s.main->ShowBatchWindow()); }},
        {p.main.get(), [&] { return static_cast<QWidget*>(p.main->ShowBatchWindow()); }},
    };
    for (const auto& [main, open] : commands) {
        QWidget* window = open();
        QVERIFY(window && QTest::qWaitForWindowActive(window));
        // The keyboard's window itself (a main window counts as active while
        // one of its own windows has the keyboard).
        main->activateWindow();
        QTRY_COMPARE(QGuiApplication::focusWindow(), main->windowHandle());
        QCOMPARE(open(), window);
        QTRY_COMPARE(QGuiApplication::focusWindow(), window->windowHandle());
        window->close();
    }
}

// Each program's batch window, opened from its main window where that opens
// (in the middle of the area), stands inside the area and covers nothing of
// the results the row chosen shows (the result list, Kolbar1's result panel).
void ScreenPlacementTest::batchWindowsStandClearOfTheResults() {
    using Open = std::function<QWidget*(QWidget&)>;
    const struct {
        const char* name;
        std::function<std::unique_ptr<QWidget>(common::RecordingNotifier&, common::MemorySettingsStore&)> make;
        const char* results;
        Open open;
    } programs[] = {
        {"KolbarG", MainWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions>, "ListView1",
         [](QWidget& main) {
             main.findChild<QAction*>("mnudatabase")->trigger();
             return Shown(&main, "database");
         }},
        {"KolbarS", MainWindow<kolbars::MainWindow, kolbars::MainWindowOptions>, "ListView1",
         [](QWidget& main) {
             return static_cast<QWidget*>(static_cast<kolbars::MainWindow&>(main).ShowBatchWindow());
         }},
        {"Kolbar1", MainWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions>, "pic3",
         [](QWidget& main) {
             return static_cast<QWidget*>(static_cast<kolbar1::MainWindow&>(main).ShowBatchWindow());
         }},
    };
    for (const auto& p : programs) {
        common::RecordingNotifier notifier;
        common::MemorySettingsStore settings;
        const auto main = p.make(notifier, settings);
        QVERIFY(windowtest::ShowActive(main.get()));
        QTest::qWait(100);  // placed, and framed where a window manager frames it
        QWidget* batch = p.open(*main);
        QVERIFY2(batch && QTest::qWaitForWindowActive(batch), p.name);
        QTest::qWait(100);
        const QWidget* results = main->findChild<QWidget*>(p.results);
        QVERIFY2(results, p.results);
        const QRect clear(results->mapToGlobal(QPoint(0, 0)), results->size());
        const QRect frame = batch->frameGeometry();
        const QString where =
            QString("%1: %2 beside %3, results at %4,%5 %6x%7")
                .arg(p.name, Where("batch window", frame), Where("main window", main->frameGeometry()))
                .arg(clear.x())
                .arg(clear.y())
                .arg(clear.width())
                .arg(clear.height());
        QVERIFY2(Area().contains(frame), qPrintable(where));
        QVERIFY2(!frame.intersects(clear), qPrintable(where));
        windowtest::SaveScreenshot(QString("batch-%1-%2").arg(p.name).arg(Screen().height()));
        batch->close();
    }
}

// The offscreen platform with one screen of 1600 x 1000 (or as asked) at 96 dots per inch.
int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!windowtest::UseOffscreenScreen(dir, Screen())) return 1;
    QApplication app(argc, argv);
    ScreenPlacementTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "ScreenPlacementTest.moc"
