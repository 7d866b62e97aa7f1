// Kolbar1's main window and batch window, driven as a user would: type into
// a box, leave it, read the result panel's data; the file dialogs are
// answered by the test.
#include "tests/common/ToolBesideTables.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/ui/PlateWindowParts.h"
#include "common/ui/TwipsLayout.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/TypedValueCommandChecks.h"
#include "tests/common/ui/UnsavedWorkChecks.h"
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/core/RecordingSurface.h"
#include "common/core/TextFile.h"
#include "common/ui/FileChooser.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PrintCommand.h"
#include "common/ui/RecentFileMenu.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDesktopServices>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QSignalSpy>
#include <QTabWidget>
#include <QTextBrowser>
#include <QUrl>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QStandardPaths>
#include <QScreen>
#include <QTemporaryDir>
#include <QMenuBar>
#include <QTest>

#include <algorithm>
#include <memory>

using kolbar1::MainWindow;

namespace {

// Catches the documents handed to the desktop.
class UrlCatcher : public QObject {
    Q_OBJECT
public slots:
    void open(const QUrl& url) { urls.push_back(url); }

public:
    std::vector<QUrl> urls;
};

struct Fixture {
    common::RecordingNotifier notifier;
    common::ScriptedFileChooser files;
    common::MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(bool databaseMenu = false, const QString& folder = QDir::currentPath()) {
        kolbar1::MainWindowOptions options;
        // The tests run in the build's program folder, where the material
        // table lies beside the programs.
        options.applicationFolder = folder;
        options.notifier = &notifier;
        options.fileChooser = &files;
        options.settings = &settings;
        options.showDatabaseMenu = databaseMenu;
        window = std::make_unique<MainWindow>(options);
    }
    bool Start() { return windowtest::ShowActive(window.get()); }
    QLineEdit* Box(const char* name) { return window->findChild<QLineEdit*>(name); }
    kolbar1::Plate1State& State() { return window->State(); }
    // Focus into the box, type over its text, then leave it for `next`.
    void Type(const char* name, const QString& text, const char* next = "iproj") {
        QLineEdit* box = name == std::string("iproj") ? window->findChild<QLineEdit*>("iproj") : Box(name);
        QLineEdit* to = next == std::string("iproj") ? window->findChild<QLineEdit*>("iproj") : Box(next);
        windowtest::TypeAndLeave(box, text, to);
    }
    std::vector<std::string> Warnings() { return windowtest::TakeWarnings(notifier); }
    void Answer(const QString& path, int filter = 1) { files.Answer(path, filter); }
};

QString ReadText(const QString& path) {
    const auto bytes = common::ReadFileBytes(path.toStdString());
    return bytes ? QString::fromStdString(*bytes) : QString();
}

void WriteText(const QString& path, const std::string& text) {
    QVERIFY(common::SaveFileAtomic(path.toStdString(), text));
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void changedCaseIsNeverSetAsideWithoutAsking();
    void commandsActOnTheValueStillBeingTyped();
    void startShowsTheNewProjectAndTheDefaultCase();
    void startWithoutAnActivationShowsTheWholeWindow();
    void startActivatedBeforeItsFrameIsKnown();
    void leavingABoxRechecksTheCase();
    void rangeRulesKeepTheValueWithoutRecheck();
    void failedCheckShowsNoResults();
    void bucklingCheckBoxOfAStockyPlate();
    void saveOpenAndSaveAsRoundTrip();
    void openedLayoutFollowsTheFileNotTheFilter();
    void refusedFilesNameTheFileTheLineAndTheReason();
    void batchWindowLoadsRowsAndWritesResults();
    void aBatchRowsAccentedLetterIsSavedWhole();
    void typedPlateNameInTheBatchList();
    void databaseMenuOnlyInTheBatchVariant();
    void reportPageOnAPdfPage();
    void helpManualsAndAbout();
    void commaLocaleRejectsText();
    void enterArrowsAndMaterialChoice();
    void missingMaterialTableIsReported();
    void batchFileStartingWithAComment();
    void recentFileEntriesOpenAndMove();
    void layoutOfTheFrames();
    void pressureFromEitherFace();
    void correctedBreadthStaysGreen();
    void correctedBreadthGreenStaysWithItsCase();
    void boxesLookAsTheyWork();
    void eachInputBoxIsTheOneBoxOfItsName();
};

// The default case, NV-32 at t = 10 (fyk 315), gm 1.15, SigxA = SigxB = -30:
// yield: Sigj = 30, SigRd = 315 / 1.15 = 273.9, UF = 0.1095 -> "0.11".
// buckling (ch 6.2): lambda_p = 0.525 x 100 x sqrt(315 / 210000) = 2.0333,
// Cx = (2.0333 - 0.22) / 2.0333^2 = 0.4386, SigxRd = 0.4386 x 273.9 = 120.1,
// UF = 30 / 120.1 = 0.2497 -> "0.25".
namespace {

// A window manager that does not activate the new window (focus stealing
// prevention, focus under the mouse): the window sees no activation.
struct NoActivation : QObject {
    bool eventFilter(QObject*, QEvent* event) override { return event->type() == QEvent::ActivationChange; }
};

}  // namespace

// kolbar1-db started where the window manager does not activate it: the
// window is checked and laid out whole once it is on the screen (sketch and
// result panel drawn, the output frame in the window), and Database > Open
// Database shows the batch window. The first check used to wait for an
// activation, leaving the window with its input frame only.
void MainWindowTest::startWithoutAnActivationShowsTheWholeWindow() {
    Fixture f(true);
    NoActivation windowManager;
    f.window->installEventFilter(&windowManager);
    f.window->show();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTest::qWait(300);  // framed, where a window manager frames it
    windowtest::SaveScreenshot("kolbar1-start-without-activation");
    QTRY_VERIFY(f.State().Status.Evaluated());
    QVERIFY(f.State().Results.Written && f.State().SketchCurrent);
    // Its outer size is the design size, title bar and borders included
    // where a window manager gives it them.
    QTRY_COMPARE(f.window->frameGeometry().size(), common::PlateWindowSize(common::ScreenDpi(f.window.get())));
    for (const char* name : {"fr2", "fr3", "pic2", "pic3"}) {
        const QWidget* part = f.window->findChild<QWidget*>(name);
        QVERIFY2(part && part->isVisible() && !part->geometry().isEmpty(), name);
        const QRect inWindow(part->mapTo(f.window.get(), QPoint(0, 0)), part->size());
        QVERIFY2(f.window->rect().contains(inWindow), name);
    }
    f.window->findChild<QAction*>("mnuDatabase")->trigger();
    QApplication::processEvents();
    const QWidget* batch = f.window->findChild<QWidget*>("database");
    QVERIFY(batch && batch->isVisible());
}

// A window manager that activates the new window before the program knows
// its title bar and borders (openbox, now and then): the window is sized
// again once they are known, its outer size the design size. It kept the
// frame's size added to its client area (1024 x 730 inside a frame of
// 1026 x 751), an empty strip twice as high below the output frame.
void MainWindowTest::startActivatedBeforeItsFrameIsKnown() {
    Fixture f;
    f.window->show();
    if (f.window->frameGeometry() != f.window->geometry())
        QSKIP("the platform frames the window as it shows it (offscreen): run under a window manager");
    QApplication::setActiveWindow(f.window.get());  // before the window system says more
    QVERIFY(f.window->isActiveWindow());
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_VERIFY(f.window->frameGeometry() != f.window->geometry());
    QTRY_COMPARE(f.window->frameGeometry().size(), common::PlateWindowSize(common::ScreenDpi(f.window.get())));
    QTRY_VERIFY(f.State().Status.Evaluated());
}

void MainWindowTest::startShowsTheNewProjectAndTheDefaultCase() {
    Fixture f;
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("Kolbar1: New File"));
    QVERIFY(f.notifier.texts.empty());
    const std::pair<const char*, const char*> shown[] = {
        {"igm", "1.15"},   {"iuf", "1.00"}, {"ifyk", "315"},     {"ie", "2.10E+5"},   {"ia", "2000"},
        {"ib", "1000"},    {"it", "10.0"},  {"isigx1", "-30.0"}, {"isigx2", "-30.0"}, {"isigy1", "0.0"},
        {"isigy3", "0.0"}, {"itau", "0.0"}, {"ip", "0.000"}};
    for (auto [name, text] : shown) {
        QVERIFY2(f.Box(name)->text() == text, name);
        QCOMPARE(common::BoxColour(f.Box(name)), common::kPlainColour);
    }
    QCOMPARE(f.window->MaterialList()->currentIndex(), 2);
    QCOMPARE(f.window->MaterialList()->currentText(), QString("NV-32"));
    QVERIFY(!f.Box("ifyk")->isEnabled());
    QVERIFY(f.Start());
    const kolbar1::ResultPanel& panel = f.State().Results;
    QVERIFY(panel.Written && f.State().Status.Evaluated());
    QCOMPARE(QString::fromStdString(panel.Yield.Ratio), QString("0.11"));
    QVERIFY(panel.BucklingRowShown);
    QCOMPARE(QString::fromStdString(panel.Buckling.Ratio), QString("0.25"));
    QVERIFY(!panel.LateralShown);
    QVERIFY(!f.window->BucklingBox()->isVisible());  // s/t = 100: slender
    QVERIFY(f.State().SketchCurrent);
    // Both pictures were drawn on: not a blank white image.
    for (common::PictureBox* pic : {f.window->PanelBox(), f.window->SketchBox()}) {
        const QImage image = pic->image();
        bool drawn = false;
        for (int y = 0; y < image.height() && !drawn; y += 2)
            for (int x = 0; x < image.width() && !drawn; x += 2) drawn = image.pixelColor(x, y).lightness() < 100;
        QVERIFY(drawn);
    }
}

