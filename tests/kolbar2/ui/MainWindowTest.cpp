// The Kolbar2 main window, driven as a user would: type into a box, leave
// it, read what the boxes and the result panel show. Message boxes and file
// dialogs are answered through the window's seams.
#include "tests/common/ToolBesideTables.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/TypedValueCommandChecks.h"
#include "tests/common/ui/UnsavedWorkChecks.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "common/core/RecentFiles.h"
#include "common/core/RecordingSurface.h"
#include "common/ui/AboutBox.h"
#include "common/ui/FileChooser.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/InputBoxes.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "common/ui/PictureBox.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "common/ui/PrintCommand.h"
#include "kolbar2/report/Drawing.h"
#include "kolbar2/ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFileInfo>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QTabWidget>
#include <QTextBrowser>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <memory>

using kolbar2::Box;
using kolbar2::MainWindow;

namespace {

struct Fixture {
    common::RecordingNotifier notifier;
    common::ScriptedFileChooser files;
    common::MemorySettingsStore settings;
    int prints = 0;
    QStringList manuals;
    std::unique_ptr<MainWindow> window;

    // The tests run in the build's program folder, beside the material table.
    explicit Fixture(const QString& folder = QDir::currentPath(), bool realBoxes = false) {
        kolbar2::MainWindowOptions options;
        options.applicationFolder = folder;
        if (!realBoxes) options.notifier = &notifier;
        options.fileChooser = &files;
        options.settings = &settings;
        options.print = [this] { ++prints; };
        options.openManual = [this](const QUrl& url) {
            manuals << url.toLocalFile();
            return true;
        };
        window = std::make_unique<MainWindow>(options);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());  // offscreen windows may never become active
    }
    QLineEdit* Get(const char* name) { return window->findChild<QLineEdit*>(name); }
    QAction* Action(const char* name) { return window->findChild<QAction*>(name); }
    const common::ResultRow& Row() { return window->State().Values.BucklingRow; }
    // Focus into the box, type over its text, leave it for `next`.
    void Type(const char* name, const QString& text, const char* next = "iproj") {
        windowtest::TypeAndLeave(Get(name), text, Get(next));
    }
    std::vector<std::string> Warnings() { return windowtest::TakeWarnings(notifier); }
};

QByteArray ReadAll(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return {};
    return file.readAll();
}

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void changedCaseIsNeverSetAsideWithoutAsking();
    void commandsActOnTheValueStillBeingTyped();
    void startShowsTheNewCaseAndItsResult();
    void leavingABoxRechecksTheCase();
    void commaAndPointAreBothDecimalSeparators();
    void decimalCommaLocaleRejectsText();
    void rangeWarningsKeepTheFocusAndTheOldResult();
    void enterAndArrowKeysMoveAsOrdered();
    void userGradeTakesTheTypedYieldStress();
    void greyedYieldBoxShowsTheYieldStressTheCheckUses();
    void refusedBoxLeftForTheGradeListStopsSaveAndPrint();
    void openSaveAndSaveAsRoundTrip();
    void olderFileOpensAndSavesBesideIt();
    void missingFileChangesNothing();
    void menusAndPrintCommand();
    void recentFileEntryOpensItsFile();
    void reportPageComesOutAsPdf();
    void caseThatCannotBeCheckedShowsNoResult();
    void missingMaterialTableIsReported();
    void warningBoxesDoNotLoop();
    void refusedThicknessShowsNoPassingResult();
    void framesAndBoxesLookAsTheyWork();
};

void MainWindowTest::startShowsTheNewCaseAndItsResult() {
    Fixture f;
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("Kolbar2: New File"));
    QVERIFY(f.notifier.texts.empty());
    const std::pair<const char*, const char*> shown[] = {
        {"iproj", "Project"}, {"iident", "Test"}, {"ifyk", "315"}, {"igm", "1.15"},     {"iuf", "1.00"},
        {"ie", "2.10E+5"},    {"ib", "400"},      {"it", "10.0"},  {"isigx1", "-30.0"}, {"isigx2", "-30.0"}};
    for (auto [name, text] : shown) QVERIFY2(f.Get(name)->text() == text, name);
    auto* grades = f.window->findChild<QComboBox*>("cbofyk");
    QCOMPARE(grades->currentIndex(), 2);
    QCOMPARE(grades->currentText(), QString("NV-32"));
    QVERIFY(!f.Get("ifyk")->isEnabled());
    QVERIFY(f.window->BucklingCheckBox()->isHidden());
    QCOMPARE(f.window->State().Input.BucklingCheck, 1.0f);

    // NV-32 gives 315 MPa at 10 mm: eps = sqrt(235/315) = 0.86373, k = 0.43,
    // lambda_p = 40 / 28.4 / 0.86373 / 0.65574 = 2.4867, rho = 2.2987 / 6.1837 = 0.37173,
    // SigxRd = 315 x 0.37173 / 1.15 = 101.8, UF = 30 / 101.8 = 0.29.
    QCOMPARE(f.Row().Values, std::string("30.0/101.8 = "));
    QCOMPARE(f.Row().Ratio, std::string("0.29"));
    QCOMPARE(f.Row().Colour, common::kColourGreen);

    // With NV-NS (235 MPa): the stated example, k 0.43, SigxRd 86.8, UF 0.35.
    grades->setFocus();
    grades->setCurrentIndex(0);
    emit grades->activated(0);
    QCOMPARE(f.Get("ifyk")->text(), QString("235"));
    QCOMPARE(f.Row().Values, std::string("30.0/86.8 = "));
    QCOMPARE(f.Row().Ratio, std::string("0.35"));
    QCOMPARE(f.Row().Reference, std::string(" < 1.00  (Ch 6.7)"));

    // The panel and the sketch were drawn: the green of the ratio is in the panel's picture.
    const QImage& panel = f.window->ResultBox()->image();
    bool green = false;
    for (int y = 0; y < panel.height() && !green; ++y)
        for (int x = 0; x < panel.width() && !green; ++x) green = panel.pixelColor(x, y) == QColor(0, 128, 0);
    QVERIFY(green);
    QCOMPARE(f.window->State().Input.L, 800.0f);
}

