// The stiffener program's main window and batch window, driven as a user
// would: type into a box, leave it, read the result list; the message boxes
// and file dialogs are answered through the window's seams.
#include "tests/common/ToolBesideTables.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "tests/common/ui/DialogCloseChecks.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/GradeListChecks.h"
#include "tests/common/ui/TypedValueCommandChecks.h"
#include "common/core/RecordingSurface.h"
#include "tests/common/ui/UnsavedWorkChecks.h"
#include "common/core/Notifier.h"
#include "common/core/NumberFormat.h"
#include "common/core/TextFile.h"
#include "common/core/RecentFiles.h"
#include "common/ui/FileChooser.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/PictureBox.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "kolbars/ui/ProfileDialogHost.h"
#include "kolbars/ui/dialogs/StockPictures.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QPointer>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <algorithm>
#include <deque>
#include <memory>

using kolbars::MainWindow;

namespace {

struct Fixture : windowtest::MainWindowFinders<Fixture> {
    common::RecordingNotifier notifier;
    common::ScriptedFileChooser files;
    common::MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window;

    explicit Fixture(bool databaseMenu = false, kolbars::ProfileDialogFactory dialogs = {}, bool boxes = false,
                     QString folder = QDir::currentPath()) {
        kolbars::MainWindowOptions options;
        // The tests run in the build's program folder, where the tables and
        // the help collection lie beside the programs.
        options.applicationFolder = folder;
        if (!boxes) options.notifier = &notifier;
        options.fileChooser = &files;
        options.settings = &settings;
        options.showDatabaseMenu = databaseMenu;
        options.profileDialogs = std::move(dialogs);
        window = std::make_unique<MainWindow>(options);
    }
    bool Start() { return windowtest::ShowActive(window.get()); }
    kolbars::StiffenerInput& In() { return window->State().Input; }
    // Focus into the box, type over its whole text, then leave it for `next`.
    void Type(const char* name, const QString& text, const char* next = "iproj") {
        QLineEdit* box = Box(name);
        windowtest::FocusAndSelectAll(box);
        QTest::keyClicks(box, text);
        Box(next)->setFocus(Qt::MouseFocusReason);
    }
    std::vector<std::string> Warnings() { return windowtest::TakeWarnings(notifier); }
    bool Has(const char* prefix) {
        for (const QString& text : Column(0)) {
            if (text.startsWith(prefix)) return true;
        }
        return false;
    }
};

}  // namespace

class MainWindowTest : public QObject {
    Q_OBJECT
private slots:
    void keysStayInTheProfileDialogAfterItsMessage();
    void changedCaseIsNeverSetAsideWithoutAsking();
    void commandsActOnTheValueStillBeingTyped();
    void refusedDialogValueStopsClosingAndSaysWhere();
    void startShowsTheNewProjectAndItsResults();
    void leavingABoxRechecksAndTheListFollows();
    void brokenRulesWarnAndKeepTheValue();
    void tauRuleFollowsTheSafetyFormat();
    void geometryCorrectionAndSpan();
    void failedCheckIsNeverShownAsPassing();
    void recommendedValuesStandWhereTheyWereWorkedOut();
    void noEffectivePlateListsNotEvaluatedUnderTheBox();
    void onlyAReturnFromOwnWindowsRechecks();
    void warningBoxesDoNotLoop();
    void refusedBoxOnTheOtherTabWithRealBoxes();
    void missingTablesStillOpenTheWindow();
    void aCaseSavedBesideATableCutShortOpensAgain();
    void aRefusedTableReadsWholeAndShowsNoValue();
    void rightClickShowsTheProfileMenu();
    void enterAndArrowKeysMoveAsOrdered();
    void gradeListsRecheckTheCase();
    void commaAndPointAreBothDecimalSeparators();
    void decimalCommaLocaleRejectsText();
    void viewsSwitch();
    void tabsAndStiffnessControl();
    void openSaveAndSaveAsRoundTrip();
    void failedOpenKeepsTheCaseAndItsName();
    void openedCaseShowsThePictureOfItsKind();
    void closingABuiltUpDialogKeepsTheCase();
    void batchWindowLoadsRowsAndWritesResults();
    void badBatchFileChangesNothing();
    void refusedBatchRowSaysWhy();
    void profileCommandsFollowTheDialogs();
    void kindChosenBesideARefusedValueIsShown();
    void menusOfTheTwoVariants();
    void explanationWindows();
    void maximisedStartIsLaidOutFromItsSize();
    void windowPicture();
    void profileLabelReadsWhole();
};

void MainWindowTest::startShowsTheNewProjectAndItsResults() {
    Fixture f;
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("KolbarS: New File"));
    QVERIFY(f.notifier.texts.empty());  // the tables were read
    // The new-project values in their display patterns; fyp and fys are the
    // NV-32 values of the material table for t = 20 <= 50: 315.
    const std::pair<const char*, const char*> shown[] = {
        {"iproj", "Project"}, {"iident", "Test"},  {"igm", "1.15"},   {"iufa", "1.00"},     {"ifyp", "315"},
        {"ifys", "315"},      {"ie", "2.10E+5"},   {"il", "3000"},    {"ilg", "3000"},      {"it", "20.0"},
        {"is1", "600"},       {"is2", "700"},      {"ilt", "3000"},   {"isigx1", "-100.0"}, {"isigx2", "-100.0"},
        {"isigy1", "-30.0"},  {"isigy3", "-30.0"}, {"itau1", "40.0"}, {"ip1", "0.030"},     {"imcs", "12.0"},
        {"imcf", "24.0"},     {"ilks", "3000"},    {"imsf", "8.0"}};
    for (auto [name, text] : shown) QVERIFY2(f.Box(name)->text() == text, name);
    QCOMPARE(f.Get<QComboBox>("cbofyp")->currentText(), QString("NV-32"));
    QCOMPARE(f.Get<QComboBox>("cbofys")->currentIndex(), 2);
    QVERIFY(!f.Box("ifyp")->isEnabled());  // a table grade
    QVERIFY(f.Get<QRadioButton>("opt_lrfd")->isChecked());
    QVERIFY(f.Get<QRadioButton>("Optcontyes")->isChecked());
    for (const char* name : {"ilkc", "imcs", "imcf"}) QVERIFY(!f.Box(name)->isEnabled());
    QVERIFY(f.Get<QRadioButton>("optbuckling")->isChecked());
    QVERIFY(f.Get<QGroupBox>("fr23")->isHidden());
    QVERIFY(f.Get<QGroupBox>("fr24")->isHidden());
    // The layout in twips (1440 to the inch): the window 15360 twips wide
    // (1024 px at 96 dpi); fr1 keeps its 6300 twips of height, which fr2
    // takes and below which fr3 starts; fr1 is whole(0.38 x 15360) = 5837
    // twips wide.
    const double dpi = f.window->screen()->logicalDotsPerInchX();
    auto px = [dpi](double twips) { return int(std::lround(twips * dpi / 1440)); };
    QCOMPARE(f.window->width(), px(15360));
    QCOMPARE(f.Get("fr1")->height(), px(6300));
    QCOMPARE(f.Get("fr2")->height(), px(6300));
    QCOMPARE(f.Get("fr3")->y(), px(6300));
    QCOMPARE(f.Get("fr1")->width(), px(5837));

    QVERIFY(f.Start());
    const QStringList texts = f.Column(0);
    // s1 600 and s2 700 differ: two plate fields with transverse compression.
    QCOMPARE(texts[0], QString("PLATE BUCKLING CHECK (DNV-RP-C201):"));
    QVERIFY(texts[1].startsWith("PL1: Buckling - UF = Sigy/(ksp*SigyRd) = "));
    QVERIFY(texts[2].startsWith("PL2: Buckling - UF = Sigy/(ksp*SigyRd) = "));
    QCOMPARE(texts[3],
             QString("STIFFENER BUCKLING CHECK (DNV-RP-C201): (1 = Support, 2 = field; s = stiffener, p = plate)"));
    // SigxA = SigxB = -100: the stress at the stiffener is -100.
    QVERIFY(texts[4].startsWith("se = "));
    QVERIFY(texts[4].contains("    Sigxsd = -100.0 MPa"));
    for (const char* row : {"UF1s=", "UF1p=", "UF2s=", "UF2p=", "Shear check:  Vsd/Vrd = "}) QVERIFY2(f.Has(row), row);
    QCOMPARE(f.List()->headerItem()->text(1), QString("Interaction Ratio"));
    QCOMPARE(f.List()->headerItem()->text(2), QString("Reference "));
    const auto& rows = f.window->State().Results;
    QCOMPARE(f.Column(1)[1], QString::fromStdString(rows.PlateBucklingRow1.Ratio));
    const QColor colour = f.List()->topLevelItem(1)->foreground(1).color();
    QVERIFY(colour == QColor(0, 128, 0) || colour == QColor(128, 0, 0));
    QVERIFY(f.List()->topLevelItem(0)->font(0).bold());
    QVERIFY(f.Warnings().empty());
}

void MainWindowTest::leavingABoxRechecksAndTheListFollows() {
    Fixture f;
    QVERIFY(f.Start());
    f.Type("isigx1", "-150");
    f.Type("isigx2", "-150");
    QCOMPARE(f.In().SigxA, -150.0);
    QVERIFY(f.Column(0)[4].contains("    Sigxsd = -150.0 MPa"));
    // The yield stress follows the thickness: NV-32 gives 315 up to 50 mm
    // and 295 above 50 up to 63 mm.
    f.Type("it", "60");
    QCOMPARE(f.Box("ifyp")->text(), QString("295"));
    QCOMPARE(f.In().fyp, 295.0f);
    f.Type("it", "20");
    QCOMPARE(f.Box("ifyp")->text(), QString("315"));
    // Equal spacings: one plate-buckling line for both fields.
    f.Type("is2", "600");
    QVERIFY(f.Column(0)[1].startsWith("PL1/PL2: Buckling - UF = Sigy/(ksp*SigyRd) = "));
    QVERIFY(!f.Has("PL2: Buckling"));
    // The yield view: the lateral check goes with the pressure.
    f.Get<QRadioButton>("optyield")->click();
    QCOMPARE(f.Column(0)[0], QString("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"));
    QVERIFY(f.Has("STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):"));
    f.Type("ip1", "0");
    QCOMPARE(f.Column(0)[0], QString("PLATE YIELD CHECK (Points A-D):"));
    QVERIFY(!f.Has("STIFFENER SECTION MODULUS CHECK"));
    QVERIFY(f.Has("PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 200):"));
    // +/- turns the pressure over and back.
    f.Type("ip1", "0.0125");
    f.Get<QPushButton>("Command3")->click();
    QCOMPARE(f.Box("ip1")->text(), QString("-0.0125"));  // the psd the case holds, not "-0.013"
    f.Get<QPushButton>("Command3")->click();
    QCOMPARE(f.Box("ip1")->text(), QString("0.0125"));
    QCOMPARE(f.In().psd.Value(), 0.0125);  // the number typed, as a case file gives it
    // Leaving a box unchanged still rechecks.
    f.List()->clear();
    f.Box("il")->setFocus(Qt::MouseFocusReason);
    f.Box("ilg")->setFocus(Qt::MouseFocusReason);
    QVERIFY(f.List()->topLevelItemCount() > 0);
    f.Box("iproj")->setFocus(Qt::MouseFocusReason);
    // The project texts are stored and start no check.
    f.List()->clear();
    f.Type("iproj", "Deck 4", "iident");
    QCOMPARE(f.In().Project, std::string("Deck 4"));
    QCOMPARE(f.List()->topLevelItemCount(), 0);
}