// Leaving a box stores its value and rechecks: a comma and a point both
// work. t = 12.5: lambda_p = 0.525 x 80 x 0.03873 = 1.6267, Cx = 1.4067 /
// 2.6461 = 0.5316, SigxRd = 145.6, UF = 30 / 145.6 = 0.206 -> "0.21".
// L = 1000 = s: the square plate keeps its buckling case 6.2 (SigyA = 0).
void MainWindowTest::leavingABoxRechecksTheCase() {
    for (const char* typed : {"12,5", "12.5"}) {
        Fixture f;
        QVERIFY(f.Start());
        f.Type("it", typed, "isigx1");
        QCOMPARE(f.State().Input.t, 12.5f);
        QCOMPARE(f.Box("it")->text(), QString("12.5"));
        QCOMPARE(f.Box("ifyk")->text(), QString("315"));
        QCOMPARE(QString::fromStdString(f.State().Results.Buckling.Ratio), QString("0.21"));
        QVERIFY(f.Warnings().empty());
    }
    Fixture f;
    QVERIFY(f.Start());
    // 600,4 in L reads 600.4 and shows "600.4" ("#00" would write 600, another
    // L); s = 1000 > L is corrected to L
    // with the warning, the box shows it on green.
    f.Type("ia", "600,4", "ip");
    QCOMPARE(f.State().Input.L, 600.4f);
    QCOMPARE(f.Box("ia")->text(), QString("600.4"));
    QCOMPARE(f.Warnings(), std::vector<std::string>{" l >= s "});
    QCOMPARE(f.State().Input.s, 600.4f);
    QCOMPARE(common::BoxColour(f.Box("ib")), 0x00FF00u);
    // A stress accepts any sign.
    f.Type("isigx1", "-300", "ip");
    QCOMPARE(f.State().Input.SigxA, -300.0f);
    QCOMPARE(f.Box("isigx1")->text(), QString("-300.0"));
    // A single shows its own digits, as a file read shows it: 1.005, which
    // "0.00" would write 1.01, another gm.
    f.Type("igm", "1.005", "iuf");
    QCOMPARE(f.Box("igm")->text(), QString("1.005"));
    // The user's own material keeps the typed fyk whatever t is.
    const int last = f.window->MaterialList()->count() - 1;
    f.window->MaterialList()->setCurrentIndex(last);
    emit f.window->MaterialList()->activated(last);
    QVERIFY(f.Box("ifyk")->isEnabled());
    f.Type("ifyk", "235.5", "ie");
    QCOMPARE(f.State().Input.fyk, std::int16_t(236));  // half to even
    f.Type("it", "30", "isigx1");
    QCOMPARE(f.State().Input.fyk, std::int16_t(236));
    QCOMPARE(f.Box("ifyk")->text(), QString("236"));
    // 40000 meets no rule of a 16-bit field: beyond the number range, not stored.
    f.Warnings();
    f.Type("ifyk", "40000", "ie");
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Number beyond the number range "});
    QCOMPARE(f.State().Input.fyk, std::int16_t(236));
}

// A value outside a box's rule: the box's message, the value stored, the
// focus back on the box, and no result on show until it is corrected.
void MainWindowTest::rangeRulesKeepTheValueWithoutRecheck() {
    struct Case {
        const char* box;
        const char* typed;
        const char* message;  // nullptr: accepted
    };
    const Case cases[] = {
        {"igm", "0.5", nullptr},
        {"igm", "2.5", nullptr},
        {"igm", "2.6", " 0.5 < gm < 2.5 "},
        {"iuf", "1.5", nullptr},
        {"iuf", "0.4", " 0.5 < UF < 1.5 "},
        {"it", "0.1", nullptr},
        {"it", "0.05", " 0.1 <= t "},
        {"ip", "0", nullptr},
        {"ip", "-0.1", nullptr},    // pressure from the other face
        {"ia", "30", " 50 <= L "},  // the rule names the box's L
        {"ib", "30", " 50 <= s "},
        {"ia", "abc", "Input string mismatch "},  // not read as its leading number or 0
        {"ie", "999", " 1000 <= E-modulus "},
        {"ie", "1e12", "Number beyond the number range "},  // meets the rule; beyond the 32-bit field
        {"it", "1e39", "Number beyond the number range "},  // beyond the single range
        {"isigx1", "1e39", "Number beyond the number range "},
    };
    for (const Case& c : cases) {
        Fixture f;
        QVERIFY(f.Start());
        const std::string ratioBefore = f.State().Results.Buckling.Ratio;
        f.Type(c.box, c.typed, "isigx2");
        const auto warnings = f.Warnings();
        if (!c.message) {
            QVERIFY2(warnings.empty(), c.typed);
            QCOMPARE(common::BoxColour(f.Box(c.box)), common::kPlainColour);
            continue;
        }
        QCOMPARE(warnings, std::vector<std::string>{c.message});
        QVERIFY2(f.Box(c.box)->hasFocus(), c.box);
        // The panel shows none of the earlier case's results: it says which
        // box holds a value that cannot be checked.
        const kolbar1::ResultPanel& panel = f.State().Results;
        QVERIFY2(!ratioBefore.empty() && !f.State().Status.Evaluated(), c.typed);
        QVERIFY2(panel.Yield.Ratio.empty() && panel.Buckling.Ratio.empty(), c.typed);
        QVERIFY2(f.State().Status.Message().find(" = ") != std::string::npos, f.State().Status.Message().c_str());
        QVERIFY(!f.State().SketchCurrent);
    }
    Fixture f;
    QVERIFY(f.Start());
    f.Type("igm", "2.6", "iuf");
    QCOMPARE(f.State().Input.gm, 2.6f);  // stored all the same
    // A number no single can hold is not stored: the field keeps its value
    // and the box keeps the text as typed.
    for (const char* box : {"it", "isigx1"}) {
        Fixture g;
        QVERIFY(g.Start());
        const kolbar1::Plate1Input before = g.State().Input;
        g.Type(box, "1e39", "isigx2");
        g.Warnings();
        QCOMPARE(g.State().Input.t, before.t);
        QCOMPARE(g.State().Input.SigxA, before.SigxA);
        QCOMPARE(g.Box(box)->text(), QString("1e39"));
        QVERIFY(!g.State().Status.Evaluated());
        QVERIFY2(g.State().Status.Message().find("1e39 is beyond the number range") != std::string::npos,
                 g.State().Status.Message().c_str());
    }
}