void MainWindowTest::leavingABoxRechecksTheCase() {
    Fixture f;
    // s 500 with NV-32: lambda_p = 50 / 28.4 / 0.86373 / 0.65574 = 3.1084,
    // rho = 2.9204 / 9.6621 = 0.30225, SigxRd = 315 x 0.30225 / 1.15 = 82.8, UF 0.36.
    f.Type("ib", "500");
    QCOMPARE(f.window->State().Input.s, 500.0f);
    QCOMPARE(f.Get("ib")->text(), QString("500"));
    QCOMPARE(common::BoxColour(f.Get("ib")), common::kPlainColour);
    QCOMPARE(f.Row().Values, std::string("30.0/82.8 = "));
    QCOMPARE(f.Row().Ratio, std::string("0.36"));
    QCOMPARE(f.window->State().Input.L, 1000.0f);

    // A thickness in the next band of NV-32 (above 50 mm: 295 MPa) shows the new fy at once.
    f.Type("it", "60");
    QCOMPARE(f.Get("ifyk")->text(), QString("295"));
    QCOMPARE(f.window->State().Input.fyk, 295);

    // A tensile strip needs no check.
    f.Type("isigx1", "20");
    f.Type("isigx2", "40");
    QCOMPARE(f.Row().Label, std::string("No Buckling "));
    QVERIFY(f.Row().Ratio.empty());
    QVERIFY(f.Warnings().empty());
}

void MainWindowTest::commaAndPointAreBothDecimalSeparators() {
    Fixture f;
    QCOMPARE(f.window->State().DecimalSeparator, '.');
    const std::pair<const char*, float> typed[] = {{"12,5", 12.5f}, {"12.5", 12.5f}, {" 7,25", 7.25f}};
    for (auto [text, value] : typed) {
        f.Type("it", text);
        QCOMPARE(f.window->State().Input.t, value);
    }
    QCOMPARE(f.Get("it")->text(), QString("7.25"));  // "#0.0" would write 7.3, another t
    f.Type("igm", "1,2");
    QCOMPARE(f.Get("igm")->text(), QString("1.20"));
    // Text that is not wholly a number is refused, the breadth kept.
    const float s = f.window->State().Input.s;
    f.Type("ib", "abc");
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
    QCOMPARE(f.window->State().Input.s, s);
}

void MainWindowTest::decimalCommaLocaleRejectsText() {
    const QLocale before;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Fixture f;
        QCOMPARE(f.window->State().DecimalSeparator, ',');
        QCOMPARE(f.Get("igm")->text(), QString("1,15"));
        f.Type("igm", "1.2");
        QCOMPARE(f.window->State().Input.gm, 1.2f);
        QCOMPARE(f.Get("igm")->text(), QString("1,20"));
        f.Type("igm", "x", "iuf");
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
        QCOMPARE(f.window->State().Input.gm, 1.2f);
        QCOMPARE(f.Get("igm")->text(), QString("x"));
        QVERIFY(f.Get("igm")->hasFocus());
    }
    QLocale::setDefault(before);
}

void MainWindowTest::rangeWarningsKeepTheFocusAndTheOldResult() {
    struct Case {
        const char* box;
        const char* text;
        const char* warning;  // nullptr: accepted
        const char* shown;    // the box's text afterwards
    };
    const Case cases[] = {
        // clang-format off
        {"ib", "30", " 50 <= s ", "30"},           {"ib", "50", nullptr, "50"},
        {"it", "0.05", " 0.1 <= t ", "0.05"},      {"it", "0.1", nullptr, "0.1"},  // refused: as typed
        {"igm", "0.4", " 0.5 < gm < 2.5 ", "0.4"}, {"igm", "0.5", nullptr, "0.50"},
        {"igm", "2.5", nullptr, "2.50"},           {"iuf", "1.6", " 0.5 < UF < 1.5 ", "1.6"},
        {"iuf", "1.5", nullptr, "1.50"},           {"ie", "999", " 1000 <= E-modulus ", "999"},
        {"ie", "999.6", nullptr, "1.00E+3"},       {"isigx1", "-300", nullptr, "-300.0"},
        // clang-format on
    };
    for (const Case& c : cases) {
        Fixture f;
        const std::string before = f.Row().Values;
        f.Type(c.box, c.text);
        const auto warnings = f.Warnings();
        QCOMPARE(f.Get(c.box)->text(), QString(c.shown));
        if (!c.warning) {
            QVERIFY2(warnings.empty(), c.text);
            QCOMPARE(common::BoxColour(f.Get(c.box)), common::kPlainColour);
            continue;
        }
        QCOMPARE(warnings, std::vector<std::string>{c.warning});
        QVERIFY2(f.Get(c.box)->hasFocus(), c.box);
        QCOMPARE(common::BoxColour(f.Get(c.box)), common::kFocusColour);
        // Not rechecked, and the earlier result is not shown as this case's.
        QVERIFY(!before.empty());
        QVERIFY(!f.window->State().Status.Evaluated());
        QVERIFY(!f.Row().Shown());
        QVERIFY2(f.window->State().Status.Reason().find(" is refused (") != std::string::npos,
                 f.window->State().Status.Reason().c_str());
    }
    // The rejected breadth stays stored; leaving the box again warns again
    // until the value is corrected.
    Fixture f;
    f.Type("ib", "30");
    QCOMPARE(f.window->State().Input.s, 30.0f);
    f.Warnings();
    f.Get("ie")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QCOMPARE(f.Warnings(), std::vector<std::string>{" 50 <= s "});
    QVERIFY(f.Get("ib")->hasFocus());
    f.Type("ib", "400");
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.Row().Ratio, std::string("0.29"));
}