// A value outside its rule stays stored and shown as typed, the warning names
// the rule, the focus returns to the box and no check is evaluated while it
// stands.
void MainWindowTest::brokenRulesWarnAndKeepTheValue() {
    struct Case {
        const char* box;
        const char* typed;
        const char* shown;
        const char* warning;  // nullptr: none
    };
    // Tau: fyp / (sqrt 3 gm) = 315 / (1.7320508 x 1.15) = 158.1 MPa.
    const Case cases[] = {
        {"it", "0.05", "0.05", " 0.1 <= t "},  // not "0.1", which the rule takes
        {"igm", "2.6", "2.6", " 0.5 < gm < 2.5 "},
        {"igm", "2.5", "2.50", nullptr},  // the ends are accepted
        {"iufa", "0.49", "0.49", " 0.5 < UF < 1.5 "},
        {"is2", "9", "9", " 10 <= s2  "},
        {"ilt", "49", "49", " 50 <= lt "},
        {"ie", "999.6", "999.6", " 1000 <= E-modulus "},  // though its pattern writes 1.00E+3
        {"ie", "1000", "1.00E+3", nullptr},
        {"itau1", "159", "159", " Tau < TauRd =158 MPa, ref ch 7.4 in DNV-RP-C201 "},
        {"itau1", "-158", "-158.0", nullptr},
    };
    for (const Case& c : cases) {
        Fixture f;
        QVERIFY(f.Start());
        f.Type(c.box, c.typed, "isigx1");
        const auto warnings = f.Warnings();
        if (c.warning) {
            QVERIFY2(!warnings.empty() && warnings[0] == c.warning, c.box);
            QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box(c.box)));
        } else {
            // The check itself may have its own say about the value; the
            // box's rule says nothing.
            for (const Case& other : cases) {
                if (other.warning) QVERIFY2(warnings.empty() || warnings[0] != other.warning, c.box);
            }
        }
        QCOMPARE(f.Box(c.box)->text(), QString(c.shown));
    }
    Fixture f;
    QVERIFY(f.Start());
    f.Type("it", "0.05", "isigx1");
    QCOMPARE(f.In().t.Value(), 0.05);
}

// Tau's rule rests on gm and fyp: Tau = 170 breaks it under LRFD (TauRd =
// 315 / (1.7320508 x 1.15) = 158.1 MPa) and keeps it under WSD (gm = 1.00,
// TauRd = 181.9 MPa). The case of WSD (or of a stronger plate) and Tau = 170
// shows one list whichever was set first, and the LRFD case one refusal,
// named after its own TauRd.
void MainWindowTest::tauRuleFollowsTheSafetyFormat() {
    const auto lrfd = [](Fixture& f) { QTest::mouseClick(f.Get<QRadioButton>("opt_lrfd"), Qt::LeftButton); };
    const auto wsd = [](Fixture& f) { QTest::mouseClick(f.Get<QRadioButton>("opt_wsd"), Qt::LeftButton); };
    const auto tau = [](Fixture& f) { f.Type("itau1", "170", "isigx1"); };
    const auto listOf = [](const std::vector<std::function<void(Fixture&)>>& steps) {
        Fixture f;
        if (!f.Start()) return QStringList{"no window"};
        for (const auto& step : steps) step(f);
        QApplication::processEvents();
        return f.Column(0) + f.Column(1);
    };
    // Or a plate of NV-36: TauRd = 355 / (1.7320508 x 1.15) = 178.2 MPa.
    const auto nv36 = [](Fixture& f) {
        auto* grades = f.Get<QComboBox>("cbofyp");
        const int k = grades->findText("NV-36");
        grades->setCurrentIndex(k);
        emit grades->activated(k);
    };
    const QStringList wsdThenTau = listOf({wsd, tau});
    QVERIFY(!wsdThenTau.join("|").contains("refused"));
    QCOMPARE(listOf({tau, wsd}), wsdThenTau);
    const QStringList gradeThenTau = listOf({nv36, tau});
    QVERIFY(!gradeThenTau.join("|").contains("refused"));
    QCOMPARE(listOf({tau, nv36}), gradeThenTau);
    const QString refused = "Tau = 170.0 is refused (Tau < TauRd =158 MPa, ref ch 7.4 in DNV-RP-C201)";
    for (const QStringList& list : {listOf({wsd, tau, lrfd}), listOf({tau, wsd, lrfd})})
        QVERIFY2(list.join("|").contains(refused) && !list.join("|").contains("UF ="), qPrintable(list.join("|")));
}

void MainWindowTest::geometryCorrectionAndSpan() {
    Fixture f;
    QVERIFY(f.Start());
    // s1 3500 > l 3000: s1 := l, and then Lg 3000 < 3000 + 700 is lengthened
    // to 3700 in the same check, each with its warning, the focus in Lg.
    f.Type("is1", "3500", "isigx1");
    QCOMPARE(f.Warnings(), (std::vector<std::string>{" s1 <= l, Program corrects the value  ",
                                                     " Lg >= (s1 + s2), Program corrects the value "}));
    QCOMPARE(f.Box("is1")->text(), QString("3000"));
    QCOMPARE(f.In().s1.Value(), 3000.0);
    QCOMPARE(f.Box("ilg")->text(), QString("3700"));
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box("ilg")));
    // Leaving it checks again and finds nothing to correct.
    f.Box("isigx1")->setFocus(Qt::MouseFocusReason);
    QVERIFY(f.Warnings().empty());

    // A shorter span shortens Lt with it; s1 and s2 follow through the
    // correction, one at a time.
    Fixture g;
    QVERIFY(g.Start());
    g.Type("il", "2000", "isigx1");
    QCOMPARE(g.Box("ilt")->text(), QString("2000"));
    QCOMPARE(g.In().lt, 2000.0f);
    QVERIFY(g.Warnings().empty());
    g.Type("il", "40", "isigx1");
    QCOMPARE(g.Warnings().front(), std::string(" l >= 50 "));
    QCOMPARE(g.Box("ilt")->text(), QString("2000"));  // not rewritten below the rule
}

// t = 0 breaks the box's rule: its warning alone, and the check is not
// evaluated with it (the reason names the box); no result line may show a
// passing usage factor for it.
void MainWindowTest::failedCheckIsNeverShownAsPassing() {
    Fixture f;
    QVERIFY(f.Start());
    f.Type("it", "0", "isigx1");
    QCOMPARE(f.Warnings(), std::vector<std::string>{" 0.1 <= t "});
    QVERIFY(f.window->State().Status.NotEvaluated());
    QCOMPARE(f.window->State().Status.Reason(), std::string("t = 0.0 is refused (0.1 <= t)"));
    for (int i = 0; i < f.List()->topLevelItemCount(); ++i) {
        QTreeWidgetItem* item = f.List()->topLevelItem(i);
        if (item->text(1).isEmpty()) continue;
        QVERIFY2(item->foreground(1).color() != QColor(0, 128, 0), qPrintable(item->text(0)));
    }
    // Back to a sound thickness: the list is current again.
    f.Type("it", "20", "isigx1");
    QVERIFY(!f.window->State().Status.NotEvaluated());
    QVERIFY(f.Has("UF2s="));
}

// The greyed recommended values after a check error: where the capacity
// check worked them out (SigxA = SigxB = -300: errors of the checks after
// the buckling length, Nsd above Ne among them), they stand as the
// interaction rows and the printed page use them: lk of Eq 7.75, km1 12.0,
// km2 24.0, and on the sniped tab lk = l = 3000 and km2 8.0. Where the
// capacity check did not run (no plate, t = 0), it worked none out: blank.
void MainWindowTest::recommendedValuesStandWhereTheyWereWorkedOut() {
    Fixture f;
    QVERIFY(f.Start());
    f.Type("isigx1", "-300", "isigx2");
    f.Type("isigx2", "-300", "isigy1");
    const kolbars::StiffenerState& st = f.window->State();
    QVERIFY(st.Status.NotEvaluated());
    QVERIFY(!st.CapacityStatus.NotEvaluated());
    // The length the interaction rows were worked with, and that the page prints.
    QVERIFY(st.Values.lk > 1500 && st.Values.lk <= 3000);
    // The box shows that length as the case holds it, all its digits.
    QCOMPARE(f.Box("ilkc")->text().toFloat(), static_cast<float>(st.Values.lk));
    QCOMPARE(f.Box("imcs")->text(), QString("12.0"));
    QCOMPARE(f.Box("imcf")->text(), QString("24.0"));

    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    QVERIFY(st.Status.NotEvaluated());
    QVERIFY(!st.CapacityStatus.NotEvaluated());
    QCOMPARE(f.Box("ilks")->text(), QString("3000"));
    QCOMPARE(f.Box("imsf")->text(), QString("8.0"));

    // No plate: the capacity check does not run, and finds no length.
    f.Type("it", "0", "isigx1");
    QVERIFY(st.CapacityStatus.NotEvaluated());
    QCOMPARE(f.Box("ilks")->text(), QString());
    QCOMPARE(f.Box("imsf")->text(), QString());
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(0);
    for (const char* name : {"ilkc", "imcs", "imcf"}) QCOMPARE(f.Box(name)->text(), QString());
    f.Warnings();
}

// Eq 7.16 without a root (SigyA = SigyC = -250): the error box comes over
// the finished list, which already shows the interaction rows "not
// evaluated" in red and no se, p0 or z*; after the box nothing green of the
// interaction stands either.
void MainWindowTest::noEffectivePlateListsNotEvaluatedUnderTheBox() {
    Fixture f(false, {}, true);
    QVERIFY(f.Start());
    QVERIFY(f.Has("UF2s="));
    struct Seen {
        QString box;
        QStringList rows, ratios;
        QList<QColor> colours;
    };
    QList<Seen> seen;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            Seen now{box->text(), f.Column(0), f.Column(1), {}};
            for (int i = 0; i < f.List()->topLevelItemCount(); ++i)
                now.colours << f.List()->topLevelItem(i)->foreground(1).color();
            seen << now;
            box->accept();
        }
    });
    closer.start(20);
    f.Type("isigy1", "-250", "isigy3");
    f.Type("isigy3", "-250", "itau1");
    QTRY_VERIFY(!seen.isEmpty() && seen.last().box.contains("ref eq 7.16"));
    QTest::qWait(200);
    closer.stop();
    auto check = [](const QStringList& rows, const QStringList& ratios, const QList<QColor>& colours) {
        int notEvaluated = 0;
        for (int i = 0; i < rows.size(); ++i) {
            QVERIFY2(!rows[i].startsWith("se = "), qPrintable(rows[i]));
            if (!rows[i].startsWith("UF")) continue;
            QCOMPARE(ratios[i], QString("n/a"));
            QCOMPARE(colours[i], QColor(128, 0, 0));
            ++notEvaluated;
        }
        QCOMPARE(notEvaluated, 4);
        QVERIFY(std::any_of(rows.begin(), rows.end(),
                            [](const QString& r) { return r.startsWith("se, p0, z*: not evaluated (Error:"); }));
    };
    const Seen& under = seen.last();
    check(under.rows, under.ratios, under.colours);
    QList<QColor> now;
    for (int i = 0; i < f.List()->topLevelItemCount(); ++i) now << f.List()->topLevelItem(i)->foreground(1).color();
    check(f.Column(0), f.Column(1), now);
}