// A thickness that cannot be checked (0) is refused but stored. No result
// of the earlier case stays as passing: not in the panel, not after the
// window's next activation, not on the printed page.
void MainWindowTest::failedCheckShowsNoResults() {
    for (const char* typed : {"0"}) {
        Fixture f;
        QVERIFY(f.Start());
        QCOMPARE(f.State().Results.Yield.Ratio, std::string("0.11"));
        f.Type("it", typed, "isigx1");
        QCOMPARE(f.Warnings(), std::vector<std::string>{" 0.1 <= t "});
        QVERIFY(f.Box("it")->hasFocus());
        QCOMPARE(f.Box("it")->text(), QString("0"));  // as typed
        for (int pass = 0; pass < 2; ++pass) {
            const kolbar1::ResultPanel& panel = f.State().Results;
            QVERIFY(panel.Written);
            QVERIFY(!f.State().Status.Evaluated());
            QCOMPARE(f.State().Status.Message(),
                     std::string("The check could not be evaluated: t = 0.0 is refused (0.1 <= t)"));
            QVERIFY(panel.Yield.Ratio.empty());
            QVERIFY(!panel.BucklingRowShown);
            QVERIFY(!f.State().SketchCurrent);
            QVERIFY(!f.window->BucklingBox()->isVisible());
            // The printed page: the input as it stands and why there is no result.
            common::RecordingSurface page;
            kolbar1::PrintReport(f.State(), page, common::ReportStamp{"12.12.2026", 9, 5});
            const std::vector<std::string> texts = page.Texts();
            auto printed = [&texts](const std::string& t) {
                return std::find(texts.begin(), texts.end(), t) != texts.end();
            };
            QVERIFY(printed(f.State().Status.Message()));
            QVERIFY(printed("0.0"));
            for (const char* passing : {"0.11", "0.25", "STRESS CONTROL:", "BUCKLING CONTROL:"})
                QVERIFY2(!printed(passing), passing);
            f.window->Activate();  // the next return to the window rechecks nothing passing either
        }
        // Corrected, the case is checked again.
        f.Type("it", "10", "isigx1");
        QCOMPARE(f.State().Input.t, 10.0f);
        QVERIFY(f.State().Status.Evaluated());
        QCOMPARE(f.State().Results.Yield.Ratio, std::string("0.11"));
        QVERIFY(f.State().SketchCurrent);
    }
}

// The box "Perform buckling check" is the user's choice for a plate that
// may skip the check; a slender plate shows the check without touching it.
// So a stocky plate (t = 40, s/t = 25 < 42 x sqrt(235 / 315) = 36.3) shows
// the same box and page whether it was typed after the slender default,
// after New, or opened from its file.
void MainWindowTest::bucklingCheckBoxOfAStockyPlate() {
    QTemporaryDir dir;
    const QString path = dir.filePath("stocky.kbr1");
    Fixture f;
    QVERIFY(f.Start());
    QCheckBox* box = f.window->BucklingBox();
    const auto expectStocky = [&](const char* route) {
        QVERIFY2(box->isVisible(), route);
        QVERIFY2(!box->isChecked(), route);
        QCOMPARE(f.State().Input.BucklingCheck, 0.0f);
        QVERIFY2(!f.State().Results.BucklingLineShown, route);
        QVERIFY2(!f.State().Results.BucklingRowShown, route);
        QVERIFY2(!f.State().Results.NotNecessaryLine.empty(), route);
    };
    QVERIFY(f.State().Results.BucklingRowShown);  // the slender default
    f.Type("it", "40", "isigx1");
    expectStocky("typed after the slender default");
    box->click();
    QCOMPARE(f.State().Input.BucklingCheck, 1.0f);
    QVERIFY(f.State().Results.BucklingRowShown);
    QVERIFY(box->isVisible());
    box->click();
    QCOMPARE(f.State().Input.BucklingCheck, 0.0f);
    QVERIFY(!f.State().Results.BucklingRowShown);
    // Back to a slender plate: the box goes and the row is shown; stocky
    // again, the box is as the user left it.
    f.Type("it", "10", "isigx1");
    QVERIFY(!box->isVisible());
    QVERIFY(f.State().Results.BucklingRowShown);
    f.Type("it", "40", "isigx1");
    expectStocky("slender, then stocky again");
    f.Answer(path);
    f.window->SaveCase();
    f.Answer(path);
    f.window->OpenCase();
    QVERIFY(f.Warnings().empty());
    expectStocky("opened from its file");
    f.window->NewCase();
    QVERIFY(f.State().Results.BucklingRowShown);
    f.Type("it", "40", "isigx1");
    expectStocky("typed after New");
    windowtest::SaveScreenshot("kolbar1-stocky-plate-after-new");
}

// Save (a new case asks for a name), Open and Save As with a temporary folder.
void MainWindowTest::saveOpenAndSaveAsRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath("deck.kbr1");
    const QString second = dir.filePath("bottom.kbr1");
    Fixture f;
    QVERIFY(f.Start());
    f.Type("iproj", "Deck 3, \"aft\"", "iident");
    f.Type("ia", "2400", "ip");
    f.Answer(first);
    f.window->SaveCase();
    QCOMPARE(f.files.saved.size(), std::size_t(1));
    QVERIFY(f.files.saved[0].confirmOverwrite);
    const QStringList lines = ReadText(first).split("\r\n");
    QCOMPARE(lines.value(0), QString("220"));
    QCOMPARE(lines.value(1), QString("Deck 3, \"aft\""));
    QCOMPARE(lines.value(2), QString("Test"));
    QCOMPARE(lines.value(8), QString("2400"));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar1: " + first);
    QCOMPARE(f.window->CurrentFolder(), dir.path());
    QCOMPARE(f.settings.Get("RecentFile1"), first.toStdString());

    // Change the case, then open the file again: its values come back.
    f.Type("ia", "3000", "ip");
    f.Type("iproj", "Other", "iident");
    f.Answer(first);
    f.window->OpenCase();
    QCOMPARE(f.State().Input.L, 2400.0f);
    QCOMPARE(f.State().Input.Project, std::string("Deck 3, \"aft\""));
    QCOMPARE(f.Box("ia")->text(), QString("2400"));
    QCOMPARE(f.files.opened.back().folder, dir.path());
    QCOMPARE(f.files.opened.back().filters.size(), 3);

    // Save As under another name: the list gets it on top.
    f.Answer(second);
    f.window->SaveCaseAs();
    QVERIFY(QFileInfo::exists(second));
    QCOMPARE(f.State().Input.FileName, second.toStdString());
    QCOMPARE(f.settings.Get("RecentFile1"), second.toStdString());
    QCOMPARE(f.settings.Get("RecentFile2"), first.toStdString());
    // A cancelled dialog changes nothing.
    f.window->OpenCase();
    QCOMPARE(f.State().Input.FileName, second.toStdString());
    // A missing file: the message, and the case as it was.
    f.Answer(dir.filePath("gone.kbr1"));
    f.window->OpenCase();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"can't find file - " + dir.filePath("gone.kbr1").toStdString()});
    QCOMPARE(f.State().Input.FileName, second.toStdString());
    // New shows the new case's caption and asks for a name at the next Save.
    f.window->NewCase();
    QCOMPARE(f.State().Input.L, 2000.0f);
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("Kolbar1: New File"));
    f.window->SaveCase();  // cancelled
    QCOMPARE(f.files.saved.size(), std::size_t(3));
}