void MainWindowTest::enterAndArrowKeysMoveAsOrdered() {
    Fixture f;
    struct Move {
        const char* from;
        Qt::Key key;
        const char* to;
    };
    const Move moves[] = {
        {"iproj", Qt::Key_Return, "iident"},
        {"iident", Qt::Key_Return, "igm"},
        {"ie", Qt::Key_Return, "ib"},
        {"isigx2", Qt::Key_Return, "iproj"},
        {"ib", Qt::Key_Up, "isigx2"},
        {"isigx2", Qt::Key_Down, "ib"},
        {"it", Qt::Key_Down, "isigx1"},
        {"ie", Qt::Key_Up, "ie"},
        // Tab: the case's boxes first, E right after the identification.
        {"iident", Qt::Key_Tab, "ie"},
        {"ie", Qt::Key_Tab, "ib"},
    };
    for (const Move& m : moves) {
        f.Get(m.from)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        QTest::keyClick(f.Get(m.from), m.key);
        QApplication::processEvents();
        QVERIFY2(f.Get(m.to)->hasFocus(), m.from);
    }
    // Tab after SigxB passes the disabled yield box and reaches the material list.
    f.Get("isigx2")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.Get("isigx2"), Qt::Key_Tab);
    QVERIFY(f.window->findChild<QComboBox*>("cbofyk")->hasFocus());
    // Enter in the material factor box leaves it for the usage factor; in that box for the material list.
    f.Get("iuf")->setFocus(Qt::MouseFocusReason);
    QTest::keyClick(f.Get("iuf"), Qt::Key_Return);
    QVERIFY(f.window->findChild<QComboBox*>("cbofyk")->hasFocus());
    QTest::keyClick(f.window->findChild<QComboBox*>("cbofyk"), Qt::Key_Return);
    QVERIFY(f.Get("ie")->hasFocus());
    QVERIFY(f.Warnings().empty());
}

void MainWindowTest::userGradeTakesTheTypedYieldStress() {
    Fixture f;
    auto* grades = f.window->findChild<QComboBox*>("cbofyk");
    const int last = grades->count() - 1;
    grades->setCurrentIndex(last);
    emit grades->activated(last);
    QVERIFY(f.Get("ifyk")->isEnabled());
    QVERIFY(f.Get("ifyk")->hasFocus());
    // fy 235 typed: the stated example again, 0.35.
    f.Type("ifyk", "235", "ib");
    QCOMPARE(f.window->State().Input.fyk, 235);
    QCOMPARE(f.Row().Ratio, std::string("0.35"));
    // New returns to NV-32 and its table value.
    f.Action("mnunew")->trigger();
    QCOMPARE(grades->currentIndex(), 2);
    QCOMPARE(f.window->State().Input.fyk, 315);
    QVERIFY(!f.Get("ifyk")->isEnabled());

    // The own grade again, the focus in fy (yellow); then a case with a table
    // grade comes in while another window is active (the file dialog), so
    // the box is greyed with no leave of its own: it shows no focus colour
    // beside the box that has the focus now.
    grades->setCurrentIndex(last);
    emit grades->activated(last);
    QVERIFY(f.Get("ifyk")->hasFocus());
    QCOMPARE(common::BoxColour(f.Get("ifyk")), common::kFocusColour);
    QWidget fileDialog;
    fileDialog.show();
    fileDialog.activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(&fileDialog));
    f.Action("mnunew")->trigger();
    fileDialog.close();
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(!f.Get("ifyk")->isEnabled());
    QVERIFY(!f.Get("ifyk")->hasFocus());
    QCOMPARE(common::BoxColour(f.Get("ifyk")), common::kPlainColour);
}