// Coming back from another application does not check the case again (nor
// show its error box again); coming back from one of the program's own
// windows (the about box) does, but shows the error box of the unchanged
// case no second time. A changed case that cannot be evaluated shows its box.
void MainWindowTest::onlyAReturnFromOwnWindowsRechecks() {
    Fixture f;
    QVERIFY(f.Start());
    f.Type("isigy1", "-250", "isigy3");
    f.Type("isigy3", "-250", "itau1");
    QVERIFY(f.window->State().Status.NotEvaluated());
    f.Warnings();
    f.List()->clear();
    QApplication::setActiveWindow(nullptr);
    QVERIFY(!f.window->isActiveWindow());
    QApplication::setActiveWindow(f.window.get());
    QVERIFY(f.window->isActiveWindow());
    QTest::qWait(50);
    QCOMPARE(f.List()->topLevelItemCount(), 0);
    QVERIFY(f.Warnings().empty());
    f.Action("mnuabout")->trigger();
    QWidget* about = QApplication::activeWindow();
    QTRY_VERIFY((about = QApplication::activeWindow()) != nullptr && about != f.window.get());
    QTRY_COMPARE(QGuiApplication::focusWindow(), about->windowHandle());
    QCOMPARE(f.List()->topLevelItemCount(), 0);
    f.window->activateWindow();
    QTRY_COMPARE(QGuiApplication::focusWindow(), f.window->windowHandle());
    QVERIFY(f.List()->topLevelItemCount() > 0);
    QVERIFY(f.Warnings().empty());
    f.Type("isigy1", "-260", "isigy3");
    const auto warnings = f.Warnings();
    QCOMPARE(warnings.size(), std::size_t(1));
    QCOMPARE(warnings[0], f.window->State().Status.Reason());
}

// A window that starts maximised keeps that size and is laid out from it:
// the result frame spans the window less its margins and the frames stay
// inside it. Back to the normal state it takes the designed layout again.
void MainWindowTest::maximisedStartIsLaidOutFromItsSize() {
    Fixture f;
    const QSize designed = f.window->size();
    f.window->showMaximized();
    QVERIFY(QTest::qWaitForWindowExposed(f.window.get()));
    QTRY_VERIFY(f.window->isMaximized());
    QTRY_VERIFY(f.window->width() != designed.width() || f.window->height() != designed.height());
    auto* fr3 = f.Get<QGroupBox>("fr3");
    auto* fr2 = f.Get<QGroupBox>("fr2");
    QVERIFY(fr3 && fr2);
    const int width = f.window->centralWidget() ? f.window->centralWidget()->width() : f.window->width();
    // fr3 is W - 2.5 m wide with m = 0.01 W.
    QVERIFY2(std::abs(fr3->width() - 0.975 * f.window->width()) <= 2,
             qPrintable(QString("%1 of %2").arg(fr3->width()).arg(f.window->width())));
    QVERIFY(fr2->geometry().right() <= width);
    QVERIFY(f.List()->topLevelItemCount() > 0);
    f.window->showNormal();
    QTRY_VERIFY(!f.window->isMaximized());
    QTRY_COMPARE(f.window->size(), designed);
}

// With the real message boxes: a warning takes the focus from the box and
// the activation from the window; neither may start the handling again, so
// the boxes of one leave come once each, and the window then stays quiet.
void MainWindowTest::warningBoxesDoNotLoop() {
    Fixture f(false, {}, true);
    QVERIFY(f.Start());
    QStringList shown;
    QTimer closer;
    QObject::connect(&closer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            shown << box->text();
            box->accept();
        }
    });
    closer.start(20);
    // t = 0 breaks the rule of the box: its warning, and no check runs on it.
    f.Type("it", "0", "isigx1");
    QTest::qWait(600);
    const QStringList first = shown;
    QCOMPARE(first, QStringList{" 0.1 <= t "});
    QTest::qWait(400);
    QCOMPARE(shown, first);
    // A real return of the user to the window checks again, but the case is
    // unchanged: no box comes to take the click that brought the user back.
    f.window->Activate();
    QTest::qWait(300);
    QCOMPARE(shown, first);
    closer.stop();
}

// With the real message boxes: the sniped tab's own km2 = 0 warns once;
// turning to the continuous tab brings no second box and no verdict; Save
// stops with the rule and a box that names km2 and its tab, which comes back
// into view with the focus in the box, and nothing is saved.
void MainWindowTest::refusedBoxOnTheOtherTabWithRealBoxes() {
    Fixture f(false, {}, true);
    QVERIFY(f.Start());
    common::MessageBoxCloser user;
    const QStringList& shown = user.shown;
    auto* tabs = f.Get<QTabWidget>("sstabcont");
    tabs->setCurrentIndex(1);
    f.Get<QRadioButton>("optsnipedno")->click();
    f.Type("imsf", "0", "iproj");
    QTRY_COMPARE(shown, QStringList{" 3 <= moment factor <= 40 "});
    // The user is back in the box (where the box's focus went after the warning).
    QVERIFY(windowtest::ShowActive(f.window.get()));
    f.Box("imsf")->setFocus(Qt::MouseFocusReason);
    QTRY_VERIFY(f.Box("imsf")->hasFocus());
    QTabBar* bar = tabs->tabBar();
    QTest::mouseClick(bar, Qt::LeftButton, {}, bar->tabRect(0).center());
    QTest::qWait(400);
    QCOMPARE(tabs->currentIndex(), 0);
    QCOMPARE(shown.size(), 1);
    QVERIFY(!f.Has("UF"));
    f.files.Answer(QTemporaryDir().filePath("none.kbrs"));
    f.Action("mnusave")->trigger();
    QTRY_COMPARE(shown.size(), 3);
    QCOMPARE(shown[1], QString(" 3 <= moment factor <= 40 "));
    QVERIFY2(shown[2].startsWith("The command stops: the box \"Field moment factor km2:\" on the tab \"Sniped "
                                 "stiffener\" of the window"),
             qPrintable(shown[2]));
    QVERIFY(f.files.saved.empty());
    QCOMPARE(tabs->currentIndex(), 1);
    QVERIFY(f.Box("imsf")->isVisible());
    QCOMPARE(f.window->focusWidget(), static_cast<QWidget*>(f.Box("imsf")));
    QCOMPARE(f.Box("imsf")->text(), QString("0"));  // as typed
}

// bfprof.dat cut to its first 10 rows: the new case (an L stiffener) is
// saved and opens again without a word, its bulb-flat row 10, of a kind it
// does not use, not looked up. An OrvaS file says once after opening what it
// does not hold, and the yield stresses the table gives its grades otherwise.
void MainWindowTest::aCaseSavedBesideATableCutShortOpensAgain() {
    QTemporaryDir folder;
    testtables::TablesWithOneReplaced(folder.path().toStdString(), "bfprof.dat",
                                      testtables::ShippedTableCut("bfprof.dat", 10));
    Fixture f(false, {}, false, folder.path());
    QVERIFY(f.Start());
    QVERIFY(f.Warnings().empty());
    const QString a = folder.filePath("deck.kbrs"), b = folder.filePath("again.kbrs");
    f.files.Answer(a);
    f.Action("mnusave")->trigger();
    f.Action("mnunew")->trigger();
    f.files.Answer(a, 1);
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{});
    QCOMPARE(f.In().CurrentFile, a.toStdString());
    f.files.Answer(b);
    f.Action("mnusaveas")->trigger();
    QCOMPARE(common::ReadFileBytes(b.toStdString()), common::ReadFileBytes(a.toStdString()));

    f.files.Answer(QString(MERVANE_TEST_DIR "/../files/fixtures/case.ops"), 2);
    f.Action("mnuopen")->trigger();
    const auto said = f.Warnings();
    QCOMPARE(said.size(), std::size_t(1));
    QVERIFY2(said[0].starts_with("This OrvaS file holds no value for some settings of the case; they are taken as: "
                                 "safety format LRFD with gm = 1.00;"),
             said[0].c_str());
    QVERIFY2(
        said[0].find("the plate grade \"NV-36\" gives fyp = 355 MPa where the file holds 315 MPa") != std::string::npos,
        said[0].c_str());
    QCOMPARE(f.Box("ifyp")->text(), QString("355"));
}