// A file that cannot be taken is refused with the file, the line and the
// reason, the case as it was: a value line holding two values ("1,5" typed
// for 15) or none, a folder, a file larger than a case file can be; a UTF-8
// byte-order mark is no part of the project name; a batch file's refusal
// names the file too.
void MainWindowTest::refusedFilesNameTheFileTheLineAndTheReason() {
    QTemporaryDir dir;
    const std::string good =
        "220\r\nDeck 3\r\nField A\r\n2\r\n315\r\n210000\r\n1.15\r\n0.9\r\n2000\r\n800\r\n12\r\n"
        "-100\r\n-60.5\r\n-20\r\n5\r\n15\r\n0.05\r\n";
    Fixture f;
    QVERIFY(f.Start());
    const QString bom = dir.filePath("bom.kbr1");
    WriteText(bom, "\xEF\xBB\xBF" + good);
    f.Answer(bom);
    f.window->OpenCase();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.State().Input.Project, std::string("Deck 3"));
    QCOMPARE(f.State().Input.p, 0.05f);

    // A file names its grade by its place in the table: a stored yield that
    // the table's grade does not give (NV-32 gives 315 MPa up to 50 mm) is
    // said once, and the case is checked with the table's.
    std::string moved = good;
    moved.replace(moved.find("\r\n2\r\n315\r\n"), 10, "\r\n2\r\n235\r\n");
    const QString movedPath = dir.filePath("moved.kbr1");
    WriteText(movedPath, moved);
    f.Answer(movedPath);
    f.window->OpenCase();
    QCOMPARE(f.Warnings(),
             std::vector<std::string>{
                 "The material table gives other yield stresses than the file holds: the grade \"NV-32\" gives fyk = "
                 "315 MPa where the file holds 235 MPa. The file names its grades by their places in the table, and "
                 "the table may have changed since the file was saved; the case is checked with the table's values."});
    QCOMPARE(f.State().Input.fyk, std::int16_t{315});
    QCOMPARE(f.Box("ifyk")->text(), QString("315"));
    f.Answer(bom);
    f.window->OpenCase();
    QVERIFY(f.Warnings().empty());

    struct Case {
        const char* name;
        std::string bytes;
        std::string reason;
    };
    std::string twoValues = good, noValue = good;
    twoValues.replace(twoValues.find("\r\n5\r\n15\r\n"), 10, "\r\n5\r\n1,5\r\n");
    noValue.replace(noValue.find("\r\n-20\r\n"), 7, "\r\n\r\n");
    const Case cases[] = {
        {"two.kbr1", twoValues, "line 16 (Tau): \"1,5\" holds more than one value"},
        {"none.kbr1", noValue, "line 14 (SigyA): \"\" is not a number"},
        {"short.kbr1", good.substr(0, good.find("12\r\n")), "the file ends at line 10, before t"},
    };
    for (const Case& c : cases) {
        const QString path = dir.filePath(c.name);
        WriteText(path, c.bytes);
        f.Answer(path);
        f.window->OpenCase();
        // The message ends with the format the file was read in, and why that one.
        QCOMPARE(f.Warnings(),
                 std::vector<std::string>{"Input file not compatible with this version - " + path.toStdString() + "\n" +
                                          c.reason +
                                          "\nIt was read as Kolbar1 case (*.kbr1), the format its extension names."});
        QCOMPARE(f.State().Input.FileName, bom.toStdString());
        QCOMPARE(f.State().Input.p, 0.05f);
    }
    // A folder, and a file larger than a case file can be: what is wrong,
    // not "can't find file"; the message quotes none of the file.
    f.Answer(dir.path());
    f.window->OpenCase();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"can't read file - " + dir.path().toStdString() +
                                                    "\nit is a folder, not a file"});
    const QString huge = dir.filePath("huge.kbr1");
    WriteText(huge, "220\r\n" + std::string(2u << 20, 'x') + "\r\n");
    f.Answer(huge);
    f.window->OpenCase();
    const auto tooLarge = f.Warnings();
    QCOMPARE(tooLarge.size(), std::size_t(1));
    QVERIFY(tooLarge[0].rfind("can't read file - " + huge.toStdString() + "\nthe file holds 2097159 bytes", 0) == 0);
    QVERIFY(tooLarge[0].size() < 300);
    QCOMPARE(f.State().Input.FileName, bom.toStdString());

    // The batch window: a byte-order mark is no part of the first project;
    // a refused batch file is named with its line.
    Fixture g(true);
    QVERIFY(g.Start());
    kolbar1::BatchWindow* w = g.window->ShowBatchWindow();
    const QString batch = dir.filePath("bom.orva1i");
    WriteText(batch,
              "\xEF\xBB\xBF"
              "Deck\tRow1\t1\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\nEnd\r\n");
    g.Answer(batch);
    w->OpenBatchFile();
    QVERIFY(g.Warnings().empty());
    QCOMPARE(g.State().Input.Project, std::string("Deck"));
    const QString shortRow = dir.filePath("short.orva1i");
    WriteText(shortRow, "Deck\tRow1\t1\t355\r\nEnd\r\n");
    g.Answer(shortRow);
    w->OpenBatchFile();
    QCOMPARE(g.Warnings(), std::vector<std::string>{"Database file not read - " + shortRow.toStdString() +
                                                    "\nline 1: fewer than 15 fields"});
}

// A ".kbr1" chosen under the ".op1" entry is still read as what it is and
// saved over as itself; an ".op1" file is read in its layout (gm 1.0) and a
// plain Save writes a ".kbr1" beside it, leaving the old file whole.
void MainWindowTest::openedLayoutFollowsTheFileNotTheFilter() {
    QTemporaryDir dir;
    const QString current = dir.filePath("plate.kbr1");
    WriteText(
        current,
        "220\r\nP\r\nI\r\n2\r\n315\r\n210000\r\n1.15\r\n1\r\n3000\r\n800\r\n12\r\n-50\r\n-50\r\n0\r\n0\r\n0\r\n0\r\n");
    Fixture f;
    QVERIFY(f.Start());
    f.Answer(current, 2);
    f.window->OpenCase();
    QCOMPARE(f.State().Input.L, 3000.0f);
    QCOMPARE(f.State().Input.t, 12.0f);
    f.window->SaveCase();
    QVERIFY(ReadText(current).startsWith("220\r\nP\r\nI\r\n2\r\n"));

    const QString old = dir.filePath("case.op1");
    const std::string oldBytes =
        "Deck 3,Field A\r\n2\r\n315\r\n210000\r\n0.9\r\nx\r\n2500\r\n700\r\n11\r\n-20\r\n-20\r\n0\r\n0\r\n0\r\n0\r\n";
    WriteText(old, oldBytes);
    f.Answer(old, 2);
    f.window->OpenCase();
    QCOMPARE(f.State().Input.Project, std::string("Deck 3"));
    QCOMPARE(f.State().Input.Identification, std::string("Field A"));
    QCOMPARE(f.State().Input.gm, 1.0f);
    QCOMPARE(f.State().Input.UF, 0.9f);
    QCOMPARE(f.settings.Get("RecentFile1"), current.toStdString());  // older files never listed
    f.window->SaveCase();
    QCOMPARE(ReadText(old).toStdString(), oldBytes);
    QVERIFY(QFileInfo::exists(dir.filePath("case.kbr1")));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar1: " + dir.filePath("case.kbr1"));
}

// The list's text can be typed: Enter on a listed name loads that plate,
// any other text says why nothing is loaded; the list never grows.
void MainWindowTest::typedPlateNameInTheBatchList() {
    QTemporaryDir dir;
    const QString batch = dir.filePath("typed.orva1i");
    WriteText(batch,
              "Deck\tRow1\t1.0\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n"
              "Deck\tRow2\t1.0\t235\t210000\t1.15\t2500\t800\t12\t-40\t-40\t0\t0\t0\t0\r\n"
              "End\r\n");
    Fixture f(true);
    QVERIFY(f.Start());
    kolbar1::BatchWindow* w = f.window->ShowBatchWindow();
    f.Answer(batch);
    w->OpenBatchFile();
    QCOMPARE(f.State().Input.Identification, std::string("Row1"));
    f.Warnings();
    QLineEdit* text = w->RowList()->lineEdit();
    QVERIFY(text);
    auto enter = [&](const QString& typed) {
        text->setFocus();
        text->selectAll();
        QTest::keyClicks(text, typed);
        QTest::keyClick(text, Qt::Key_Return);
    };
    enter("Row2");
    QCOMPARE(w->RowList()->count(), 2);
    QCOMPARE(f.State().Input.Identification, std::string("Row2"));
    QCOMPARE(f.Box("ib")->text(), QString("800"));
    QVERIFY(f.Warnings().empty());
    enter("Row9");
    QCOMPARE(w->RowList()->count(), 2);
    QCOMPARE(f.Warnings(), std::vector<std::string>{"No plate \"Row9\" in the database file"});
    QCOMPARE(f.State().Input.Identification, std::string("Row2"));
    QCOMPARE(text->text(), QString("Row2"));
    // The menu bar spans the window.
    QCOMPARE(w->findChild<QMenuBar*>()->width(), w->width());
}