// A box that refused its text and lost the focus to the grade list (choosing
// the user's own grade moves it to the fy box) still holds the refused text:
// Save As and Print take it again and stop, instead of writing or printing
// the value accepted before.
// A table grade's yield stress is looked up by t on every route a case comes
// by, whatever fy the file held or the case before had typed: the greyed box
// shows the value the check, the page and Save use.
void MainWindowTest::greyedYieldBoxShowsTheYieldStressTheCheckUses() {
    QTemporaryDir dir;
    struct Route {
        const char* file;  // a fixture, or nullptr for File > New
        int type;          // the Open dialog's file type
        const char* fyk;   // DNVmat.dat: NV-40 at 11.5 mm 390, NV-32 at 12 mm and at 10 mm 315
    };
    const Route routes[] = {
        {"strip.kbr2", 1, "390"},  // NV-40 held with fy 275
        {"strip.op2", 2, "315"},   // NV-32 held with fy 355
        {"strip.qn2", 3, "390"},   // NV-40 held with fy 275
        {nullptr, 0, "315"},       // New after the user's own grade with fy 500
    };
    for (const Route& route : routes) {
        Fixture f;
        auto* grades = f.window->findChild<QComboBox*>("cbofyk");
        const int last = grades->count() - 1;
        grades->setCurrentIndex(last);
        emit grades->activated(last);
        f.Type("ifyk", "500", "ib");
        QCOMPARE(f.window->State().Input.fyk, 500);
        if (route.file) {
            const QString copy = dir.filePath(route.file);
            QFile::remove(copy);
            QVERIFY(QFile::copy(QString(MERVANE_TEST_DIR "/../files/fixtures/") + route.file, copy));
            f.files.answers.push_back(common::FileChoice{copy, route.type});
            f.Action("mnuopen")->trigger();
        } else {
            f.Action("mnunew")->trigger();
        }
        // Each fixture holds a yield stress its table grade does not give: the
        // note after opening says so once; New says nothing.
        const std::vector<std::string> said = f.Warnings();
        if (route.file)
            QVERIFY2(
                said.size() == 1 && said[0].find("The material table gives other yield stresses than the file holds") !=
                                        std::string::npos,
                route.file);
        else QVERIFY(said.empty());
        QVERIFY(!f.Get("ifyk")->isEnabled());
        QCOMPARE(f.Get("ifyk")->text(), QString(route.fyk));
        QCOMPARE(std::to_string(f.window->State().Input.fyk), std::string(route.fyk));
        windowtest::SaveScreenshot(QString("kolbar2-grade-yield-") + (route.file ? route.file : "new"));
        // Saved, the case holds the same fy, and opened again shows it.
        const QString saved = dir.filePath("saved.kbr2");
        QFile::remove(saved);
        f.files.answers.push_back(common::FileChoice{saved, 1});
        f.Action("mnusaveas")->trigger();
        QCOMPARE(ReadAll(saved).split('\n').value(4).trimmed(), QByteArray(route.fyk));
        f.files.answers.push_back(common::FileChoice{saved, 1});
        f.Action("mnuopen")->trigger();
        QCOMPARE(f.Get("ifyk")->text(), QString(route.fyk));
    }
}

void MainWindowTest::refusedBoxLeftForTheGradeListStopsSaveAndPrint() {
    QTemporaryDir dir;
    Fixture f;
    f.Type("it", "abc", "ib");
    QVERIFY(!f.Warnings().empty());
    QCOMPARE(f.Get("it")->text(), QString("abc"));
    auto* grades = f.window->findChild<QComboBox*>("cbofyk");
    const int last = grades->count() - 1;
    grades->setCurrentIndex(last);
    emit grades->activated(last);
    QVERIFY(f.Get("ifyk")->hasFocus());
    f.Warnings();
    const QString path = dir.filePath("case.kbr2");
    f.files.Answer(path);
    f.Action("mnusaveas")->trigger();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!f.Warnings().empty());
    QVERIFY(f.Get("it")->hasFocus());
    f.Action("mnuprint1")->trigger();
    QCOMPARE(f.prints, 0);
}

void MainWindowTest::openSaveAndSaveAsRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("deck.kbr2");
    {
        Fixture f;
        f.Type("iproj", "Deck 7");
        f.Type("ib", "450");
        f.Type("it", "12,5");
        f.Type("isigx1", "10");
        f.Type("isigx2", "-40.5");
        // Save on a new case asks for a name, and asks again before it
        // replaces a file that is already there.
        f.files.answers.push_back(common::FileChoice{path, 1});
        f.Action("mnusave")->trigger();
        QCOMPARE(f.files.saved.size(), std::size_t(1));
        QVERIFY(f.files.saved[0].confirmOverwrite);
        QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar2: " + path);
        QCOMPARE(f.settings.Get("RecentFile1"), path.toStdString());
        QCOMPARE(ReadAll(path), QByteArray("220\r\nDeck 7\r\nTest\r\n2\r\n315\r\n210000\r\n1.15\r\n1\r\n450\r\n"
                                           "12.5\r\n10\r\n-40.5\r\n"));
        // A second Save writes under the name without asking.
        f.Type("iident", "Field 2");
        f.Action("mnusave")->trigger();
        QCOMPARE(f.files.saved.size(), std::size_t(1));
        QVERIFY(ReadAll(path).contains("\r\nField 2\r\n"));
        // Save As asks, in the current folder, with the overwrite question.
        const QString copy = dir.filePath("copy.kbr2");
        f.files.answers.push_back(common::FileChoice{copy, 1});
        f.Action("mnusaveas")->trigger();
        QCOMPARE(f.files.saved.back().folder, dir.path());
        QVERIFY(f.files.saved.back().confirmOverwrite);
        QCOMPARE(ReadAll(copy), ReadAll(path));
        QCOMPARE(f.settings.Get("RecentFile1"), copy.toStdString());
        QCOMPARE(f.settings.Get("RecentFile2"), path.toStdString());
    }
    Fixture f;
    f.files.answers.push_back(common::FileChoice{path, 1});
    f.Action("mnuopen")->trigger();
    const common::FileDialogSetup& setup = f.files.opened.at(0);
    QCOMPARE(setup.filters, QStringList({"Kolbar2 case (*.kbr2)", "Orva2 ver 5.0 (*.op2)", "Quen2 ver 1.2 (*.qn2)"}));
    // A first run starts in the documents folder (the home folder where there
    // is none yet), never in the program's own.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    QCOMPARE(setup.folder, QFileInfo(documents).isDir() ? documents : QDir::homePath());
    const std::pair<const char*, const char*> shown[] = {{"iproj", "Deck 7"}, {"iident", "Field 2"},
                                                         {"ib", "450"},       {"it", "12.5"},
                                                         {"isigx1", "10.0"},  {"isigx2", "-40.5"}};
    for (auto [name, text] : shown) QVERIFY2(f.Get(name)->text() == text, name);
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar2: " + path);
    QCOMPARE(f.window->CurrentFolder(), dir.path());
    QCOMPARE(f.Row().Label, std::string("UF = Sigx/SigxRd = "));
    QCOMPARE(f.window->State().Input.L, 900.0f);
}