// Without the tables, or with an empty (0 bytes or line ends only) or a
// damaged one, the window still opens, names every table refused, with the
// line and the reason, in its one box of the start, and shows no result as
// passing: the list says why, and no check or box rule brings a second box
// about a table never read. A profile table refused stops only the profiles
// it holds: the new case's rolled L stops with lprof.dat, and is checked with
// bfprof.dat or fprof.dat refused.
void MainWindowTest::missingTablesStillOpenTheWindow() {
    const struct {
        const char* table;  // "": no tables at all
        const char* bytes;
        std::vector<const char*> reasons;
        bool checked;  // the new case is checked
    } cases[] = {
        {"",
         "",
         {"bfprof.dat: no such file", "lprof.dat: no such file", "tprof.dat: no such file", "fprof.dat: no such file",
          "DNVmat.dat: no such file"},
         false},
        {"DNVmat.dat", "\r\n", {"DNVmat.dat: the table holds no rows"}, false},
        {"lprof.dat", "\r\n", {"lprof.dat: the table holds no rows"}, false},
        {"fprof.dat", "\r\n", {"fprof.dat: the table holds no rows"}, true},
        {"DNVmat.dat",
         "\"NV-NS\",235,50\r\n\"NV-27\",265,50,255,63,245,80,235,100,225,150,215,200,205\r\n",
         {"DNVmat.dat, line 1: the row is short: this line holds a name and 2 numbers where a row has 13 (a row is "
          "a name and 13 numbers and ends at a line end)"},
         false},
        {"lprof.dat",
         "150,90,9,9\r\n150,90,9,95\r\n",
         {"lprof.dat, line 2: the flange thickness tf 95 exceeds the flange width B 90"},
         false},
        {"lprof.dat",
         "150,90,9,9\r\n150,90,12\r\n150,90,15,15\r\n",
         {"lprof.dat, line 2: the row is short: this line holds 3 of its 4 fields, and read on, the row would end "
          "inside line 3 (a row is 4 numbers and ends at a line end)"},
         false},
        {"bfprof.dat",
         "80,5,14,4,541\r\n80,6,14,4,621\r\n100,6,155,4.5,774\r\n",
         {"bfprof.dat, line 3: the bulb width c 155 exceeds the height H 100"},
         true},
        {"DNVmat.dat",
         "\"NV-NS\",3e38,50,215,63,215,80,215,100,195,150,185,200,175\r\n\"User defined\",235,16,235,40,"
         "235,63,235,80,235,100,235,150,235\r\n",
         {"DNVmat.dat, line 1: the yield stress fy1 3E+38 is outside 100 to 2000 MPa, the range of a steel"},
         false},
    };
    for (const auto& c : cases) {
        const char* table = c.table;
        QTemporaryDir folder;
        if (*table) testtables::TablesWithOneReplaced(folder.path().toStdString(), table, c.bytes);
        Fixture f(false, {}, false, folder.path());
        QVERIFY(f.Start());
        std::string refusal;
        for (const char* reason : c.reasons)
            refusal += (refusal.empty() ? "" : "\n") +
                       ("Error in databasefile: " + folder.path().toStdString() + "/" + reason);
        QCOMPARE(f.notifier.texts, std::vector<std::string>{refusal});
        QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("KolbarS: New File"));
        QCOMPARE(f.window->State().Status.NotEvaluated(), !c.checked);
        if (c.checked) continue;
        // The material table stops every check with the start's refusal; the
        // L table the L's, with its own.
        const std::string why = std::string(table) == "lprof.dat" ? "the L table was not read at start (" +
                                                                        refusal.substr(refusal.find(": ") + 2) + ")"
                                                                  : refusal;
        QCOMPARE(f.window->State().Status.Reason(), why);
        QCOMPARE(f.Column(0).join("|"),
                 "No results: the check could not be evaluated (" + QString::fromStdString(why) + ")");
        for (int i = 0; i < f.List()->topLevelItemCount(); ++i) {
            QTreeWidgetItem* item = f.List()->topLevelItem(i);
            if (item->text(1).isEmpty()) continue;
            QVERIFY2(item->foreground(1).color() != QColor(0, 128, 0), qPrintable(item->text(0)));
        }
        f.Type("it", "15", "isigx1");  // and stays usable
        QCOMPARE(f.Box("it")->text(), QString("15.0"));
        // Tau has no TauRd to be held to without a yield stress: typed, or
        // left with Return, it brings no box of its own.
        f.Type("itau1", "50", "ip1");
        f.Press("itau1", Qt::Key_Return);
        QCOMPARE(f.notifier.texts, std::vector<std::string>{refusal});
        f.window->Activate();
        QCOMPARE(f.notifier.texts, std::vector<std::string>{refusal});
        QCOMPARE(f.window->State().Status.Reason(), why);
    }
}

// A table refused at start: its reason reads whole in the result list (the
// line wraps to the list's width), no box shows a value that was never read,
// and no check box offers what no check worked out.
void MainWindowTest::aRefusedTableReadsWholeAndShowsNoValue() {
    QTemporaryDir folder;
    testtables::TablesWithOneReplaced(
        folder.path().toStdString(), "DNVmat.dat",
        "\"A\",355,16,345,40,335,63,325,80,3150,100,295,150,285\r\n\"User defined\",235,16,235,40,235,63,235,80,"
        "235,100,235,150,235\r\n");
    Fixture f(false, {}, false, folder.path());
    QVERIFY(f.Start());
    const std::string refusal = "Error in databasefile: " + folder.path().toStdString() +
                                "/DNVmat.dat, line 1: the yield stress fy5 3150 is outside 100 to 2000 MPa, the range "
                                "of a steel";
    QCOMPARE(f.notifier.texts, std::vector<std::string>{refusal});
    const QString cut = windowtest::NoResultsLineCut(f.List());
    QVERIFY2(cut.isEmpty(), qPrintable(cut));
    for (const char* box : {"ifyp", "ifys"}) QVERIFY2(f.Box(box)->text().isEmpty(), qPrintable(f.Box(box)->text()));
    QVERIFY(!f.Get("shear_chbox")->isEnabled());
    windowtest::SaveScreenshot(f.window.get(), "kolbars-refused-table");
}

void MainWindowTest::rightClickShowsTheProfileMenu() {
    Fixture f;
    QVERIFY(f.Start());
    auto* menu = f.Get<QMenu>("mnustiff");
    for (const char* name : {"it", "fr21", "Label21", "pic21", "sstabcont", "opt_lrfd"}) {
        QWidget* w = f.Get(name);
        QVERIFY2(w, name);
        QVERIFY2(w->contextMenuPolicy() == Qt::CustomContextMenu, name);
        emit w->customContextMenuRequested(QPoint(2, 2));
        QVERIFY2(menu->isVisible(), name);
        menu->hide();
    }
    for (const char* name : {"ListView1", "cbofyp", "fr23", "Option1", "shear_chbox", "Command3"}) {
        QVERIFY2(f.Get(name)->contextMenuPolicy() != Qt::CustomContextMenu, name);
    }
}

// A grade chosen in either list rechecks the case with its yield stress.
void MainWindowTest::gradeListsRecheckTheCase() {
    Fixture f;
    QVERIFY(f.Start());
    windowtest::CheckChosenGradeRechecks(f, "cbofyp", "ifyp");
    if (QTest::currentTestFailed()) return;
    windowtest::CheckChosenGradeRechecks(f, "cbofys", "ifys");
}

void MainWindowTest::enterAndArrowKeysMoveAsOrdered() {
    Fixture f;
    QVERIFY(f.Start());
    auto box = [&](const char* name) { return static_cast<QWidget*>(f.Box(name)); };
    const char* enter[][2] = {{"iproj", "iident"},  {"iident", "igm"},   {"igm", "iufa"},      {"ie", "il"},
                              {"il", "ilg"},        {"ilg", "it"},       {"it", "is1"},        {"is1", "is2"},
                              {"is2", "ilt"},       {"ilt", "isigx1"},   {"isigx1", "isigx2"}, {"isigx2", "isigy1"},
                              {"isigy1", "isigy3"}, {"isigy3", "itau1"}, {"itau1", "ip1"},     {"ip1", "iproj"},
                              {"imcf", "il"}};
    for (auto& step : enter) QVERIFY2(f.Press(step[0], Qt::Key_Return) == box(step[1]), step[0]);
    QCOMPARE(f.Press("iufa", Qt::Key_Return), f.Get("cbofyp"));
    QTest::keyClick(f.Get("cbofyp"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), f.Get("cbofys"));
    QTest::keyClick(f.Get("cbofys"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), box("ie"));
    // The yield boxes are reached only with the user's own grades.
    for (const char* name : {"cbofyp", "cbofys"}) {
        auto* list = f.Get<QComboBox>(name);
        list->setCurrentIndex(list->count() - 1);
        emit list->activated(list->count() - 1);
    }
    QCOMPARE(f.Press("ifyp", Qt::Key_Return), box("ifys"));
    QCOMPARE(f.Press("ifys", Qt::Key_Return), box("ie"));
    // Down runs il, ilg, it, is1, is2, ilt, isigx1, isigy1, itau1, isigx2,
    // isigy3, ip1 and round; Up the other way; Left and Right along the
    // stress boxes.
    const char* down[] = {"il",     "ilg",    "it",    "is1",    "is2",    "ilt",
                          "isigx1", "isigy1", "itau1", "isigx2", "isigy3", "ip1"};
    for (int i = 0; i < 12; ++i) {
        QVERIFY2(f.Press(down[i], Qt::Key_Down) == box(down[(i + 1) % 12]), down[i]);
        QVERIFY2(f.Press(down[(i + 1) % 12], Qt::Key_Up) == box(down[i]), down[i]);
    }
    const char* right[][2] = {{"isigx1", "isigx2"}, {"isigx2", "isigy1"}, {"isigy1", "isigy3"},
                              {"isigy3", "itau1"},  {"itau1", "ip1"},     {"ip1", "il"}};
    for (auto& step : right) QVERIFY2(f.Press(step[0], Qt::Key_Right) == box(step[1]), step[0]);
    QCOMPARE(f.Press("isigx1", Qt::Key_Left), box("ilt"));
    QCOMPARE(f.Press("ip1", Qt::Key_Left), box("itau1"));
    QCOMPARE(f.Press("it", Qt::Key_Right), box("it"));  // no walk outside the stress boxes

    // Own values: Enter in ie goes to the own buckling length of the tab.
    f.Get<QRadioButton>("optcontno")->click();
    QCOMPARE(f.Press("ie", Qt::Key_Return), box("ilkc"));
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    f.Get<QRadioButton>("optsnipedno")->click();
    QCOMPARE(f.Press("ie", Qt::Key_Return), box("ilks"));
    QCOMPARE(f.Press("imsf", Qt::Key_Return), box("il"));
}

void MainWindowTest::commaAndPointAreBothDecimalSeparators() {
    Fixture f;
    QVERIFY(f.Start());
    const std::tuple<const char*, double, const char*> cases[] = {
        {"12,5", 12.5, "12.5"}, {"12.5", 12.5, "12.5"}, {"  7.5 ", 7.5, "7.5"}};
    for (auto [typed, stored, shown] : cases) {
        f.Type("it", typed, "isigx1");
        QCOMPARE(f.In().t.Value(), stored);
        QCOMPARE(f.Box("it")->text(), QString(shown));
    }
    QVERIFY(f.Warnings().empty());
}

void MainWindowTest::decimalCommaLocaleRejectsText() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Fixture f;
        QVERIFY(f.Start());
        QCOMPARE(f.Box("it")->text(), QString("20,0"));
        QCOMPARE(f.Box("ip1")->text(), QString("0,030"));
        f.Type("it", "12.5", "isigx1");
        QCOMPARE(f.In().t.Value(), 12.5);
        QCOMPARE(f.Box("it")->text(), QString("12,5"));
        const QStringList before = f.Column(0) + f.Column(1);
        f.Type("it", "abc", "isigx1");
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
        QCOMPARE(f.In().t.Value(), 12.5);  // unchanged
        QCOMPARE(f.Box("it")->text(), QString("abc"));
        QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(f.Box("it")));
        QCOMPARE(common::BoxColour(f.Box("it")), common::kFocusColour);
        // No check stands beside a box that holds no value: the list says why.
        QVERIFY(before.size() > 2);
        QCOMPARE(f.Column(0),
                 QStringList{"No results: the check could not be evaluated (t = \"abc\" is not a number)"});
    }
    QLocale::setDefault(saved);
}