// A UTF-8 batch row whose Identification has its accent as a character of
// its own ("e" and U+0301): its results keep it as written, and the case
// the row gives is saved with the accented letter, without a question.
void MainWindowTest::aBatchRowsAccentedLetterIsSavedWhole() {
    QTemporaryDir dir;
    const QString batch = dir.filePath("accents.orva1i");
    WriteText(batch, "Deck\tRene\xCC\x81\t1.0\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\nEnd\r\n");
    Fixture f(true);
    QVERIFY(f.Start());
    kolbar1::BatchWindow* w = f.window->ShowBatchWindow();
    QVERIFY(w);
    f.Answer(batch);
    w->OpenBatchFile();
    QCOMPARE(w->RowList()->count(), 1);
    w->SaveResults();
    QVERIFY(ReadText(dir.filePath("accents.orva1o")).contains("\tRene\xCC\x81\t"));
    const QString path = dir.filePath("row.kbr1");
    f.Answer(path);
    f.window->SaveCase();
    QVERIFY(f.notifier.questions.empty());
    const QByteArray saved = windowtest::FileBytes(path);
    QVERIFY(saved.contains("Ren\xE9"));
    QVERIFY(!saved.contains("Rene"));
}

// Two data rows, a comment between them and an End line in lower case.
void MainWindowTest::batchWindowLoadsRowsAndWritesResults() {
    QTemporaryDir dir;
    const QString batch = dir.filePath("results.orva1i");
    WriteText(batch,
              "Deck\tRow1\t1.0\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n"
              "% a comment\r\n"
              "Deck\tRow2\t1,0\t235\t210000\t1.15\t2500\t800\t12,5\t-40\t-40\t0\t0\t0\t0.1\r\n"
              "end\r\n");
    Fixture f(true);
    QVERIFY(f.Start());
    kolbar1::BatchWindow* w = f.window->ShowBatchWindow();
    QVERIFY(w);
    QVERIFY(!w->RowList()->isEnabled());
    f.Answer(batch);
    w->OpenBatchFile();
    // The comment line is no entry: it is no case.
    QCOMPARE(w->RowList()->count(), 2);
    QCOMPARE(w->RowList()->itemText(0), QString("Row1"));
    QCOMPARE(w->RowList()->itemText(1), QString("Row2"));
    QVERIFY(w->RowList()->isEnabled());
    QCOMPARE(w->InputFileLabel()->text(), batch);
    // The first row is in the main window, with the user's own material.
    QCOMPARE(f.Box("ifyk")->text(), QString("355"));
    QVERIFY(f.Box("ifyk")->isEnabled());
    QCOMPARE(f.window->findChild<QLineEdit*>("iident")->text(), QString("Row1"));
    QVERIFY(f.State().Status.Evaluated());
    // A comment row does nothing, and the list still names the row shown; a
    // data row loads.
    w->ChooseRow(1);
    QCOMPARE(f.State().Input.Identification, std::string("Row1"));
    QCOMPARE(w->RowList()->currentText(), QString("Row1"));
    w->ChooseRow(2);
    QCOMPARE(f.Box("ib")->text(), QString("800"));
    QCOMPARE(f.Box("it")->text(), QString("12.5"));
    QCOMPARE(f.Box("ip")->text(), QString("0.100"));
    QVERIFY(f.State().Results.LateralShown);

    w->SaveResults();
    const QString out = dir.filePath("results.orva1o");
    QCOMPARE(w->OutputFileLabel()->text(), out);
    const QStringList lines = ReadText(out).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 4);
    QVERIFY(lines[0].startsWith("Project:\tIdentification:\t"));
    QCOMPARE(lines[1].split('\t').value(1), QString("Row1"));
    QCOMPARE(lines[1].split('\t').value(3), QString("355."));
    QCOMPARE(lines[1].split('\t').value(4), QString("2.10E+5"));
    QCOMPARE(lines[2], QString("% a comment"));
    QCOMPARE(lines[3].split('\t').value(1), QString("Row2"));
    // The main window still shows the row chosen (here the last); Save still
    // goes to its own file.
    QCOMPARE(f.window->findChild<QLineEdit*>("iident")->text(), QString("Row2"));
    QCOMPARE(f.State().Input.FileName, std::string("New File"));
    // A missing batch file: the message, the list as it was.
    f.Answer(dir.filePath("none.orva1i"));
    w->OpenBatchFile();
    QCOMPARE(f.Warnings().back(), "can't find file - " + dir.filePath("none.orva1i").toStdString());
    QCOMPARE(w->RowList()->count(), 2);
    // A row with a number beyond the number range is listed; choosing it
    // says why it cannot be loaded, and the case kept (the row before) is
    // checked again and shown whole.
    const QString ranges = dir.filePath("ranges.orva1i");
    WriteText(ranges,
              "Deck\tGood\t1.0\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n"
              "Deck\tHuge L\t1.0\t355\t210000\t1.15\t1e40\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n"
              "End\r\n");
    f.Warnings();
    f.Answer(ranges);
    w->OpenBatchFile();
    QCOMPARE(w->RowList()->count(), 2);
    // "Output file:" names no results file of the batch before.
    QCOMPARE(w->OutputFileLabel()->text().trimmed(), QString());
    QVERIFY(f.State().Status.Evaluated());
    const std::string yield = f.State().Results.Yield.Ratio;
    QVERIFY(!yield.empty());
    w->ChooseRow(1);
    QCOMPARE(f.Warnings(),
             std::vector<std::string>{"Database row 2 could not be loaded: L = 1e40 is beyond the number range"});
    QVERIFY(f.State().Status.Evaluated());
    QCOMPARE(f.State().Results.Yield.Ratio, yield);
    w->SaveResults();
    const QStringList rangeLines = ReadText(dir.filePath("ranges.orva1o")).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(rangeLines.size(), 3);
    QCOMPARE(rangeLines[2].split('\t').mid(15),
             (QStringList{"n/a", "n/a", "n/a", " NOK", "L = 1e40 is beyond the number range"}));
    // Closing the main window closes the batch window with it.
    f.window->close();
    QVERIFY(!w->isVisible());
}

void MainWindowTest::databaseMenuOnlyInTheBatchVariant() {
    {
        Fixture f;
        QVERIFY(f.Start());
        QVERIFY(!f.window->DatabaseMenu()->isVisible());
    }
    Fixture f(true);
    QVERIFY(f.Start());
    QVERIFY(f.window->DatabaseMenu()->isVisible());
}

// The report page drawn by the real painter back end into a PDF file: the
// page comes out, with the title, the blocks and the results as text.
void MainWindowTest::reportPageOnAPdfPage() {
    QTemporaryDir dir;
    Fixture f;
    QVERIFY(f.Start());
    f.Type("ip", "0.05", "iproj");
    const QString pdf = dir.filePath("report.pdf");
    const common::ReportStamp now{"12.12.2026", 9, 5};
    const pagetest::PrintedPage printed = pagetest::PrintInspected(
        pdf, [&](common::DrawingSurface& page) { kolbar1::PrintReport(f.State(), page, now); });
    QVERIFY2(!printed.failed, qPrintable(printed.error));
    const QStringList outside = pagetest::OutsideTheFrame(printed);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    QVERIFY(QFileInfo(pdf).size() > 1000);
    // Below the title block the body is in 10-point type and its rules and
    // the sketch's frame are 4 printer dots wide (the title block's 6); the
    // frame is 100 units of the sketch space wide on the paper.
    const pagetest::Mark heading = printed.Text("Material/Safety Format:");
    QCOMPARE(heading.op.State.FontSize, 10.0);
    QCOMPARE(printed.Text("Allowable Usage Factor:").op.State.FontSize, 10.0);
    pagetest::Mark frame;  // the widest box below the title block
    for (const pagetest::Mark& m : printed.Of(common::DrawOp::Kind::Box))
        if (m.paper.top() > heading.paper.top() && m.paper.width() > frame.paper.width()) frame = m;
    QCOMPARE(frame.op.State.DrawWidth, std::int16_t(4));
    QVERIFY2(std::abs(frame.paper.width() - printed.widthTwips * 100 / common::ReportGrid::kSketchWidthMm) < 0.5,
             qPrintable(QString::number(frame.paper.width())));
    int rules = 0;
    for (const pagetest::Mark& m : printed.Of(common::DrawOp::Kind::Line)) {
        if (m.paper.top() <= heading.paper.top() || m.paper.width() < printed.widthTwips / 2) continue;
        QCOMPARE(m.op.State.DrawWidth, std::int16_t(4));
        ++rules;
    }
    QVERIFY(rules >= 2);
    if (const QString out = QStandardPaths::findExecutable("pdftotext"); !out.isEmpty()) {
        QProcess text;
        text.start(out, {"-layout", pdf, "-"});
        QVERIFY(text.waitForFinished(20000));
        const QString page = QString::fromUtf8(text.readAllStandardOutput());
        // The spaced title comes out of the text layer as one word.
        QVERIFY(QString(page).remove(' ').contains("KOLBAR1"));
        for (const char* expected :
             {"Material/Safety Format:", "Geometry/Loading:", "STRESS CONTROL:", "BUCKLING CONTROL:",
              "LATERAL CONTROL:", "Time: 9:05", "File: new file", "0.050", "L (L>=s)"})
            QVERIFY2(page.contains(expected), expected);
    }
    // The next screen recheck sets the sketch offset of the screen again.
    f.window->Activate();
    QCOMPARE(f.State().SketchOffset, std::int16_t(0));
}