void MainWindowTest::olderFileOpensAndSavesBesideIt() {
    QTemporaryDir dir;
    const QString old = dir.filePath("deck.op2");
    QVERIFY(QFile::copy(MERVANE_TEST_DIR "/fixtures/deck.op2", old));
    const QByteArray oldBytes = ReadAll(old);
    Fixture f;
    f.files.answers.push_back(common::FileChoice{old, 2});
    f.Action("mnuopen")->trigger();
    // ".op2": no material factor (1.0), one stress for both edges.
    QCOMPARE(f.Get("igm")->text(), QString("1.00"));
    QCOMPARE(f.Get("isigx1")->text(), QString("-50.0"));
    QCOMPARE(f.Get("isigx2")->text(), QString("-50.0"));
    QCOMPARE(f.Get("iproj")->text(), QString("Deck 3"));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar2: " + old);
    QVERIFY(f.settings.Get("RecentFile1").empty());  // older files are not listed
    f.Action("mnusave")->trigger();
    QVERIFY(QFile::exists(dir.filePath("deck.kbr2")));
    QCOMPARE(ReadAll(old), oldBytes);
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar2: " + dir.filePath("deck.kbr2"));
}

void MainWindowTest::missingFileChangesNothing() {
    Fixture f;
    f.Type("ib", "600");
    const QString missing = QDir::currentPath() + "/no such file.kbr2";
    f.files.answers.push_back(common::FileChoice{missing, 1});
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"can't find file - " + missing.toStdString()});
    QCOMPARE(f.window->State().Input.s, 600.0f);
    // Still the new case, with the change not saved.
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("Kolbar2: New File*"));
    // A cancelled dialog does nothing either.
    f.Action("mnuopen")->trigger();
    f.Action("mnusaveas")->trigger();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.window->State().Input.FileName, std::string("New File"));

    // A value line holding two values ("1,5" typed for 15) or none, a
    // folder: refused with the file, the line and the reason; a byte-order
    // mark is no part of the project name.
    QTemporaryDir dir;
    // Grade 4, NV-40, with the 390 MPa the shipped table gives it at 11.5 mm.
    const std::string good =
        "220\r\nDeck 3\r\nStrip 7\r\n4\r\n390\r\n206000\r\n1.1\r\n0.9\r\n450\r\n11.5\r\n"
        "-80.5\r\n20\r\n";
    struct Case {
        const char* name;
        std::string from, to, reason;
    };
    const Case cases[] = {
        {"two.kbr2", "\r\n20\r\n", "\r\n2,0\r\n", "line 12 (SigxB): \"2,0\" holds more than one value"},
        {"none.kbr2", "\r\n11.5\r\n", "\r\n\r\n", "line 10 (t): \"\" is not a number"},
    };
    for (const Case& c : cases) {
        std::string bytes = good;
        bytes.replace(bytes.find(c.from), c.from.size(), c.to);
        const QString path = dir.filePath(c.name);
        QVERIFY(common::SaveFileAtomic(path.toStdString(), bytes));
        f.files.answers.push_back(common::FileChoice{path, 1});
        f.Action("mnuopen")->trigger();
        // The message ends with the format the file was read in, and why that one.
        QCOMPARE(f.Warnings(),
                 std::vector<std::string>{"Input file not compatible with this version - " + path.toStdString() + "\n" +
                                          c.reason +
                                          "\nIt was read as Kolbar2 case (*.kbr2), the format its extension names."});
        QCOMPARE(f.window->State().Input.s, 600.0f);
    }
    f.files.answers.push_back(common::FileChoice{dir.path(), 1});
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"can't open file - " + dir.path().toStdString() +
                                                    "\nit is a folder, not a file"});
    const QString bom = dir.filePath("bom.kbr2");
    QVERIFY(common::SaveFileAtomic(bom.toStdString(), "\xEF\xBB\xBF" + good));
    f.files.answers.push_back(common::FileChoice{bom, 1});
    f.Action("mnuopen")->trigger();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.window->State().Input.Project, std::string("Deck 3"));
    QCOMPARE(f.window->State().Input.SigxB, 20.0f);
}