void MainWindowTest::viewsSwitch() {
    Fixture f;
    QVERIFY(f.Start());
    f.Get<QRadioButton>("optyield")->click();
    QCOMPARE(f.In().ResultView, std::int16_t(1));
    QVERIFY(f.Has("STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)).  Plate flange s = "));
    QVERIFY(!f.Get<QCheckBox>("z_chbox")->isEnabled());
    QVERIFY(f.Get<QCheckBox>("def_chbox")->isHidden());
    QVERIFY(!f.Get<QGroupBox>("fr23")->isHidden());
    // WSD keeps the view and changes the references.
    f.Get<QRadioButton>("opt_wsd")->click();
    QCOMPARE(f.In().gm, 1.0f);
    QCOMPARE(f.Box("igm")->text(), QString("1.00"));
    QCOMPARE(f.Get<QLabel>("text_uf")->text(), QString("Basic Usage Factor, n0 ="));
    QVERIFY(f.Get<QRadioButton>("optyield")->isChecked());
    QVERIFY(f.Has("STIFFENER SECTION MODULUS CHECK (DNV-OS-C201, sec 6, B 400):"));
    f.Get<QRadioButton>("opt_lrfd")->click();
    QCOMPARE(f.Box("igm")->text(), QString("1.15"));

    // Both: one line per group, trailing blanks on the buckling headings.
    f.Get<QRadioButton>("Option1")->click();
    const QStringList both = f.Column(0);
    QCOMPARE(both[0], QString("PLATE BUCKLING CHECK (DNV-RP-C201): "));
    QCOMPARE(both.filter("Buckling - UF = Sigy/(ksp*SigyRd)").size(), 1);
    QCOMPARE(both.filter(QRegularExpression("^UF[12][sp]=")).size(), 1);
    QVERIFY(f.Has("PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:"));
    QVERIFY(f.Get<QCheckBox>("z_chbox")->isEnabled());

    f.Get<QRadioButton>("optbuckling")->click();
    QVERIFY(f.Column(0)[4].startsWith("se = "));
    QVERIFY(f.Get<QGroupBox>("fr23")->isHidden());
    QVERIFY(!f.Get<QCheckBox>("def_chbox")->isHidden());
    // The deformation group on request, with a pressure.
    f.Get<QCheckBox>("def_chbox")->click();
    QCOMPARE(f.In().IncludeDeformation, std::int16_t(1));
    QVERIFY(f.Has("STIFFENER DEFORMATION CHECK: (Based on the full plate flange s = (s1+s2)/2, as the yield check) "));
    QVERIFY(f.Has("Deformation y = "));
}

void MainWindowTest::tabsAndStiffnessControl() {
    Fixture f;
    QVERIFY(f.Start());
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    QCOMPARE(f.In().SnipedStiffener, std::int16_t(1));
    QVERIFY(f.Get<QRadioButton>("optsnipedyes")->isChecked());
    QVERIFY(f.Has("STIFFENER BUCKLING CHECK (DNV-RP-C201): (2 = field; s = stiffener, p = plate)"));
    QVERIFY(!f.Has("UF1s=") && !f.Has("UF1p="));
    QVERIFY(!f.Get<QCheckBox>("z_chbox")->isEnabled());
    f.Get<QCheckBox>("chkStiffness")->click();
    QCOMPARE(f.In().StiffnessControl, std::int16_t(1));
    QVERIFY(!f.Get<QGroupBox>("fr24")->isHidden());
    QVERIFY(f.Get<QRadioButton>("optTrans")->isChecked());
    QVERIFY(f.Has("STIFFENER STIFFNESS: (Transverse web stiffener) "));
    f.Get<QRadioButton>("optLong")->click();
    QCOMPARE(f.In().WebStiffenerTransverse, std::int16_t(0));
    QVERIFY(f.Has("STIFFENER STIFFNESS: (Longitudinal web stiffener) "));
    // The continuous tab hides the frame; back on the sniped tab it shows.
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(0);
    QVERIFY(f.Get<QGroupBox>("fr24")->isHidden());
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    QVERIFY(!f.Get<QGroupBox>("fr24")->isHidden());
    // The yield view turns the control off.
    f.Get<QRadioButton>("optyield")->click();
    QCOMPARE(f.In().StiffnessControl, std::int16_t(0));
    QVERIFY(!f.Get<QCheckBox>("chkStiffness")->isChecked());
    QVERIFY(f.Get<QGroupBox>("fr24")->isHidden());
    f.Get<QCheckBox>("chkStiffness")->click();
    QCOMPARE(f.Warnings(), std::vector<std::string>{" Only valid for Stiffener Buckling Control"});
    QVERIFY(!f.Get<QCheckBox>("chkStiffness")->isChecked());
    QCOMPARE(f.In().StiffnessControl, std::int16_t(0));
    // Grades: the user's own grade frees the box and keeps the typed value.
    auto* plate = f.Get<QComboBox>("cbofyp");
    const int own = plate->count() - 1;
    plate->setCurrentIndex(own);
    emit plate->activated(own);
    QVERIFY(f.Box("ifyp")->isEnabled());
    f.Type("ifyp", "400", "isigx1");
    QCOMPARE(f.In().fyp, 400.0f);
    QCOMPARE(f.Box("ifyp")->text(), QString("400"));
    plate->setCurrentIndex(0);
    emit plate->activated(0);
    QVERIFY(!f.Box("ifyp")->isEnabled());
    QCOMPARE(f.In().fyp, 235.0f);  // NV-NS, t = 20 <= 50
}

void MainWindowTest::openSaveAndSaveAsRoundTrip() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString first = dir.filePath("first.kbrs");
    Fixture f;
    QVERIFY(f.Start());
    f.Type("it", "15.5", "isigx1");
    f.Type("iproj", "Hull 7", "iident");
    // Save of a new case asks for a name.
    f.files.Answer(first);
    f.Action("mnusave")->trigger();
    QCOMPARE(f.files.saved.size(), size_t(1));
    QVERIFY(QFile::exists(first));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("KolbarS: ") + first);
    QCOMPARE(f.settings.Get("RecentFile1"), first.toStdString());
    // A second Save writes under that name without a dialog.
    f.Type("il", "2800", "isigx1");
    f.Action("mnusave")->trigger();
    QCOMPARE(f.files.saved.size(), size_t(1));
    // Save As to an older extension writes a .kbrs beside it.
    f.Type("isigx1", "-120", "isigx2");
    f.files.Answer(dir.filePath("second.ops"));
    f.Action("mnusaveas")->trigger();
    QVERIFY(QFile::exists(dir.filePath("second.kbrs")));
    QVERIFY(!QFile::exists(dir.filePath("second.ops")));
    QCOMPARE(f.In().CurrentFile, dir.filePath("second.kbrs").toStdString());

    // New, then Open the first file: its values come back.
    f.Action("mnunew")->trigger();
    QCOMPARE(f.Box("it")->text(), QString("20.0"));
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("KolbarS: New File"));
    f.files.Answer(first, 1);
    f.Action("mnuopen")->trigger();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.Box("it")->text(), QString("15.5"));
    QCOMPARE(f.Box("il")->text(), QString("2800"));
    QCOMPARE(f.Box("isigx1")->text(), QString("-100.0"));
    QCOMPARE(f.Box("iproj")->text(), QString("Hull 7"));
    QCOMPARE(f.In().CurrentFile, first.toStdString());
    QCOMPARE(windowtest::ShownTitle(f.window.get()), QString("KolbarS: ") + first);
    QCOMPARE(f.window->CurrentFolder(), dir.path());
    QVERIFY(f.Column(0)[4].contains("    Sigxsd = -100.0 MPa"));  // rechecked
    // The open dialog offers the three layouts.
    QCOMPARE(f.files.opened.back().filters.size(), qsizetype(3));
    // The recent file menu opens the second file.
    const QString second = dir.filePath("second.kbrs");
    QCOMPARE(f.settings.Get("RecentFile1"), first.toStdString());
    f.window->OpenRecent(2, second);
    QCOMPARE(f.Box("isigx1")->text(), QString("-120.0"));
    QCOMPARE(f.settings.Get("RecentFile1"), second.toStdString());
}

// A file that cannot be read changes nothing: the case, its file name and
// with them what a later Save writes stay as they were.
void MainWindowTest::failedOpenKeepsTheCaseAndItsName() {
    QTemporaryDir dir;
    const QString kept = dir.filePath("kept.kbrs");
    Fixture f;
    QVERIFY(f.Start());
    f.Type("it", "18", "isigx1");
    f.files.Answer(kept);
    f.Action("mnusave")->trigger();
    const QString missing = dir.filePath("missing.kbrs");
    f.files.Answer(missing);
    f.Action("mnuopen")->trigger();
    const auto warnings = f.Warnings();
    QVERIFY(!warnings.empty());
    QCOMPARE(QString::fromStdString(warnings[0]).section('\n', 0, 0), "can't find file - " + missing);
    QCOMPARE(f.Box("it")->text(), QString("18.0"));
    QCOMPARE(f.In().CurrentFile, kept.toStdString());
    f.Action("mnusave")->trigger();
    QVERIFY(!QFile::exists(missing));
    // A file with wrong contents: "Error in input file - " and the path.
    const QString broken = dir.filePath("broken.kbrs");
    QFile file(broken);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("220\r\nnot a case\r\n");
    file.close();
    f.files.Answer(broken);
    f.Action("mnuopen")->trigger();
    QCOMPARE(QString::fromStdString(f.Warnings().at(0)).section('\n', 0, 0), "Error in input file - " + broken);
    QCOMPARE(f.Box("it")->text(), QString("18.0"));
    QCOMPARE(f.In().CurrentFile, kept.toStdString());
    // A recent file that is gone: its message; the list has moved it up.
    f.settings.Set("RecentFile2", missing.toStdString());
    f.window->OpenRecent(2, missing);
    QCOMPARE(QString::fromStdString(f.Warnings().at(0)).section('\n', 0, 0), "can't find file - " + missing);
    QCOMPARE(f.settings.Get("RecentFile1"), missing.toStdString());
    QCOMPARE(f.In().CurrentFile, kept.toStdString());

    // A built-up dimension beyond single precision (the saved case could
    // not be opened again), and a folder: refused with what is wrong.
    const auto full = common::ReadFileBytes(QString(MERVANE_TEST_DIR "/../files/fixtures/full220.kbrs").toStdString());
    QVERIFY(full.has_value());
    QStringList lines = QString::fromStdString(*full).split("\r\n");
    QCOMPARE(lines.value(9), QString("1"));  // a built-up L: tf on line 40, a on line 43
    for (const int line : {40, 43}) {
        QStringList huge = lines;
        huge[line - 1] = "1e40";
        const QString path = dir.filePath(QString("huge%1.kbrs").arg(line));
        QVERIFY(common::SaveFileAtomic(path.toStdString(), huge.join("\r\n").toStdString()));
        f.files.Answer(path);
        f.Action("mnuopen")->trigger();
        QCOMPARE(f.Warnings(), std::vector<std::string>{
                                   "Error in input file - " + path.toStdString() + "\n" + (line == 40 ? "tf" : "a") +
                                   ": 1E+40 is too large for its field\nIt was read as KolbarS case (*.kbrs), "
                                   "the format its extension names."});
        QCOMPARE(f.In().CurrentFile, kept.toStdString());
    }
    f.files.Answer(dir.path());
    f.Action("mnuopen")->trigger();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Error in input file - " + dir.path().toStdString() +
                                                    "\nit is a folder, not a file"});
    // A byte-order mark before the version line is no part of the file.
    const QString bom = dir.filePath("bom.kbrs");
    QVERIFY(common::SaveFileAtomic(bom.toStdString(), "\xEF\xBB\xBF" + *full));
    f.files.Answer(bom);
    f.Action("mnuopen")->trigger();
    // The file holds the yield stresses of its grades the other way round
    // (NV-36 gives 355 MPa at 14.5 mm, S235 235 MPa at the L's 14 mm flange).
    QCOMPARE(f.Warnings(),
             std::vector<std::string>{
                 "The material table gives other yield stresses than the file holds: the plate grade \"NV-36\" gives "
                 "fyp = 355 MPa where the file holds 315 MPa; the stiffener grade \"S235\" gives fys = 235 MPa where "
                 "the file holds 355 MPa. The file names its grades by their places in the table, and the table may "
                 "have changed since the file was saved; the case is checked with the table's values."});
    QCOMPARE(f.In().CurrentFile, bom.toStdString());
    QCOMPARE(f.In().Project, std::string("Deck 7"));
}