void MainWindowTest::helpManualsAndAbout() {
    Fixture f;
    QVERIFY(f.Start());
    // The Help menu: its items, their captions and their order.
    auto* menu = f.window->findChild<QMenu*>("mnuhelp");
    QVERIFY(menu);
    QCOMPARE(menu->title(), QString("&Help"));
    QStringList items;
    for (const QAction* item : menu->actions()) items << item->objectName() + " " + item->text();
    QCOMPARE(items,
             QStringList({"mnuhelpcont &Contents", "mnuhelpsearch &Search for Help On ...", "mnuTheory Theory Manual",
                          "mnuDatabaseDoc Database File", "line ", "mnuabout &About Kolbar1"}));
    f.window->findChild<QAction*>("mnuhelpcont")->trigger();
    QVERIFY(f.notifier.texts.empty());
    auto* help = f.window->findChild<common::HelpWindow*>("help");
    QVERIFY(help && help->Ready() && help->isVisible());
    QTRY_VERIFY(help->Page()->toPlainText().contains("Kolbar1: plate field check"));
    f.window->findChild<QAction*>("mnuhelpsearch")->trigger();
    QCOMPARE(help->Tabs()->currentIndex(), 1);
    // The full-text search finds the batch page by a word only it holds.
    QHelpSearchEngine* search = help->Engine()->searchEngine();
    QTRY_VERIFY_WITH_TIMEOUT(help->Indexed(), 20000);
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    search->search("comment");
    QVERIFY(searched.wait(20000));
    QCOMPARE(search->searchResultCount(), 1);
    QCOMPARE(search->searchResults(0, 1).first().url().fileName(), QString("batch.html"));

    UrlCatcher catcher;
    QDesktopServices::setUrlHandler("file", &catcher, "open");
    f.window->findChild<QAction*>("mnuTheory")->trigger();
    f.window->findChild<QAction*>("mnuDatabaseDoc")->trigger();
    QDesktopServices::unsetUrlHandler("file");
    QCOMPARE(catcher.urls.size(), std::size_t(2));
    const QDir docs(QDir::current().filePath("Documentation"));
    QCOMPARE(catcher.urls[0].toLocalFile(), docs.filePath("Kolbar1 Theory Manual.pdf"));
    QCOMPARE(catcher.urls[1].toLocalFile(), docs.filePath("Kolbar1 Database File.pdf"));
    for (const QUrl& url : catcher.urls) {
        QFile pdf(url.toLocalFile());
        QVERIFY2(pdf.open(QIODevice::ReadOnly), qPrintable(url.toLocalFile()));
        QVERIFY(pdf.read(5) == "%PDF-");
    }

    f.window->findChild<QAction*>("mnuabout")->trigger();
    // Owned by the main window and not modal, as every program's about box.
    auto* about = f.window->findChild<QDialog*>("about");
    QVERIFY(about && about->isVisible());
    QVERIFY(!about->isModal());
    QCOMPARE(about->windowTitle(), QString("About K O L B A R 1 "));
    QStringList texts;
    for (QLabel* label : about->findChildren<QLabel*>()) texts << label->text();
    QVERIFY(texts.contains("Version 2.2"));
    QVERIFY(texts.contains("Plate buckling based on DNV-RP-C201"));
    about->close();
}

// Under a locale that writes 1,1 the boxes show commas, a point still reads
// as the separator, and a text that is no number is refused as typed.
void MainWindowTest::commaLocaleRejectsText() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        QTemporaryDir dir;
        Fixture f;
        QVERIFY(f.Start());
        QCOMPARE(f.State().DecimalMode, common::DecimalMode(-1));
        QCOMPARE(f.Box("igm")->text(), QString("1,15"));
        f.Type("igm", "1.2", "iuf");
        QCOMPARE(f.State().Input.gm, 1.2f);
        QCOMPARE(f.Box("igm")->text(), QString("1,20"));
        const std::string ratio = f.State().Results.Yield.Ratio;
        f.Type("igm", "x", "iuf");
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
        QCOMPARE(f.State().Input.gm, 1.2f);
        QCOMPARE(f.Box("igm")->text(), QString("x"));
        QCOMPARE(common::BoxColour(f.Box("igm")), common::kFocusColour);
        QVERIFY(!ratio.empty() && f.State().Results.Yield.Ratio.empty());
        QCOMPARE(f.State().Status.Message(),
                 std::string("The check could not be evaluated: gm = \"x\" is not a number"));
        f.Type("igm", "1,2", "iuf");
        // The input file keeps "." whatever the locale.
        f.Answer(dir.filePath("comma.kbr1"));
        f.window->SaveCase();
        QCOMPARE(ReadText(dir.filePath("comma.kbr1")).split("\r\n").value(6), QString("1.2"));
    }
    QLocale::setDefault(saved);
}

void MainWindowTest::enterArrowsAndMaterialChoice() {
    Fixture f;
    QVERIFY(f.Start());
    auto focused = [] { return QApplication::focusWidget() ? QApplication::focusWidget()->objectName() : QString(); };
    struct Case {
        const char* box;
        Qt::Key key;
        const char* to;
    };
    const Case cases[] = {{"ip", Qt::Key_Return, "iproj"}, {"ip", Qt::Key_Down, "ia"},
                          {"ia", Qt::Key_Up, "ip"},        {"ie", Qt::Key_Down, "ia"},
                          {"ie", Qt::Key_Up, "ie"},        {"iuf", Qt::Key_Return, "cbofyk"},
                          {"it", Qt::Key_Return, "isigx1"}};
    for (const Case& c : cases) {
        f.Box(c.box)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(f.Box(c.box), c.key);
        QApplication::processEvents();
        QCOMPARE(focused(), QString(c.to));
    }
    QTest::keyClick(f.window->MaterialList(), Qt::Key_Return);
    QCOMPARE(focused(), QString("ie"));
    // A table grade shows its yield stress for the thickness as a plain
    // integer and disables the box; the last entry enables it and keeps fyk.
    QComboBox* list = f.window->MaterialList();
    list->setCurrentIndex(0);
    emit list->activated(0);
    QCOMPARE(f.Box("ifyk")->text(), QString("235"));
    QVERIFY(!f.Box("ifyk")->isEnabled());
    QCOMPARE(f.State().Input.fyk, std::int16_t(235));
    const int last = list->count() - 1;
    list->setCurrentIndex(last);
    emit list->activated(last);
    QVERIFY(f.Box("ifyk")->isEnabled());
    QCOMPARE(f.State().Input.fyk, std::int16_t(235));
    QCOMPARE(f.State().Input.MaterialIndex, std::int16_t(last));
}