void MainWindowTest::menusAndPrintCommand() {
    Fixture f;
    for (const char* name : {"mnunew", "mnuopen", "mnusave", "mnusaveas", "mnuprint1", "mnuexit", "mnuprint",
                             "mnuhelpcont", "mnuhelpsearch", "mnuTheory", "mnuabout"})
        QVERIFY2(f.Action(name), name);
    // The Help menu's items, captions and order; no Database File item.
    QStringList items;
    for (const QAction* item : f.window->findChild<QMenu*>("mnuhelp")->actions())
        items << item->objectName() + " " + item->text();
    QCOMPARE(items, QStringList({"mnuhelpcont &Contents", "mnuhelpsearch &Search for Help On ...",
                                 "mnuTheory Theory Manual", "line ", "mnuabout &About Kolbar2"}));
    f.Action("mnuprint1")->trigger();
    f.Action("mnuprint")->trigger();
    QCOMPARE(f.prints, 2);
    // The theory manual beside the program, built with it.
    f.Action("mnuTheory")->trigger();
    QCOMPARE(f.manuals, QStringList{QDir::currentPath() + "/Documentation/Kolbar2 Theory Manual.pdf"});
    QVERIFY(QFile::exists(f.manuals[0]));
    // The about box: owned by the main window and not modal, as every
    // program's about box.
    f.Action("mnuabout")->trigger();
    auto* about = f.window->findChild<common::AboutBox*>("about");
    QVERIFY(about && about->isVisible());
    QCOMPARE(about->windowTitle(), QString("About K O L B A R 2 "));
    QCOMPARE(about->DescriptionLabel()->text(), QString("Plate buckling based on DNV-RP-C201"));
    QCOMPARE(about->VersionLabel()->text(), QString("Version 2.2"));
    QVERIFY(!about->isModal());
    QCOMPARE(about->parentWidget(), f.window.get());
    about->close();
    // The help collection beside the program opens at its contents.
    f.Action("mnuhelpcont")->trigger();
    auto* help = f.window->findChild<common::HelpWindow*>("help");
    QVERIFY(help);
    QVERIFY2(help->Ready(), qPrintable(help->Problem()));
    QCOMPARE(help->Tabs()->currentIndex(), 0);
    QVERIFY(help->Page()->source().toString().endsWith("index.html"));
    f.Action("mnuhelpsearch")->trigger();
    QCOMPARE(help->Tabs()->currentIndex(), 1);
    QVERIFY(f.Warnings().empty());
    // Exit closes the program's windows, the help included.
    QVERIFY(help->isVisible());
    f.Action("mnuexit")->trigger();
    QVERIFY(!f.window->isVisible());
    QVERIFY(!help->isVisible());
}

void MainWindowTest::recentFileEntryOpensItsFile() {
    QTemporaryDir dir;
    const QString first = dir.filePath("first.kbr2"), second = dir.filePath("second.kbr2");
    Fixture f;
    f.Type("ib", "700");
    f.files.answers.push_back(common::FileChoice{first, 1});
    f.Action("mnusaveas")->trigger();
    f.Type("ib", "800");
    f.files.answers.push_back(common::FileChoice{second, 1});
    f.Action("mnusaveas")->trigger();
    // The File menu lists "1. second", "2. first"; choosing entry 2 opens the first file.
    QAction* entry2 = nullptr;
    for (QAction* a : f.window->findChildren<QAction*>())
        if (a->text() == "2. " + first && a->isVisible()) entry2 = a;
    QVERIFY(entry2);
    entry2->trigger();
    QCOMPARE(f.window->State().Input.s, 700.0f);
    QCOMPARE(f.Get("ib")->text(), QString("700"));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), "Kolbar2: " + first);
    QCOMPARE(f.settings.Get("RecentFile1"), first.toStdString());
    QCOMPARE(f.settings.Get("RecentFile2"), second.toStdString());
}

void MainWindowTest::reportPageComesOutAsPdf() {
    QTemporaryDir dir;
    Fixture f;
    const QString pdf = dir.filePath("report.pdf");
    const common::PrintRun run = common::PrintReportToPdf(pdf, [&f](common::DrawingSurface& surface) {
        kolbar2::PrintReport(surface, f.window->State(), {"12.12.2026", 9, 5});
    });
    QVERIFY2(!run.Failed, qPrintable(run.Error));
    QCOMPARE(run.CopiesPrinted, 1);
    QVERIFY(ReadAll(pdf).startsWith("%PDF"));

    // The effective-width labels keep a gap of at least half a blank to the
    // strip's supported end on the paper, as on screen (one label with both
    // edges in compression, two with edge A in tension).
    for (const auto& [sigxA, labels] : {std::pair{"-30", 1}, std::pair{"10", 2}}) {
        f.Type("isigx1", sigxA);
        f.Type("isigx2", "-30");
        const pagetest::PrintedPage page = pagetest::PrintInspected(pdf, [&f](common::DrawingSurface& surface) {
            kolbar2::PrintReport(surface, f.window->State(), {"12.12.2026", 9, 5});
        });
        QVERIFY2(!page.failed, qPrintable(page.error));
        const QStringList outside = pagetest::OutsideTheFrame(page);
        QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
        // The supported end: the thick upright line furthest left.
        pagetest::Mark end;
        for (const pagetest::Mark& m : page.Of(common::DrawOp::Kind::Line))
            if (m.paper.width() < 1 && m.paper.height() > 0 &&
                (end.paper.isNull() || m.op.State.DrawWidth > end.op.State.DrawWidth ||
                 (m.op.State.DrawWidth == end.op.State.DrawWidth && m.paper.left() < end.paper.left())))
                end = m;
        int found = 0;
        for (const pagetest::Mark& m : page.Of(common::DrawOp::Kind::Text)) {
            if (!m.op.Text.ends_with("*)")) continue;
            ++found;
            // Arial's blank is 0.278 em; a printer dot 1/600 inch.
            const double halfBlank = 0.278 / 2 * m.op.State.FontSize * common::kTwipsPerPoint;
            const double endInk = end.paper.left() - end.op.State.DrawWidth * 1440 / 600.0 / 2;
            QVERIFY2(m.paper.right() + halfBlank <= endInk,
                     qPrintable(QString("\"%1\" ends at %2, the end line's ink at %3 twips")
                                    .arg(QString::fromStdString(m.op.Text))
                                    .arg(m.paper.right())
                                    .arg(endInk)));
        }
        QVERIFY2(found == labels, qPrintable(page.Texts().join("|")));
    }
}