// The profile button shows the picture of the kind of the case read, and
// the label beside it that stiffener: each case file opened over another of
// a different kind, then File > New with its L. The files are a built-up L
// case (H 250, B 100, tw 10, tf 14, a 50) with its kind (line 10) set to
// another built-up kind, which then takes those dimensions; the last holds a
// T without a web (tw 0, line 39), whose section cannot be built: it is
// opened all the same, and shows its own kind, not the new project's L that
// the file is read into nor the I opened before it.
void MainWindowTest::openedCaseShowsThePictureOfItsKind() {
    using kolbars::ProfilePicture;
    const auto full = common::ReadFileBytes(QString(MERVANE_TEST_DIR "/../files/fixtures/full220.kbrs").toStdString());
    QVERIFY(full.has_value());
    const QStringList lines = QString::fromStdString(*full).split("\r\n");
    QCOMPARE(lines.value(9), QString("1"));
    QCOMPARE(lines.value(38), QString("10"));
    QTemporaryDir dir;
    Fixture f;
    QVERIFY(f.Start());
    auto* button = f.Get<QPushButton>("cmdpic");
    const auto face = [button] {
        return button->icon().pixmap(button->iconSize()).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied);
    };
    QVERIFY(face() == kolbars::ProfileButtonPicture(ProfilePicture::L));
    struct Case {
        kolbars::ProfileKind kind;
        const char* tw;
        ProfilePicture picture;
        const char* label;
    };
    const Case cases[] = {
        {kolbars::kBuiltUpT, "10", ProfilePicture::T, "Built-up: T 250x100x10.0x14.0"},
        {kolbars::kBuiltUpFlatBar, "10", ProfilePicture::FlatBar, "Fb 250x10.0"},
        {kolbars::kRHS, "10", ProfilePicture::RHS, "RHS 250x100x10.0"},
        {kolbars::kTrapezoid, "10", ProfilePicture::Trapezoid, "Trapez 250x100/50x10.0"},
        {kolbars::kBuiltUpI, "10", ProfilePicture::I, "I 250x100x10.0x14.0"},
        {kolbars::kBuiltUpT, "0", ProfilePicture::T, "Built-up: T 250x100x0.0x14.0"},
    };
    for (const Case& c : cases) {
        QStringList changed = lines;
        changed[9] = QString::number(c.kind);
        changed[38] = c.tw;
        const QString path = dir.filePath(QString("kind%1-tw%2.kbrs").arg(c.kind).arg(c.tw));
        QVERIFY(common::SaveFileAtomic(path.toStdString(), changed.join("\r\n").toStdString()));
        f.files.Answer(path);
        f.Action("mnuopen")->trigger();
        f.Warnings();
        QCOMPARE(f.In().CurrentFile, path.toStdString());
        QCOMPARE(f.In().ProfileType, c.kind);
        QVERIFY2(face() == kolbars::ProfileButtonPicture(c.picture), qPrintable(path));
        QCOMPARE(f.Get<QLabel>("stiffprof")->text(), QString(c.label));
    }
    f.Action("mnunew")->trigger();
    QVERIFY(face() == kolbars::ProfileButtonPicture(ProfilePicture::L));
    QCOMPARE(f.Get<QLabel>("stiffprof")->text(), QString("L 150x90x9.0x9.0"));
}

// Every built-up dialog over a case read from its file whose dimensions hold
// more digits than the boxes show (H 200.4 shown "200", B 90.6 "91", tw 9.25
// "9.3"): closed by OK, its close button or Escape, nothing typed, it leaves
// the case as it was, with no "*" and the same bytes saved. The close used
// to read H and B back from their rounded texts (a built-up L's UF1s went
// from 1.11 to 1.10, and Save wrote H 200 and B 91). A dimension typed into
// the dialog is kept as typed by the close.
void MainWindowTest::closingABuiltUpDialogKeepsTheCase() {
    struct Kind {
        kolbars::ProfileKind kind;
        const char* item;
        const char* name;
    };
    const Kind kinds[] = {
        {kolbars::kBuiltUpL, "mnustifflb", "stifflb"},       {kolbars::kBuiltUpT, "mnustifftb", "stifftb"},
        {kolbars::kBuiltUpFlatBar, "mnustifffb", "stifffb"}, {kolbars::kRHS, "mnustiffrhs", "stiffrhs"},
        {kolbars::kTrapezoid, "mnustiffusp", "stiffusp"},    {kolbars::kBuiltUpI, "mnustiffib", "stiffib"}};
    QTemporaryDir dir;
    for (const Kind& k : kinds) {
        Fixture f;
        QVERIFY(f.Start());
        kolbars::StiffenerInput& in = f.In();
        in.ProfileType = k.kind;
        in.BuiltUpL = {200.4, 90.6, 9.25, 12.25, 0.55f};
        in.BuiltUpT = {200.4, 90.6, 9.25, 12.25f};
        in.BuiltUpFlatBar = {200.4, 9.25f};
        in.BuiltUpRHS = {200.4, 90.6, 9.25f};
        in.BuiltUpTrapezoid = {200.4, 90.6, 50.4, 9.25f};
        in.BuiltUpI = {200.4, 90.6, 9.25, 12.25f};
        f.window->InputToForm();
        f.window->Recalculate();
        const QString path = dir.filePath(QString("%1.kbrs").arg(k.name));
        f.files.Answer(path);
        f.Action("mnusave")->trigger();
        f.files.Answer(path);
        f.Action("mnuopen")->trigger();
        QVERIFY2(f.Warnings().empty(), k.name);
        QVERIFY2(windowtest::FileLines(path).contains("200.4"), k.name);
        for (windowtest::DialogClose how :
             {windowtest::DialogClose::Ok, windowtest::DialogClose::CloseButton, windowtest::DialogClose::Escape}) {
            const QByteArray failed = windowtest::LookedAtAndClosed(f, k.item, k.name, how, path, "200.4");
            QVERIFY2(failed.isEmpty(), QByteArray(k.name) + " close " + QByteArray::number(int(how)) + ": " + failed);
        }
        const QByteArray failed = windowtest::TypedAndClosed(f, k.item, k.name, path, "200.6");
        QVERIFY2(failed.isEmpty(), QByteArray(k.name) + ": " + failed);
    }
    // A case of the older .ops format: its built-up T (line 5) with the same
    // digits, saved as a .kbrs before the dialog is looked at.
    const QString old =
        windowtest::FixtureWithReplaced(MERVANE_TEST_DIR "/../files/fixtures/case.ops", "\r\n3000,250,100,10,14,",
                                        "\r\n3000,200.4,90.6,9.25,12.25,", dir.filePath("old.ops"));
    QVERIFY(!old.isEmpty());
    Fixture f;
    QVERIFY(f.Start());
    f.files.Answer(old);
    f.Action("mnuopen")->trigger();
    (void)f.Warnings();
    QCOMPARE(f.In().ProfileType, std::int16_t(kolbars::kBuiltUpT));
    QCOMPARE(double(f.In().BuiltUpT.H), 200.4);
    const QString path = dir.filePath("old.kbrs");
    f.files.Answer(path);
    f.Action("mnusaveas")->trigger();
    for (windowtest::DialogClose how :
         {windowtest::DialogClose::Ok, windowtest::DialogClose::CloseButton, windowtest::DialogClose::Escape}) {
        const QByteArray failed = windowtest::LookedAtAndClosed(f, "mnustifftb", "stifftb", how, path, "200.4");
        QVERIFY2(failed.isEmpty(), "old.ops close " + QByteArray::number(int(how)) + ": " + failed);
    }
}