// Without the material table, or with an empty (0 bytes or line ends only)
// or a damaged one: the message with the table, the line and the reason,
// then a window whose panel says why nothing can be checked; commands do not
// end the program.
void MainWindowTest::missingMaterialTableIsReported() {
    const struct {
        const char* bytes;  // nullptr: no table
        const char* reason;
    } cases[] = {
        {nullptr, ": no such file"},
        {"", ": the table holds no rows"},
        {"\r\n\r\n", ": the table holds no rows"},
        {"\"NV-NS\",235,50,215,63,215,80,215,100,195,150,185,200,175\r\n\"NV-27\",265,50\r\n"
         "\"User defined\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n",
         ", line 2: the row is short: this line holds a name and 2 numbers where a row has 13 (a row is a name and 13 "
         "numbers and ends at a line end)"},
        {"\"NV-NS\",235,50,215,63,215,80,215,0,195,150,185,200,175\r\n\"Own\",1,1,1,1,1,1,1,1,1,1,1,1,1\r\n",
         ", line 1: the thickness limit t4 0 is not above 0"},
    };
    for (const auto& c : cases) {
        QTemporaryDir folder;
        if (c.bytes) testtables::TablesWithOneReplaced(folder.path().toStdString(), "DNVmat.dat", c.bytes);
        Fixture f(false, folder.path());
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Error in databasefile: " + folder.path().toStdString() +
                                                        "/DNVmat.dat" + c.reason});
        QVERIFY(f.Start());
        QVERIFY(f.State().Results.Written);
        const std::string notice =
            "The check could not be evaluated: the material table \"DNVmat.dat\" could not be read";
        QCOMPARE(f.State().Status.Message(), notice);
        QCOMPARE(f.Box("ia")->text(), QString("2000"));
        QCOMPARE(f.Box("ifyk")->text(), QString());  // no yield stress was read
        f.Type("it", "12", "isigx1");
        QCOMPARE(f.State().Status.Message(), notice);
        f.window->NewCase();
        QCOMPARE(f.State().Status.Message(), notice);
        QVERIFY(!f.State().SketchCurrent);
    }
}

// A first line that is a comment: the first data row is loaded and the list
// names it, not the comment. The results command before any batch file says
// so. The window opens beside the result panel, which it does not cover, and
// a row whose breadth exceeds its length (the row in view) stops no run with
// its " l >= s " box: its comment cell says it.
void MainWindowTest::batchFileStartingWithAComment() {
    QTemporaryDir dir;
    const QString batch = dir.filePath("two.orva1i");
    WriteText(batch,
              "%deck rows\r\n"
              "Deck\tA1\t1\t235\t210000\t1.15\t2000\t2500\t10\t-30\t-30\t0\t0\t0\t0\r\n"
              "END\r\n");
    Fixture f(true);
    QVERIFY(f.Start());
    kolbar1::BatchWindow* w = f.window->ShowBatchWindow();
    QVERIFY(QTest::qWaitForWindowExposed(w));
    const QRect panel(f.window->PanelBox()->mapToGlobal(QPoint(0, 0)), f.window->PanelBox()->size());
    QVERIFY2(!w->frameGeometry().intersects(panel), qPrintable(QString("batch %1,%2 %3x%4 over the panel %5,%6 %7x%8")
                                                                   .arg(w->frameGeometry().x())
                                                                   .arg(w->frameGeometry().y())
                                                                   .arg(w->frameGeometry().width())
                                                                   .arg(w->frameGeometry().height())
                                                                   .arg(panel.x())
                                                                   .arg(panel.y())
                                                                   .arg(panel.width())
                                                                   .arg(panel.height())));
    windowtest::SaveScreenshot("kolbar1-batch-beside-panel");
    w->SaveResults();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Open a database file first"});
    f.Answer(batch);
    w->OpenBatchFile();
    QCOMPARE(w->RowList()->currentText(), QString("A1"));
    QCOMPARE(f.State().Input.Identification, std::string("A1"));
    QCOMPARE(f.State().Input.fyk, std::int16_t(235));
    QCOMPARE(f.Warnings(), std::vector<std::string>{" l >= s "});  // on loading the row, once
    w->SaveResults();
    QVERIFY(f.Warnings().empty());
    const QStringList lines = ReadText(dir.filePath("two.orva1o")).split("\r\n", Qt::SkipEmptyParts);
    QCOMPARE(lines.size(), 3);
    QCOMPARE(lines[2].section('\t', -1), QString("s = 2500 > L: checked with s = 2000"));
    QCOMPARE(w->RowList()->currentText(), QString("A1"));
}

// Two saved files are listed newest first; choosing the second entry opens
// it and moves it to the top; a missing one says so.
void MainWindowTest::recentFileEntriesOpenAndMove() {
    QTemporaryDir dir;
    const QString a = dir.filePath("a.kbr1"), b = dir.filePath("b.kbr1");
    Fixture f;
    QVERIFY(f.Start());
    f.Type("ia", "2100", "ip");
    f.Answer(a);
    f.window->SaveCaseAs();
    f.Type("ia", "2200", "ip");
    f.Answer(b);
    f.window->SaveCaseAs();
    common::RecentFileMenu* menu = f.window->RecentMenu();
    QCOMPARE(menu->Entry(1)->text(), "1. " + b);
    QCOMPARE(menu->Entry(2)->text(), "2. " + a);
    QVERIFY(menu->Entry(2)->isVisible());
    menu->Entry(2)->trigger();
    QCOMPARE(f.State().Input.L, 2100.0f);
    QCOMPARE(f.Box("ia")->text(), QString("2100"));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar1: " + a);
    QCOMPARE(menu->Entry(1)->text(), "1. " + a);
    QCOMPARE(menu->Entry(2)->text(), "2. " + b);
    QVERIFY(QFile::remove(b));
    menu->Entry(2)->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"can't find file - " + b.toStdString()});
    QCOMPARE(f.State().Input.L, 2100.0f);  // the case as it was
}

// At 96 dpi the window is 15360 x 10944 twips (1024 x 729.6 pixels) and the
// frames take the places of the layout rules (pixels = twips / 15):
// fr1 at 0.01 x 15360 = 153.6 -> 10; fr2 at 5775 + 307.2 = 6082.2 -> 405,
// 15360 - 5775 - 614.4 = 8970.6 -> 598 wide and 5385 -> 359 high; fr3 at
// 1.01 x 5385 = 5438.85 -> 363 from the top, 0.97 x 15360 = 14899.2 -> 993
// wide and 10944 - 5385 - 984.96 = 4574.04 -> 305 high.
void MainWindowTest::layoutOfTheFrames() {
    Fixture f;
    QVERIFY(f.Start());
    if (f.window->screen()->logicalDotsPerInchX() != 96) QSKIP("the screen is not at 96 dpi");
    QCOMPARE(f.window->frameGeometry().width(), 1024);
    QCOMPARE(f.window->frameGeometry().height(), 730);
    auto frame = [&](const char* name) { return f.window->findChild<QWidget*>(name)->geometry(); };
    QCOMPARE(frame("fr1"), QRect(10, 0, 385, 359));
    QCOMPARE(frame("fr2"), QRect(405, 0, 598, 359));
    QCOMPARE(frame("fr3"), QRect(10, 363, 993, 305));
    // pic3 keeps its design left edge (135 twips = 9 pixels), 0.98 x W3 wide.
    QCOMPARE(frame("pic3").x(), 9);
    QCOMPARE(frame("pic3").width(), int(std::lround(0.98 * 14899.2 / 15)));
}