void MainWindowTest::caseThatCannotBeCheckedShowsNoResult() {
    // A file with a thickness of 0: the t box would not take it, so it is taken
    // as typed: the note names the rule, and the panel names the box in place
    // of a result.
    QTemporaryDir dir;
    const QString path = dir.filePath("thin.kbr2");
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("220\r\nP\r\nI\r\n2\r\n315\r\n210000\r\n1.15\r\n1\r\n400\r\n0\r\n-30\r\n-30\r\n");
    file.close();
    Fixture f;
    f.files.answers.push_back(common::FileChoice{path, 1});
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(),
             (std::vector<std::string>{"The file holds values the input boxes do not accept:\n 0.1 <= t "}));
    QVERIFY(!f.window->State().Status.Evaluated());
    QCOMPARE(f.window->State().Status.Reason(),
             std::string("Buckling check not possible: t = 0.0 is refused (0.1 <= t) "));
    QVERIFY(f.Row().Ratio.empty());  // no usage factor stands as if it were current
    QCOMPARE(f.Get("it")->text(), QString("0.0"));
    // Correcting the thickness brings the result back.
    f.Type("it", "10");
    QCOMPARE(f.Row().Ratio, std::string("0.29"));

    // A file names its grade by its place in the table: a stored yield that
    // the table's grade does not give (NV-32 gives 315 MPa up to 50 mm) is
    // said once after opening, with what the boxes do not accept, and the
    // case is checked with the table's.
    const QString moved = dir.filePath("moved.kbr2");
    QFile other(moved);
    QVERIFY(other.open(QIODevice::WriteOnly));
    other.write("220\r\nP\r\nI\r\n2\r\n355\r\n210000\r\n1.15\r\n1\r\n400\r\n0\r\n-30\r\n-30\r\n");
    other.close();
    f.files.answers.push_back(common::FileChoice{moved, 1});
    f.Action("mnuopen")->trigger();
    QCOMPARE(
        f.Warnings(),
        (std::vector<std::string>{
            "The file holds values the input boxes do not accept:\n 0.1 <= t \n\nThe material table gives other "
            "yield stresses than the file holds: the grade \"NV-32\" gives fyk = 315 MPa where the file holds 355 "
            "MPa. The file names its grades by their places in the table, and the table may have changed since the "
            "file was saved; the case is checked with the table's values."}));
    QCOMPARE(f.window->State().Input.fyk, std::int16_t{315});
}

// Without the material table, or with an empty (0 bytes or line ends only)
// or a damaged one: the file's path, the line and the reason, then a window
// whose check says why it cannot run.
void MainWindowTest::missingMaterialTableIsReported() {
    const struct {
        const char* bytes;
        const char* reason;
    } cases[] = {{nullptr, ": no such file"},
                 {"", ": the table holds no rows"},
                 {"\r\n\r\n", ": the table holds no rows"},
                 {"\"A\",-5,16,345,40,335,63,325,80,315,100,295,150,285\r\n\"Own\",1,1,1,1,1,1,1,1,1,1,1,1,1\r\n",
                  ", line 1: the yield stress fy1 -5 is outside 100 to 2000 MPa, the range of a steel"},
                 {"\"A\",355,150,345,100,335,80,325,63,315,40,295,16,285\r\n\"Own\",1,1,1,1,1,1,1,1,1,1,1,1,1\r\n",
                  ", line 1: the thickness limit t2 100 is not above t1 150 (the limits ascend from band to band)"}};
    for (const auto& c : cases) {
        QTemporaryDir folder;
        if (c.bytes) testtables::TablesWithOneReplaced(folder.path().toStdString(), "DNVmat.dat", c.bytes);
        Fixture f(folder.path());
        const std::string path = (std::filesystem::path(folder.path().toStdString()) / "DNVmat.dat").string();
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Error in databasefile: " + path + c.reason});
        QVERIFY(f.window->isVisible());
        const std::string notice = "Buckling check not possible: the material table \"DNVmat.dat\" could not be read ";
        QCOMPARE(f.window->State().Status.Reason(), notice);
        QVERIFY(f.Row().Ratio.empty());
        // No yield stress was read: its greyed box is blank, not "000".
        QCOMPARE(f.Get("ifyk")->text(), QString());
        // The checks that follow say it in the panel, without a box.
        f.Type("it", "12");
        f.window->Activate();
        QCOMPARE(f.Warnings(), std::vector<std::string>{});
        QCOMPARE(f.window->State().Status.Reason(), notice);
    }
}