void MainWindowTest::batchWindowLoadsRowsAndWritesResults() {
    QTemporaryDir dir;
    const QString batch = dir.filePath("deck.tolmi");
    QVERIFY(QFile::copy(QString(MERVANE_TEST_DIR) + "/fixtures/deck.tolmi", batch));
    Fixture f(true);
    QVERIFY(f.Start());
    f.Action("mnuDatabase")->trigger();
    auto* window = f.window->findChild<kolbars::BatchWindow*>("database");
    QVERIFY(window);
    QCOMPARE(window->windowTitle(), QString("Database "));
    QCOMPARE(window->RowList()->count(), 1);  // the blank entry
    f.files.Answer(batch);
    window->OpenBatchFile();
    QVERIFY(f.Warnings().empty());
    // The rows are listed by their identification (the comment line is no
    // case, so no entry); the first data row is in the main window.
    QCOMPARE(window->RowList()->count(), 2);
    QCOMPARE(window->RowList()->itemText(0), QString("B1"));
    QCOMPARE(window->RowList()->currentIndex(), 0);
    QCOMPARE(f.Box("il")->text(), QString("2500"));
    QCOMPARE(f.Box("is2")->text(), QString("600"));
    QCOMPARE(f.Box("iident")->text(), QString("B1"));
    QCOMPARE(f.Column(0).filter("    Sigxsd = -80.0 MPa").size(), 1);  // the list follows the row
    // The second row is sniped, on another span and spacing: the sketch
    // beside the results is its own at once, without a click in the main
    // window.
    const QImage firstSketch = f.window->Sketch()->grab().toImage();
    window->ChooseRow(2);
    QCOMPARE(f.Box("il")->text(), QString("2000"));
    const QImage shown = f.window->Sketch()->grab().toImage();
    QVERIFY(shown != firstSketch);
    f.window->DrawSketch();
    QCOMPARE(f.window->Sketch()->grab().toImage(), shown);
    QCOMPARE(f.Get<QTabWidget>("sstabcont")->currentIndex(), 1);
    // A comment loads nothing, and the list still names the row shown.
    window->ChooseRow(0);
    QCOMPARE(f.Box("il")->text(), QString("2000"));
    QCOMPARE(window->RowList()->currentText(), QString::fromStdString(f.In().Identification));
    // The main window's file name is never the batch file's.
    QCOMPARE(f.In().CurrentFile, std::string("New File"));

    window->SaveResults();
    const QString result = dir.filePath("deck.tolmo");
    QCOMPARE(window->ResultFileLabel()->text(), result);
    QFile out(result);
    QVERIFY(out.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = out.readAll().split('\n');
    QCOMPARE(lines.size(), 5);  // header, comment, two rows, and after the last CRLF nothing
    QVERIFY(lines[0].startsWith("Project:\tIdentification:\tDesign-method:"));
    QCOMPARE(lines[1], QByteArray("% Deck 4, frames 10 to 12\r"));
    const QList<QByteArray> cells = lines[2].trimmed().split('\t');
    QCOMPARE(cells.size(), qsizetype(68));
    QCOMPARE(cells[1], QByteArray("B1"));
    QCOMPARE(cells[2], QByteArray("LRFD"));
    QCOMPARE(cells[6], QByteArray("2.10E+5"));
    QCOMPARE(cells[16], QByteArray("FB200x12.0"));
    QCOMPARE(cells[17], QByteArray("2500"));
    const QList<QByteArray> sniped = lines[3].trimmed().split('\t');
    QCOMPARE(sniped[9], QByteArray("No"));    // Cont Stiffener:
    QCOMPARE(sniped[13], QByteArray(" - "));  // ms
    QCOMPARE(sniped[16], QByteArray("FB250x14.0"));
}

// A row with a flag other than 0 or 1 is refused with its reason; the other
// rows load, and choosing the refused one keeps the case on show, checked
// again.
void MainWindowTest::refusedBatchRowSaysWhy() {
    QTemporaryDir dir;
    const QString batch = dir.filePath("deck.tolmi");
    QFile fixture(QString(MERVANE_TEST_DIR) + "/fixtures/deck.tolmi");
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    QByteArray bytes = fixture.readAll();
    // The sniped flag of the second row (B2) becomes 2.
    const QByteArray good = "Deck 4\tB2\t0\t1\t355\t355\t210000\t1.15\t0\t1\t";
    QVERIFY(bytes.contains(good));
    bytes.replace(good, "Deck 4\tB2\t0\t1\t355\t355\t210000\t1.15\t0\t2\t");
    QFile out(batch);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(bytes);
    out.close();
    Fixture f(true);
    QVERIFY(f.Start());
    f.Action("mnuDatabase")->trigger();
    auto* window = f.window->findChild<kolbars::BatchWindow*>("database");
    QVERIFY(window);
    f.files.Answer(batch);
    window->OpenBatchFile();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(window->RowList()->count(), 2);
    QCOMPARE(f.Box("iident")->text(), QString("B1"));
    QVERIFY(f.Has("UF2"));
    window->ChooseRow(2);
    const auto warnings = f.Warnings();
    QCOMPARE(warnings.size(), std::size_t(1));
    QCOMPARE(warnings[0], std::string("This stiffener is not checked: line 3, sniped: \"2\" must be 0 or 1"));
    // The case kept (B1) is checked again and shown whole.
    QCOMPARE(f.Box("iident")->text(), QString("B1"));
    QVERIFY(f.Has("UF2"));
}

// A batch file that cannot be taken is refused whole: the row list, the
// case and the result command stay as they were.
void MainWindowTest::badBatchFileChangesNothing() {
    QTemporaryDir dir;
    const QString noEnd = dir.filePath("noend.tolmi");
    const QString comments = dir.filePath("comments.tolmi");
    QFile a(noEnd), b(comments);
    QVERIFY(a.open(QIODevice::WriteOnly) && b.open(QIODevice::WriteOnly));
    QFile fixture(QString(MERVANE_TEST_DIR) + "/fixtures/deck.tolmi");
    QVERIFY(fixture.open(QIODevice::ReadOnly));
    a.write(fixture.readAll().replace("End\r\n", ""));
    b.write("% only a comment\r\nEnd\r\n");
    a.close();
    b.close();
    Fixture f(true);
    QVERIFY(f.Start());
    f.Action("mnuDatabase")->trigger();
    auto* window = f.window->findChild<kolbars::BatchWindow*>("database");
    f.files.Answer(noEnd);
    window->OpenBatchFile();
    const auto warnings = f.Warnings();
    QCOMPARE(warnings.size(), size_t(1));
    QCOMPARE(QString::fromStdString(warnings[0]).section('\n', 0, 0), "Error in input file - " + noEnd);
    QCOMPARE(window->RowList()->count(), 1);
    QVERIFY(!window->RowList()->isEnabled());
    QVERIFY(!window->findChild<QAction*>("mnufilesave")->isEnabled());
    QCOMPARE(f.Box("il")->text(), QString("3000"));
    QVERIFY(window->BatchFileLabel()->text().isEmpty());
    // Comments only: nothing listed, nothing loaded, and the user is told.
    f.files.Answer(comments);
    window->OpenBatchFile();
    QCOMPARE(f.Warnings(), std::vector<std::string>{"The batch file holds no stiffener to check"});
    QCOMPARE(window->RowList()->count(), 0);
    QCOMPARE(f.Box("il")->text(), QString("3000"));
    // "Back to Program" puts the window away; the table stays.
    window->findChild<QPushButton*>("Command1")->click();
    QTRY_VERIFY(!window->isVisible());
    QCOMPARE(f.window->Batch().Rows.size(), size_t(1));
}

namespace {

// Stands in for the profile dialogs: records what the window asks.
class RecordingDialogs : public kolbars::ProfileDialogHost {
public:
    explicit RecordingDialogs(std::vector<std::string>& calls) : calls_(calls) {}
    void Show(int kind) override { calls_.push_back("show " + std::to_string(kind)); }
    void ShowCurrent() override { calls_.push_back("current"); }
    void CloseAll() override { calls_.push_back("close"); }

private:
    std::vector<std::string>& calls_;
};

}  // namespace

// A case holding a value its box refuses (gm = 3.00, as a file or a batch
// row gives it): each stiffener kind chosen from the Profile menu is shown
// as in a window without the refusal, with no verdict.
void MainWindowTest::kindChosenBesideARefusedValueIsShown() {
    Fixture plain;
    Fixture refused;
    QVERIFY(plain.Start());
    QVERIFY(refused.Start());
    refused.In().gm = 3.0f;
    refused.window->InputToForm();
    refused.window->Recalculate();
    for (const char* item : {"mnustiffrhs", "mnustifflb", "mnustiffusp", "mnustiffib", "mnustifft"}) {
        plain.Action(item)->trigger();
        refused.Action(item)->trigger();
        QApplication::processEvents();
        QVERIFY2(refused.Column(0).join("|").startsWith("No results: the check could not be evaluated (gm = 3.00"),
                 item);
        QCOMPARE(refused.Get<QLabel>("stiffprof")->text(), plain.Get<QLabel>("stiffprof")->text());
    }
}

void MainWindowTest::profileCommandsFollowTheDialogs() {
    {
        // Without the dialogs nothing pretends to open one.
        Fixture f(false, [](MainWindow&) { return std::unique_ptr<kolbars::ProfileDialogHost>(); });
        QVERIFY(!f.window->ProfileDialogsAvailable());
        for (const char* name : {"mnustiffl", "mnustifftb", "mnustiffib"}) QVERIFY(!f.Action(name)->isEnabled());
        QVERIFY(!f.Get<QPushButton>("cmdpic")->isEnabled());
    }
    std::vector<std::string> calls;
    Fixture f(false, [&calls](MainWindow&) { return std::make_unique<RecordingDialogs>(calls); });
    QVERIFY(f.Start());
    QVERIFY(f.Action("mnustifftb")->isEnabled());
    QVERIFY(f.Get<QPushButton>("cmdpic")->isEnabled());
    // A menu item makes its kind the one in force before its dialog shows.
    f.Action("mnustifftb")->trigger();
    QCOMPARE(f.In().ProfileType, std::int16_t(3));
    f.Get<QPushButton>("cmdpic")->click();
    f.Action("mnustiffib")->trigger();
    QCOMPARE(f.In().ProfileType, std::int16_t(9));
    // Open closes the dialogs before it reads, even when the read fails.
    QTemporaryDir dir;
    f.files.Answer(dir.filePath("none.kbrs"));
    f.Action("mnuopen")->trigger();
    QCOMPARE(calls, (std::vector<std::string>{"show 3", "current", "show 9", "close"}));
    // The dialogs built into the program.
    Fixture built;
    QVERIFY(built.Start());
    QVERIFY(built.window->ProfileDialogsAvailable());
    built.Action("mnustifftb")->trigger();
    QCOMPARE(built.In().ProfileType, std::int16_t(3));
    QTRY_VERIFY(!built.window->findChildren<QDialog*>().isEmpty());
}

void MainWindowTest::menusOfTheTwoVariants() {
    {
        Fixture f;
        QVERIFY(f.Start());
        QVERIFY(!f.Get<QMenu>("mnudb")->menuAction()->isVisible());
        // The print commands and the windows of the drawings work; File,
        // Print, "Capacity Curve" only points to the Print menu's submenu.
        for (const char* name : {"mnuprbu", "mnuprintbuckling", "mnuCapCurvePlate"})
            QVERIFY(f.Action(name)->isEnabled());
        QVERIFY(!f.Action("mnuprCapCurve")->isEnabled());
        for (const char* name : {"Command5", "Command4", "Command6", "Command7"})
            QVERIFY(f.Get<QPushButton>(name)->isEnabled());
        // The help opens at its contents.
        f.Action("mnuhelpcont")->trigger();
        auto* help = f.window->findChild<common::HelpWindow*>("help");
        QVERIFY(help && help->Ready());
        QVERIFY(help->isVisible());
        QCOMPARE(f.Action("mnuabout")->text(), QString("&About KolbarS"));
    }
    Fixture db(true);
    QVERIFY(db.Start());
    QVERIFY(db.Get<QMenu>("mnudb")->menuAction()->isVisible());
    // Exit closes the program's other windows with the main window.
    db.Action("mnuDatabase")->trigger();
    db.Get<QToolButton>("glasses2")->click();
    QWidget* batch = db.window->findChild<kolbars::BatchWindow*>("database");
    QVERIFY(batch->isVisible());
    db.Action("mnuexit")->trigger();
    QVERIFY(!db.window->isVisible());
    auto noneVisible = [] {
        const QWidgetList windows = QApplication::topLevelWidgets();
        return std::none_of(windows.begin(), windows.end(), [](QWidget* w) { return w->isVisible(); });
    };
    QTRY_VERIFY(noneVisible());
}

void MainWindowTest::explanationWindows() {
    Fixture f;
    QVERIFY(f.Start());
    // The stress explanation stays open on a click beside its text and
    // closes on a click on it.
    f.Get<QToolButton>("glasses2")->click();
    QPointer<QDialog> info = f.window->findChild<QDialog*>("InfoSTRESS");
    QVERIFY(info && info->isVisible());
    QCOMPARE(info->windowTitle(), QString("Stresses"));
    QCOMPARE(info->findChild<QLabel*>("stress_text")->text(),
             QString("The Sigx-, Sigy- and Tau-stresses are global stresses and not a result from lateral bending "
                     "of the stiffener "));
    QTest::mouseClick(info, Qt::LeftButton, {}, QPoint(2, 2));
    QVERIFY(info && info->isVisible());
    QTest::mouseClick(info->findChild<QLabel*>("stress_text"), Qt::LeftButton);
    QTRY_VERIFY(!info);
    // The basic usage factors belong to WSD: the button shows with it, and
    // two clicks bring up one window, which closes on a click anywhere.
    QVERIFY(f.Get<QToolButton>("cmd_uf")->isHidden());
    f.Get<QRadioButton>("opt_wsd")->click();
    QVERIFY(!f.Get<QToolButton>("cmd_uf")->isHidden());
    f.Get<QToolButton>("cmd_uf")->click();
    f.Get<QToolButton>("cmd_uf")->click();
    QCOMPARE(f.window->findChildren<QDialog*>("InfoUF").size(), qsizetype(1));
    QPointer<QDialog> uf = f.window->findChild<QDialog*>("InfoUF");
    QCOMPARE(uf->windowTitle(), QString("Basic Usage factor"));
    QTest::mouseClick(uf, Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(!uf);
    // The sketches of the stiffener ends and of the girder span, and the
    // table of moment factors.
    const std::tuple<const char*, const char*, const char*> pictures[] = {
        {"Command1", "infoCONT", "Continuous/Sniped stiffener"},
        {"Command2", "infoCONT", "Continuous/Sniped stiffener"},
        {"picfig", "InfoKolbarS", "Girder definition"},
        {"glasses5", "Infomoment", "Moment factors DNV-OS-C101, Sec 5, G 604"}};
    for (auto [button, key, caption] : pictures) {
        f.Get<QToolButton>(button)->click();
        QPointer<QDialog> window = f.window->findChild<QDialog*>(key);
        QVERIFY2(window && window->isVisible(), key);
        QCOMPARE(window->windowTitle(), QString(caption));
        QLabel* picture = window->findChild<QLabel*>("Picture1");
        QVERIFY(!picture->pixmap().isNull());
        QTest::mouseClick(picture, Qt::LeftButton);
        QTRY_VERIFY(!window);
    }
}

// A picture of the window after start, for a look by eye.
void MainWindowTest::windowPicture() {
    Fixture f;
    QVERIFY(f.Start());
    const QDir folder(QCoreApplication::applicationDirPath());
    QVERIFY(f.window->grab().save(folder.filePath("kolbars-main-window.png")));
    f.Get<QRadioButton>("opt_wsd")->click();
    f.Get<QTabWidget>("sstabcont")->setCurrentIndex(1);
    f.Get<QCheckBox>("chkStiffness")->click();
    f.Get<QRadioButton>("Option1")->click();
    QVERIFY(f.window->grab().save(folder.filePath("kolbars-main-window-sniped.png")));
    for (const char* button : {"cmd_uf", "Command1", "picfig"}) {
        f.Get<QToolButton>(button)->click();
    }
    for (const char* key : {"InfoUF", "infoCONT", "InfoKolbarS"}) {
        QVERIFY(f.window->findChild<QDialog*>(key)->grab().save(folder.filePath(QString("kolbars-%1.png").arg(key))));
    }
    QTemporaryDir dir;
    const QString batch = dir.filePath("deck.tolmi");
    QVERIFY(QFile::copy(QString(MERVANE_TEST_DIR) + "/fixtures/deck.tolmi", batch));
    kolbars::BatchWindow* window = f.window->ShowBatchWindow();
    f.files.Answer(batch);
    window->OpenBatchFile();
    window->SaveResults();
    QVERIFY(window->grab().save(folder.filePath("kolbars-database.png")));
    f.Action("mnustifftb")->trigger();
    QTRY_VERIFY(!f.window->findChildren<QDialog*>().isEmpty());
    for (QDialog* dialog : f.window->findChildren<QDialog*>()) {
        if (dialog->isVisible() && dialog->windowTitle() == "T-built-up") {
            QVERIFY(dialog->grab().save(folder.filePath("kolbars-profile-dialog.png")));
        }
    }
    QVERIFY(f.window->grab().save(folder.filePath("kolbars-main-window-t.png")));
}

// SigxA clicked into, then Stiffener profile > L-built-up, "abc" typed into
// H = and Tab: after OK on "Input string mismatch " the dialog is the active
// window and a 7 typed goes into its box, never over SigxA's "-100.0".
void MainWindowTest::keysStayInTheProfileDialogAfterItsMessage() {
    common::MessageBoxCloser user;
    Fixture f(false, {}, true);
    QVERIFY(f.Start());
    QLineEdit* sigxA = f.Box("isigx1");
    const QString sigxText = sigxA->text();
    sigxA->setFocus(Qt::MouseFocusReason);
    f.Action("mnustifflb")->trigger();
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = qobject_cast<QDialog*>(QApplication::activeWindow())) != nullptr);
    QCOMPARE(dialog->windowTitle(), QString("L-built-up"));
    QVERIFY(user.Settles());
    auto* h = dialog->findChild<QLineEdit*>("isth");
    QVERIFY(h);
    h->setFocus(Qt::MouseFocusReason);
    h->selectAll();
    QTest::keyClicks(h, "abc");
    QTest::keyClick(h, Qt::Key_Tab);
    QVERIFY(user.Settles());
    QVERIFY2(user.shown.contains("Input string mismatch "), qPrintable(user.shown.join('|')));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(dialog));
    QWidget* keys = QApplication::focusWidget();
    QVERIFY(keys && keys->window() == dialog);
    QTest::keyClicks(keys, "7");
    QCOMPARE(sigxA->text(), sigxText);
    dialog->close();
}