// The plate resists a lateral pressure the same from either face: p = -0.05
// gives the usage factors of p = +0.05 (case 1 with the lateral check, the
// default plate: pRd = (10/1000)^2 x 4 x 315/1.15 x (psi_y + 0.25 psi_x)
// with Sigj = 30: q = 1 - (30/315)^2 = 0.99093, psi_y = 0.99093/sqrt(1 -
// 0.75 (30/315)^2) = 0.99430, psi_x = 0.99093: pRd = 0.10957 x (0.99430 +
// 0.24773) = 0.13609, UF = 0.05/0.13609 = 0.37), and the box and the printed
// page show p as typed.
void MainWindowTest::pressureFromEitherFace() {
    std::vector<std::string> ratios[2];
    for (int k = 0; k < 2; ++k) {
        Fixture f;
        QVERIFY(f.Start());
        f.Type("ip", k == 0 ? "0.05" : "-0.05", "iproj");
        QVERIFY(f.Warnings().empty());
        QCOMPARE(f.Box("ip")->text(), QString(k == 0 ? "0.050" : "-0.050"));
        const kolbar1::ResultPanel& panel = f.State().Results;
        QVERIFY(f.State().Status.Evaluated() && panel.LateralShown);
        ratios[k] = {panel.Yield.Ratio, panel.Buckling.Ratio, panel.Lateral.Ratio, panel.Lateral.Values,
                     std::to_string(panel.Lateral.Colour)};
        common::RecordingSurface page;
        kolbar1::PrintReport(f.State(), page, common::ReportStamp{"12.12.2026", 9, 5});
        const std::vector<std::string> texts = page.Texts();
        QVERIFY(std::find(texts.begin(), texts.end(), k == 0 ? "0.050" : "-0.050") != texts.end());
    }
    QCOMPARE(ratios[0], (std::vector<std::string>{"0.11", "0.25", "0.37", "0.050/0.136 = ", "2"}));
    QCOMPARE(ratios[1], ratios[0]);
}

// s above L is set to L with " l >= s " and the breadth box turns green; it
// stays green when the focus comes back to it as the warning box closes.
void MainWindowTest::correctedBreadthStaysGreen() {
    Fixture f;
    QVERIFY(f.Start());
    f.Type("ib", "2500", "it");
    QCOMPARE(f.Warnings(), std::vector<std::string>{" l >= s "});
    QCOMPARE(f.Box("ib")->text(), QString("2000"));
    QCOMPARE(common::BoxColour(f.Box("ib")), 0x00FF00u);
    QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(f.Box("ib"), &back);
    QCOMPARE(common::BoxColour(f.Box("ib")), 0x00FF00u);
    // Left, the box is plain again.
    f.Type("ib", "2000", "it");
    QCOMPARE(common::BoxColour(f.Box("ib")), common::kPlainColour);
}

// The green of a corrected breadth belongs to the case it was corrected in:
// with the focus still in the green box (the correction puts it there), a
// case that replaces it (File > Open of a case of s below L, File > New)
// shows the box as any box (light yellow, with the focus it keeps), also
// when the focus comes back to it. The green used
// to stay, and to come back at every return to the box, in a case that was
// never corrected. The correction typed, and read from a file.
void MainWindowTest::correctedBreadthGreenStaysWithItsCase() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    kolbar1::Plate1State made;
    kolbar1::SetDefaultInput(made);
    made.Input.fyk = 315;  // as saved: NV-32's yield at the new case's thickness
    const QString plain = dir.filePath("plain.kbr1"), wide = dir.filePath("wide.kbr1");
    WriteText(plain, kolbar1::InputFileBytes(made.Input));
    made.Input.s = made.Input.L + 500;
    WriteText(wide, kolbar1::InputFileBytes(made.Input));
    for (const bool fromFile : {false, true}) {
        for (const char* command : {"mnuopen", "mnunew"}) {
            const QString when = QString(fromFile ? "read" : "typed") + ", then " + command;
            Fixture f;
            QVERIFY(f.Start());
            if (fromFile) {
                f.Answer(wide);
                windowtest::TriggerAction(f.window.get(), "mnuopen");
            } else {
                f.Type("ib", "2500", "it");
            }
            QCOMPARE(f.Warnings(), std::vector<std::string>{" l >= s "});
            QVERIFY2(common::BoxColour(f.Box("ib")) == 0x00FF00u, qPrintable(when));
            if (fromFile) windowtest::SaveScreenshot("kolbar1-breadth-corrected-on-opening");
            f.Box("ib")->setFocus(Qt::OtherFocusReason);
            QApplication::processEvents();
            f.Answer(plain);
            windowtest::TriggerAction(f.window.get(), command);
            QVERIFY2(f.Warnings().empty(), qPrintable(when));
            // As any box: light yellow with the focus, which it keeps.
            QVERIFY2(f.Box("ib")->hasFocus(), qPrintable(when));
            QVERIFY2(common::BoxColour(f.Box("ib")) == common::kFocusColour, qPrintable(when));
            if (fromFile) windowtest::SaveScreenshot(QString("kolbar1-breadth-plain-after-") + command);
            QFocusEvent back(QEvent::FocusIn, Qt::ActiveWindowFocusReason);
            QApplication::sendEvent(f.Box("ib"), &back);
            QVERIFY2(common::BoxColour(f.Box("ib")) != 0x00FF00u, qPrintable(when + ", focus back"));
        }
    }
}

// What the boxes look like, as drawn: the fy box of a table grade looks
// disabled (its text lighter than an enabled box's), and every caption fits
// its place with no box over it ("Allowable Usage Factor UF =" keeps its "=").
void MainWindowTest::boxesLookAsTheyWork() {
    Fixture f;
    QVERIFY(f.Start());
    QLineEdit* ifyk = f.Box("ifyk");
    QVERIFY(!ifyk->isEnabled());
    f.Box("ie")->setText(ifyk->text());
    const int enabledText = windowtest::DarkestGrey(f.Box("ie"));
    QVERIFY2(windowtest::DarkestGrey(ifyk) > enabledText + 40,
             qPrintable(QString("%1 vs %2").arg(windowtest::DarkestGrey(ifyk)).arg(enabledText)));
    QVERIFY(ifyk->palette().color(QPalette::Disabled, QPalette::Text) != QColor(Qt::black));
    QCOMPARE(windowtest::LabelsNotFitting(f.window.get()).join(" | "), QString());
    // The user's own grade enables it and it looks so.
    f.window->MaterialList()->setCurrentIndex(f.window->MaterialList()->count() - 1);
    emit f.window->MaterialList()->activated(f.window->MaterialList()->count() - 1);
    QVERIFY(ifyk->isEnabled());
    QCOMPARE(windowtest::DarkestGrey(ifyk), enabledText);
}

// Closing, New, Open and a recent file ask before a changed case is set
// aside; each answer of the real question box does what it says.
void MainWindowTest::changedCaseIsNeverSetAsideWithoutAsking() {
    windowtest::UnsavedWorkChecks<kolbar1::MainWindow, kolbar1::MainWindowOptions>(
        {"kbr1", "igm", "1.33", "iuf", "plate field"})
        .Run();
}

// Save and Print given by their keys act on the value typed into a box and
// not yet left, a text the box refuses stops them; New shows the new case's
// title, and the page names the file as it is spelt.
void MainWindowTest::commandsActOnTheValueStillBeingTyped() {
    windowtest::TypedValueCommandChecks<kolbar1::MainWindow, kolbar1::MainWindowOptions>(
        [](kolbar1::MainWindow& w) {
            common::RecordingSurface page;
            kolbar1::PrintReport(w.State(), page, {"1.1.2027", 9, 5});
            return windowtest::PageTexts(page);
        },
        {"kbr1", "igm", "1.33", "iuf"})
        .Run();
}

// The window reaches its boxes by the fields they hold: each is the one
// input box with its object name, and the window has no other.
void MainWindowTest::eachInputBoxIsTheOneBoxOfItsName() {
    using kolbar1::Box;
    Fixture f;
    const std::pair<Box, const char*> named[] = {{Box::Project, "iproj"}, {Box::Identification, "iident"},
                                                 {Box::gm, "igm"},        {Box::UF, "iuf"},
                                                 {Box::fyk, "ifyk"},      {Box::E, "ie"},
                                                 {Box::L, "ia"},          {Box::s, "ib"},
                                                 {Box::t, "it"},          {Box::SigxA, "isigx1"},
                                                 {Box::SigxB, "isigx2"},  {Box::SigyA, "isigy1"},
                                                 {Box::SigyC, "isigy3"},  {Box::Tau, "itau"},
                                                 {Box::p, "ip"}};
    for (auto [box, name] : named) {
        const QList<QLineEdit*> found = f.window->findChildren<QLineEdit*>(name);
        QVERIFY2(found.size() == 1, name);
        QVERIFY2(found.front() == f.window->InputBox(box), name);
    }
    QCOMPARE(f.window->findChildren<QLineEdit*>().size(), qsizetype(std::size(named)));
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