void MainWindowTest::warningBoxesDoNotLoop() {
    Fixture f(QDir::currentPath(), true);
    common::MessageBoxCloser user;
    f.Type("ib", "30", "it");
    QVERIFY(user.Settles());
    QCOMPARE(user.shown, QStringList{" 50 <= s "});
    QCOMPARE(user.titles, QStringList{"Kolbar2"});
    // The window's activation after the box brings no further box, and the
    // focus is back in the box that warned.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), 1);
    QVERIFY(f.Get("ib")->hasFocus());
    QCOMPARE(f.window->State().Input.s, 30.0f);
    f.Type("ib", "400", "it");
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), 1);
    QCOMPARE(f.Row().Ratio, std::string("0.29"));
}

// Closing, New, Open and a recent file ask before a changed case is set
// aside; each answer of the real question box does what it says.
void MainWindowTest::changedCaseIsNeverSetAsideWithoutAsking() {
    windowtest::UnsavedWorkChecks<kolbar2::MainWindow, kolbar2::MainWindowOptions>(
        {"kbr2", "igm", "1.33", "iuf", "plate strip"})
        .Run();
}

// Save and Print given by their keys act on the value typed into a box and
// not yet left, a text the box refuses stops them; New shows the new case's
// title, and the page names the file as it is spelt.
void MainWindowTest::commandsActOnTheValueStillBeingTyped() {
    windowtest::TypedValueCommandChecks<kolbar2::MainWindow, kolbar2::MainWindowOptions>(
        [](kolbar2::MainWindow& w) {
            common::RecordingSurface page;
            kolbar2::PrintReport(page, w.State(), {"1.1.2027", 9, 5});
            return windowtest::PageTexts(page);
        },
        {"kbr2", "igm", "1.33", "iuf"},
        [](kolbar2::MainWindowOptions& options, std::function<void()> print) { options.print = std::move(print); })
        .Run();
}

QTEST_MAIN(MainWindowTest)
// A thickness the check cannot take (0) is refused and stored: no passing
// result stays, on screen or on the printed page, until it is corrected.
void MainWindowTest::refusedThicknessShowsNoPassingResult() {
    for (const char* typed : {"0"}) {
        Fixture f;
        QCOMPARE(f.Row().Ratio, std::string("0.29"));
        f.Type("it", typed);
        QCOMPARE(f.Warnings(), std::vector<std::string>{" 0.1 <= t "});
        QCOMPARE(f.Get("it")->text(), QString("0"));  // as typed
        for (int pass = 0; pass < 2; ++pass) {
            const kolbar2::Plate2State& st = f.window->State();
            QVERIFY(!st.Status.Evaluated());
            QCOMPARE(st.Status.Reason(), std::string("Buckling check not possible: t = 0.0 is refused (0.1 <= t) "));
            common::RecordingSurface page;
            kolbar2::PrintReport(page, f.window->State(), common::ReportStamp{"12.12.2026", 9, 5});
            const std::vector<std::string> texts = page.Texts();
            auto printed = [&texts](const std::string& t) {
                return std::any_of(texts.begin(), texts.end(),
                                   [&t](const std::string& x) { return x.find(t) != std::string::npos; });
            };
            QVERIFY(printed(st.Status.Reason()));
            for (const char* passing : {"0.29", "101.8"}) QVERIFY2(!printed(passing), passing);
            f.window->Activate();  // a return to the window shows no result either
        }
        // A further refusal states its own reason, not the first one's.
        f.Type("it", "-2");
        QCOMPARE(QString::fromStdString(f.window->State().Status.Reason()),
                 QString("Buckling check not possible: t = -2.0 is refused (0.1 <= t) "));
        f.Type("it", "10");
        QVERIFY(f.window->State().Status.Evaluated());
        QCOMPARE(f.Row().Ratio, std::string("0.29"));
    }
}

// The two drawing areas are white and framed as in Kolbar1; every caption
// fits its place, none behind a box ("Allowable Usage Factor, UF =" keeps
// its "="); the fy box of a table grade looks disabled.
void MainWindowTest::framesAndBoxesLookAsTheyWork() {
    Fixture f;
    for (const char* name : {"pic2", "pic3"}) {
        auto* pic = f.window->findChild<common::PictureBox*>(name);
        QVERIFY(pic);
        QCOMPARE(pic->frameShape(), QFrame::Box);
        const QImage picture = pic->grab().toImage();
        QCOMPARE(QColor(picture.pixel(picture.width() / 2, 2)), QColor(Qt::white));
    }
    QCOMPARE(windowtest::LabelsNotFitting(f.window.get()).join(" | "), QString());
    QLineEdit* ifyk = f.Get("ifyk");
    QVERIFY(!ifyk->isEnabled());
    f.Get("ie")->setText(ifyk->text());
    QVERIFY(windowtest::DarkestGrey(ifyk) > windowtest::DarkestGrey(f.Get("ie")) + 40);
}

#include "MainWindowTest.moc"