// Closing, New, Open and a recent file ask before a changed case is set
// aside; each answer of the real question box does what it says.
void MainWindowTest::changedCaseIsNeverSetAsideWithoutAsking() {
    windowtest::UnsavedWorkChecks<kolbars::MainWindow, kolbars::MainWindowOptions>(
        {"kbrs", "igm", "1.33", "iufa", "stiffened panel"})
        .Run();
}

// Save and Print given by their keys act on the value typed into a box and
// not yet left, a text the box refuses stops them; New shows the new case's
// title, and the page names the file as it is spelt.
void MainWindowTest::commandsActOnTheValueStillBeingTyped() {
    windowtest::TypedValueCommandChecks<kolbars::MainWindow, kolbars::MainWindowOptions>(
        [](kolbars::MainWindow& w) {
            common::RecordingSurface page;
            w.PrintPage(page);
            return windowtest::PageTexts(page);
        },
        {"kbrs", "ip1", "0.300", "it"})
        .Run();
}

// H = 1 typed into the T-built-up dialog and not left: Save, and the Save
// answer to the question closing the program asks, stop at the box's
// warning, and a last message names the box and its window, since the main
// window shows nothing of why. A box of the main window that refuses stops
// the command with its own warning alone; Discard closes the program.
void MainWindowTest::refusedDialogValueStopsClosingAndSaysWhere() {
    Fixture f;
    QVERIFY(f.Start());
    f.Action("mnustifftb")->trigger();
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = f.window->findChild<QDialog*>("stifftb")) && dialog->isVisible());
    QVERIFY(windowtest::ShowActive(dialog));
    auto* h = dialog->findChild<QLineEdit*>("isth");
    windowtest::FocusAndSelectAll(h);
    QTest::keyClicks(h, "1");
    f.Warnings();
    const std::vector<std::string> stopped{
        " H >= 5 ",
        "The command stops: the box \"H =\" of the window \"T-built-up\" holds a value it refuses (the "
        "warning before says why). Correct it there, then give the command again."};
    f.notifier.answers = {common::SaveAnswer::Save};
    QVERIFY(!f.window->close());
    QCOMPARE(f.notifier.questions.size(), std::size_t(1));
    QVERIFY(f.window->isVisible());
    // Between the two the recheck says that a web of H = 1 has no area.
    auto firstAndLast = [&f] {
        const std::vector<std::string> shown = f.Warnings();
        return shown.empty() ? shown : std::vector<std::string>{shown.front(), shown.back()};
    };
    QCOMPARE(firstAndLast(), stopped);
    f.files.Answer(QTemporaryDir().filePath("none.kbrs"));
    f.Action("mnusave")->trigger();
    QCOMPARE(firstAndLast(), stopped);
    QVERIFY(f.files.saved.empty());
    // A refusal in the main window itself says nothing more: the box has the focus.
    QVERIFY(windowtest::ShowActive(f.window.get()));
    windowtest::FocusAndSelectAll(h);
    QTest::keyClicks(h, "200");
    windowtest::FocusAndSelectAll(f.Box("it"));
    QTest::keyClicks(f.Box("it"), "0.01");
    f.notifier.answers = {common::SaveAnswer::Save};
    QVERIFY(!f.window->close());
    const std::vector<std::string> shown = f.Warnings();
    QVERIFY(!shown.empty());
    QCOMPARE(shown.front(), std::string(" 0.1 <= t "));
    for (const std::string& text : shown) QVERIFY(text.find("The command stops") == std::string::npos);
    windowtest::FocusAndSelectAll(f.Box("it"));
    QTest::keyClicks(f.Box("it"), "12");
    f.notifier.answers = {common::SaveAnswer::Discard};
    QVERIFY(f.window->close());
}

// A profile label of nine-digit dimensions reads whole beside "Stiffener
// profile:": run on over the label's lines after its "x"es, or, longer still,
// cut with "…" and whole in its tool tip; its text stays whole.
void MainWindowTest::profileLabelReadsWhole() {
    Fixture f;
    QVERIFY(f.Start());
    auto* label = f.Get<QLabel>("stiffprof");
    const QString longest = "Built-up: T 250.123456789x100.55x12.3456789x14.05";
    for (const QString& text : {longest, longest + "x" + longest.mid(12) + "x" + longest.mid(12)}) {
        const QString fault = windowtest::LabelTextFault(label, text);
        QVERIFY2(fault.isEmpty(), qPrintable(fault));
        QCOMPARE(label->text(), text);
    }
    label->setText(longest);
    QVERIFY(common::LabelShowsWholeText(label));
    windowtest::SaveScreenshot(f.window.get(), "kolbars-long-profile-label");
}

QTEST_MAIN(MainWindowTest)
#include "MainWindowTest.moc"
