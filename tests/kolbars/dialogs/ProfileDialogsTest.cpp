// The stiffener profile dialogs on screen (offscreen): what a choice or a
// typed dimension stores, which warnings it gives, and that the case is
// rebuilt and recalculated before the panel is refreshed.
//
// Fixture tables as in ProfileDialogLogicTest.cpp: rolled T 200x100x10x15
// and 300x120x12x20.
#include <map>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QtTest>

#include "common/core/Notifier.h"
#include "common/core/NumberFormat.h"
#include "common/ui/InputBoxes.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/ui/dialogs/ProfileDialogs.h"
#include "kolbars/ui/dialogs/VerdictView.h"
#include "tests/common/ui/DialogCloseChecks.h"
#include "tests/common/ui/MessageBoxCloser.h"

using namespace kolbars;
using namespace kolbars::dialogs;

namespace {

// Keeps every warning; with `over` set, each is also a real message box
// over that window, which a MessageBoxCloser closes.
struct ShowingNotifier : common::RecordingNotifier {
    QWidget* over = nullptr;
    void Warning(const std::string& text) override {
        RecordingNotifier::Warning(text);
        if (over) QMessageBox::warning(over, "KolbarS", QString::fromStdString(text));
    }
};

// The main window's side: the case, its notifier and the recalculation it
// supplies (counted).
struct Harness {
    explicit Harness(common::DecimalMode mode = 0, const std::string& dir = std::string(MERVANE_TEST_DIR) + "/fixtures")
        : dialogs({state, &main, notifier, [this] { RecalculateCase(); }, mode}) {
        SetDefaultInput(state);
        common::ReadProfileTables(dir, state.Profiles);
        common::ReadMaterials(dir, state.Materials);
        state.MemberMaterials = state.Materials;
        PlateYield(state);
        SetStiffenerProfile(state, state.Input.ProfileType);
        main.resize(900, 700);
        main.show();
    }
    void RecalculateCase() {
        ++recalculations;
        // What the stiffener was built as when the main window was asked.
        atRecalculation = state.CurrentStiffener;
        common::SilentNotifier silent;
        kolbars::Recalculate(state, silent);
    }
    // Shows the dialog of a kind and waits for its activation (which
    // recalculates the case).
    ProfileDialog* Open(int kind) {
        const int before = recalculations;
        dialogs.Show(kind);
        ProfileDialog* d = dialogs.Dialog(kind);
        if (!d || !QTest::qWaitFor([&] { return recalculations > before; }, 5000)) return nullptr;
        return d;
    }

    StiffenerState state;
    QWidget main;
    ShowingNotifier notifier;
    int recalculations = 0;
    StiffenerSection atRecalculation;
    ProfileDialogs dialogs;
};

QString Shown(ProfileDialog* d, const char* name) {
    QLabel* label = d->Label(name);
    return label ? label->text() : QString("<no label %1>").arg(name);
}

// The local-buckling frame holds no verdict: each line reads "not evaluated".
bool NoVerdict(ProfileDialog* d) {
    const std::vector<VerdictLine>& lines = d->Verdict()->Lines();
    if (lines.empty()) return false;
    for (const VerdictLine& line : lines)
        if (line.evaluated || line.ok || line.text.find("not evaluated") == std::string::npos) return false;
    return true;
}

// Puts the focus into a box (leaving the box that had it).
void FocusBox(QLineEdit* box) {
    box->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
}

// Types a text into a box and leaves it with Tab.
void TypeAndLeave(QLineEdit* box, const QString& text) {
    FocusBox(box);
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
}

// Every member of the built-up records, read by its own name (not through
// the boxes' mapping), keyed "<record> <member>".
std::map<std::string, double> BuiltUpMembers(const StiffenerInput& in) {
    // clang-format off
    return {{"L H", in.BuiltUpL.H},         {"L B", in.BuiltUpL.B},         {"L tw", in.BuiltUpL.tw},
            {"L tf", in.BuiltUpL.tf},       {"L a", in.BuiltUpL.a},         {"T H", in.BuiltUpT.H},
            {"T B", in.BuiltUpT.B},         {"T tw", in.BuiltUpT.tw},       {"T tf", in.BuiltUpT.tf},
            {"Fb H", in.BuiltUpFlatBar.H},  {"Fb tw", in.BuiltUpFlatBar.tw}, {"RHS H", in.BuiltUpRHS.H},
            {"RHS B", in.BuiltUpRHS.B},     {"RHS tw", in.BuiltUpRHS.tw},   {"Trap H", in.BuiltUpTrapezoid.H},
            {"Trap B", in.BuiltUpTrapezoid.B}, {"Trap a", in.BuiltUpTrapezoid.a},
            {"Trap tw", in.BuiltUpTrapezoid.tw}, {"I H", in.BuiltUpI.H}, {"I B", in.BuiltUpI.B},
            {"I tw", in.BuiltUpI.tw},       {"I tf", in.BuiltUpI.tf}};
    // clang-format on
}

}  // namespace

class ProfileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void tableDialogChoiceStoresTheRowAndRecalculates();
    void builtUpTDimensionIsStoredWarnedAndRecalculated();
    void everyBoxWritesTheMemberItNames();
    void builtUpTPanelOfTheNewCaseWorkedByHand();
    void newCaseLPanelWorkedByHand();
    void checkThatCannotBeEvaluatedSaysSoUnderThePanel();
    void builtUpTEnterCyclesAndCloseRereadsHAndB();
    void everyCloseGoesOnWithTheValueTheBoxHolds();
    void commaLocaleTextThatIsNoNumberStoresNothing();
    void oneDialogPerKindAndActivationSwitchesTheKind();
    void onlyAReturnFromOwnWindowsActivatesADialog();
    void closingByTheProgramKeepsTheCaseAsRead();
    void dialogMadeForTheMainWindowsOwnSlots();
    void figureClickSwitchesTheSharedMode();
    void storedRowOutsideTheTableShowsNoValues();
    void dimensionThatCannotBeBuiltShowsNoValues();
    void dimensionFromAFileAgainstItsBoxsRuleShowsNoVerdict();
    void walkThroughTheBoxesKeepsTheDimensions();
    void refusedDimensionStaysRefusedUntilTyped();
    void noValueRestsOnAFailedStep();
    void boxLeftForTheButtonTurnsWhite();
};

void ProfileDialogsTest::tableDialogChoiceStoresTheRowAndRecalculates() {
    Harness h;
    ProfileDialog* d = h.Open(kRolledT);
    QVERIFY(d);
    QCOMPARE(d->windowTitle(), QString("T-table"));
    // Activation made the rolled T the stiffener in force and recalculated.
    QCOMPARE(h.state.Input.ProfileType, std::int16_t(kRolledT));
    QVERIFY(h.recalculations >= 1);
    QComboBox* cbo = d->Combo();
    QVERIFY(cbo);
    QCOMPARE(cbo->count(), 2);
    QCOMPARE(cbo->itemText(1), QString("T300x120x12x20"));
    QCOMPARE(cbo->currentIndex(), 0);
    // T 200x100x10x15: Ax = (200 - 15) x 10 + 100 x 15 = 3350 mm2.
    QCOMPARE(Shown(d, "sta"), QString("3350 mm2"));
    QCOMPARE(Shown(d, "sth"), QString("200 mm"));

    const int before = h.recalculations;
    cbo->setCurrentIndex(1);
    emit cbo->activated(1);
    QCOMPARE(h.state.Input.TRow, std::int16_t(1));
    QCOMPARE(h.recalculations, before + 1);
    // The stiffener was rebuilt before the main window recalculated.
    QCOMPARE(double(h.atRecalculation.H), 300.0);
    // T 300x120x12x20: Ax = (300 - 20) x 12 + 120 x 20 = 3360 + 2400 = 5760 mm2;
    // g = 7850 x 5760e-6 = 45.216 kg/m; Iz = Af B^2 / 12 = 2400 x 14400 / 12 = 2.88E+6 mm4.
    QCOMPARE(Shown(d, "sta"), QString("5760 mm2"));
    QCOMPARE(Shown(d, "stg"), QString("45.2 kg/m"));
    QCOMPARE(Shown(d, "stiz"), QString("2.880E+6 mm4"));
    QCOMPARE(Shown(d, "sth"), QString("300 mm"));
    QCOMPARE(Shown(d, "stb"), QString("120 mm"));
    // The effective-plate values are those the recalculation left.
    QCOMPARE(Shown(d, "se"), QString::fromStdString(common::FormatNumber(h.state.Section.se, "0.0") + " mm"));
    QVERIFY(!d->Verdict()->Lines().empty());
}

void ProfileDialogsTest::builtUpTDimensionIsStoredWarnedAndRecalculated() {
    Harness h;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    QCOMPARE(h.state.Input.ProfileType, std::int16_t(kBuiltUpT));
    QCOMPARE(d->Box("isth")->text(), QString("200"));
    QCOMPARE(d->Box("isttf")->text(), QString("12.0"));
    // T 200x90x9x12: Ax = 188 x 9 + 90 x 12 = 2772 mm2.
    QCOMPARE(Shown(d, "sta"), QString("2772 mm2"));

    FocusBox(d->Box("isth"));
    int before = h.recalculations;
    TypeAndLeave(d->Box("isth"), "250");
    QCOMPARE(double(h.state.Input.BuiltUpT.H), 250.0);
    QCOMPARE(h.recalculations, before + 1);
    QCOMPARE(double(h.atRecalculation.H), 250.0);
    QVERIFY(h.notifier.texts.empty());
    // Ax = (250 - 12) x 9 + 1080 = 2142 + 1080 = 3222 mm2.
    QCOMPARE(Shown(d, "sta"), QString("3222 mm2"));
    QCOMPARE(common::BoxColour(d->Box("isth")), common::kPlainColour);

    // tw = 0 breaks " tw >= 0.1 ": warned, the box shows the 0.1 the case
    // is recalculated with, and the focus is back in the box.
    FocusBox(d->Box("isttw"));
    h.notifier.texts.clear();
    before = h.recalculations;
    TypeAndLeave(d->Box("isttw"), "0");
    QCOMPARE(h.notifier.texts, std::vector<std::string>{" tw >= 0.1 "});
    QCOMPARE(d->Box("isttw")->text(), QString("0.1"));
    QCOMPARE(double(h.state.Input.BuiltUpT.tw), 0.1);
    QCOMPARE(double(h.atRecalculation.tw), 0.1);
    QCOMPARE(h.recalculations, before + 1);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->Box("isttw")));
    // Ax = (250 - 12) x 0.1 + 1080 = 1103.8 mm2.
    QCOMPARE(Shown(d, "sta"), QString("1104 mm2"));

    // The box holds the record's 0.1, which its rule takes: leaving it again
    // warns no more.
    h.notifier.texts.clear();
    FocusBox(d->Box("isth"));
    QVERIFY(h.notifier.texts.empty());
    QCOMPARE(double(h.state.Input.BuiltUpT.tw), 0.1);
    TypeAndLeave(d->Box("isttw"), "8");
    QCOMPARE(double(h.state.Input.BuiltUpT.tw), 8.0);

    // H = 4.9 is warned and kept; the box shows it as typed.
    FocusBox(d->Box("isth"));
    h.notifier.texts.clear();
    TypeAndLeave(d->Box("isth"), "4.9");
    QCOMPARE(h.notifier.texts, std::vector<std::string>{" H >= 5 "});
    QCOMPARE(d->Box("isth")->text(), QString("4.9"));
    QCOMPARE(double(h.state.Input.BuiltUpT.H), 4.9);  // as typed, not its single
}

// A dimension refused and kept whose box's pattern would write it within its
// rule (H 4.6 as "5", a trapezoid's a -0.4 as "-0"): the box keeps the text
// typed, and leaving it again with nothing typed, or pasting the same text,
// refuses it again; only a value typed that the rule takes ends it. The box
// used to show "5", which leaving it again took as H = 5.
void ProfileDialogsTest::refusedDimensionStaysRefusedUntilTyped() {
    const struct {
        int kind;
        const char *box, *next, *typed, *warning, *taken;
        double value;
    } cases[] = {{kBuiltUpL, "isth", "istb", "4.6", " H >= 5 ", "5", 4.6},
                 {kBuiltUpT, "istb", "isttw", "4.6", " B >= 5 ", "5", 4.6},
                 {kBuiltUpFlatBar, "isth", "isttw", "4.6", " H >= 5 ", "5", 4.6},
                 {kRHS, "istb", "isttw", "4.6", " B >= 5 ", "5", 4.6},
                 {kTrapezoid, "ista", "isttw", "-0.4", " a >= 0 ", "0", -0.4},
                 {kBuiltUpI, "isth", "istb", "4.6", " H >= 5 ", "5", 4.6}};
    for (const auto& c : cases) {
        Harness h;
        ProfileDialog* d = h.Open(c.kind);
        QVERIFY2(d, c.box);
        QLineEdit* box = d->Box(c.box);
        const Dimension dimension = std::string(c.box) == "isth"   ? Dimension::H
                                    : std::string(c.box) == "istb" ? Dimension::B
                                                                   : Dimension::a;
        const auto refused = [&](const char* step) {
            const QByteArray what = QByteArray(DialogFor(c.kind)->caption) + " " + step;
            QVERIFY2(h.notifier.texts == std::vector<std::string>{c.warning}, what);
            QVERIFY2(box->text() == c.typed, what + ": " + box->text().toUtf8());
            QVERIFY2(BuiltUpValue(h.state.Input, c.kind, dimension) == c.value, what);
            h.notifier.texts.clear();
        };
        TypeAndLeave(box, c.typed);
        refused("typed");
        FocusBox(box);
        FocusBox(d->Box(c.next));
        refused("left again");
        QGuiApplication::clipboard()->setText(c.typed);
        FocusBox(box);
        box->selectAll();
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        FocusBox(d->Box(c.next));
        refused("pasted");
        TypeAndLeave(box, c.taken);
        QVERIFY(h.notifier.texts.empty());
        QCOMPARE(BuiltUpValue(h.state.Input, c.kind, dimension), std::stod(c.taken));
    }
}

// Every box of every built-up dialog: a value of its own typed and left
// lands in the member the box names (H, B, tw, tf, a) of that dialog's
// record; every other member of every record keeps its value.
void ProfileDialogsTest::everyBoxWritesTheMemberItNames() {
    const struct {
        int kind;
        const char* record;
    } cases[] = {{kBuiltUpL, "L"}, {kBuiltUpT, "T"},     {kBuiltUpFlatBar, "Fb"},
                 {kRHS, "RHS"},    {kTrapezoid, "Trap"}, {kBuiltUpI, "I"}};
    // The box of each member and the value typed into it, each unlike every
    // default of the records.
    const std::map<std::string, std::pair<const char*, double>> typed = {{"H", {"isth", 301}},
                                                                         {"B", {"istb", 151}},
                                                                         {"tw", {"isttw", 11.5}},
                                                                         {"tf", {"isttf", 13.5}},
                                                                         {"a", {"ista", 21}}};
    for (const auto& c : cases) {
        Harness h;
        ProfileDialog* d = h.Open(c.kind);
        QVERIFY2(d, c.record);
        const std::string prefix = std::string(c.record) + " ";
        std::vector<std::string> members;
        for (const auto& [key, value] : BuiltUpMembers(h.state.Input))
            if (key.rfind(prefix, 0) == 0) members.push_back(key.substr(prefix.size()));
        // The dialog has a box for each member and no other.
        int boxes = 0;
        for (const QLineEdit* edit : d->findChildren<QLineEdit*>()) boxes += edit->objectName().startsWith("ist");
        QVERIFY2(boxes == static_cast<int>(members.size()), c.record);
        for (const std::string& member : members) {
            auto [box, value] = typed.at(member);
            if (member == "a" && c.kind == kBuiltUpL) box = "istaa";  // the L's offset of the flange
            auto expected = BuiltUpMembers(h.state.Input);
            expected[prefix + member] = value;
            h.notifier.texts.clear();
            TypeAndLeave(d->Box(box), QString::number(value));
            const QByteArray what = QByteArray(c.record) + " " + box;
            QVERIFY2(h.notifier.texts.empty(), what);
            const auto stored = BuiltUpMembers(h.state.Input);
            for (const auto& [key, want] : expected)
                QVERIFY2(stored.at(key) == want,
                         what + ": " + QByteArray::fromStdString(key) + " is " + QByteArray::number(stored.at(key)));
        }
    }
}

// The built-up T 200x90x9x12 of a new case, its whole panel worked by hand.
// New case: t 20, l 3000, s1 600, s2 700, SigxA = SigxB = -100,
// SigyA = SigyC = -30, psd 0.03, E 210000; grade 2 of the fixture (NV-36:
// 355 up to 16 mm, 355 up to 40 mm) gives fyp = 355 (t 20) and fys = 355
// (tf 12).
//   Design stresses: Sigxsd = -100, SigxMin1 = SigxMin2 = -100,
//   SigySd1 = SigySd2 = -30 (equal end stresses).
//   Field 1, w 600 (w/t 30): lambda_p = 0.525 x 30 x sqrt(355/210000)
//   = 0.64757 <= 0.673, Cx = 1; psd 0.03 <= 2 (1/30)^2 355 = 0.789, kp = 1;
//   lambda_c = 1.1 x 30 x 0.041115 = 1.35681, mu = 0.21 x 1.15681 = 0.24293,
//   kappa = (1 + mu + lc^2 - sqrt((1 + mu + lc^2)^2 - 4 lc^2)) / (2 lc^2)
//   = 0.43966; c_l = 1.3 x 20/3000 x sqrt(210000/355) = 0.21079;
//   SigyR = (0.21079 + 0.43966 x 0.78921) x 355 = 198.010;
//   ci = 1 - 600/2400 = 0.75; D = (30/198.010)^2 - 0.75 x 100 x 30 /
//   (355 x 198.010) = 0.022954 - 0.032008 = -0.009054; Cy = sqrt(1 - D)
//   = 1.004517 (field 1 keeps a Cy above 1); se1 = 602.710.
//   Field 2, w 700 (w/t 35): lambda_p = 0.75550 > 0.673, Cx = (0.75550 -
//   0.22) / 0.75550^2 = 0.938193; kp = 1; lambda_c = 1.58294, kappa
//   = 0.33951; SigyR = 169.951; ci = 1 - 700/2400 = 0.708333;
//   D = 0.031159 - 0.037541 = -0.006382, Cy = 1.00319 cut to 1;
//   se2 = 700 x 0.938193 = 656.735.
//   se = (602.710 + 656.735) / 2 = 629.72 -> "629.7 mm".
//   Gross: Ax = 2772, ez = 132.961, Iy = 1.15887E+7 (as in the logic test).
//   Ae = 2772 + 629.72 x 20 = 15366.5 -> "1.537E+4 mm2";
//   zp = 2772 x (132.961 + 10) / 15366.5 = 25.789 -> "25.8 mm (el)";
//   Ie = 629.72 x 20^3 / 12 + 1.15887E+7 + 2772 (142.961 - 25.789)^2
//      + 629.72 x 20 x 25.789^2 = 419815 + 11588672 + 38058843 + 8374964
//      = 5.8442E+7 -> "5.844E+7 mm4";
//   Wep = Ie / zp = 2.2662E+6; Wes = Ie / (200 + 10 - 25.789) = 3.1726E+5.
//   Local buckling, eps = sqrt(235/355) = 0.81362: flange c = (90 - 9)/2
//   = 40.5 <= 14 x 12 x eps = 136.7; web hw = 188.0 <= 42 x 9 x eps = 307.5.
void ProfileDialogsTest::builtUpTPanelOfTheNewCaseWorkedByHand() {
    Harness h;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"sta", "2772 mm2"},    {"stg", "21.8 kg/m"},     {"stiy", "1.159E+7 mm4"},
        {"se", "629.7 mm"},     {"ae", "1.537E+4 mm2"},   {"zp", "25.8 mm (el)"},
        {"iy", "5.844E+7 mm4"}, {"wep2", "2.266E+6 mm3"}, {"wes2", "3.173E+5 mm3"},
    };
    for (const auto& [name, text] : expected) QCOMPARE(Shown(d, name), QString(text));
    QCOMPARE(d->Verdict()->Lines(), (std::vector<VerdictLine>{{"Flange: c = 40.5 <= 136.7", true, " (Eq 9.1)"},
                                                              {"Web: hw = 188.0 <= 307.5", true, " (Eq 9.2)"}}));
    QVERIFY(d->FailureText().isEmpty());
}

// The stiffener of a new case with the program's own tables: L row 0 of
// lprof.dat, 150x90x9x9; grade 2 of DNVmat.dat, NV-32: 315 up to 50 mm, so
// fyp = fys = 315. Case as above (t 20, l 3000, s1 600, s2 700, Sigx -100,
// Sigy -30, psd 0.03).
//   Gross: hw = 141, Aw = 1269, Af = 810, Ax = 2079 -> "2079 mm2";
//   g = 7850 x 2079e-6 = 16.32 -> "16.3 kg/m";
//   ez = (9 x 141^2 / 2 + 810 x 145.5) / 2079 = 99.7208;
//   Iy = (9 x 141^3 + 90 x 9^3) / 12 + 810 (145.5 - 99.7208)^2
//        + 1269 (70.5 - 99.7208)^2 = 2107883 + 1697547 + 1083541
//        = 4.88897E+6 -> "4.889E+6 mm4";
//   ef = (90 - 9) / 2 - 0 = 40.5; Iz = 810 x 90^2 / 12 + 810 x 40.5^2 /
//        (1 + 810/1269) = 546750 + 810965 = 1.35772E+6 -> "1.358E+6 mm4".
//   Field 1 (w/t 30): lambda_p = 0.525 x 30 x sqrt(315/210000) = 0.60999,
//   Cx = 1; kp = 1; lambda_c = 1.27808, kappa = 0.48280; c_l = 1.3 x
//   20/3000 x sqrt(210000/315) = 0.22377; SigyR = 188.539; ci = 0.75;
//   D = 0.025319 - 0.037885 = -0.012567, Cy = 1.006264; se1 = 603.758.
//   Field 2 (w/t 35): lambda_p = 0.71166, Cx = 0.970777; kappa = 0.37622,
//   SigyR = 162.478; ci = 0.708333; D = 0.034092 - 0.042769 < 0, Cy cut
//   to 1; se2 = 679.544.  se = (603.758 + 679.544) / 2 = 641.65 -> "641.7 mm".
//   Ae = 2079 + 641.65 x 20 = 14912.0 -> "1.491E+4 mm2";
//   zp = 2079 x 109.7208 / 14912.0 = 15.297 -> "15.3 mm (el)";
//   Ie = 641.65 x 8000 / 12 + 4.88897E+6 + 2079 (109.7208 - 15.297)^2
//        + 641.65 x 20 x 15.297^2 = 427767 + 4888971 + 18536045 + 3002912
//        = 2.68557E+7 -> "2.686E+7 mm4";
//   Wep = Ie / 15.297 = 1.7556E+6; Wes = Ie / (160 - 15.297) = 1.8559E+5.
//   Local buckling, eps = sqrt(235/315) = 0.863731: flange c = 90 - 9
//   = 81.0 <= 15 x 9 x eps = 116.6; web 141.0 <= 42 x 9 x eps = 326.5.
void ProfileDialogsTest::newCaseLPanelWorkedByHand() {
    Harness h(0, MERVANE_DATA_DIR);
    QCOMPARE(h.state.Input.ProfileType, std::int16_t(kRolledL));
    ProfileDialog* d = h.Open(kRolledL);
    QVERIFY(d);
    QCOMPARE(d->Combo()->currentText(), QString("L150x90x9x9"));
    const std::vector<std::pair<const char*, const char*>> expected = {
        {"sth", "150 mm"},        {"stb", "90 mm"},         {"sttw", "9.0 mm"},       {"sttf", "9.0 mm"},
        {"sta", "2079 mm2"},      {"stg", "16.3 kg/m"},     {"stiy", "4.889E+6 mm4"}, {"stiz", "1.358E+6 mm4"},
        {"se", "641.7 mm"},       {"ae", "1.491E+4 mm2"},   {"zp", "15.3 mm (el)"},   {"iy", "2.686E+7 mm4"},
        {"wep2", "1.756E+6 mm3"}, {"wes2", "1.856E+5 mm3"},
    };
    for (const auto& [name, text] : expected) QCOMPARE(Shown(d, name), QString(text));
    QCOMPARE(d->Verdict()->Lines(), (std::vector<VerdictLine>{{"Flange: c = 81.0 <= 116.6", true, " (Eq 9.1)"},
                                                              {"Web: hw = 141.0 <= 326.5", true, " (Eq 9.2)"}}));
    QVERIFY(d->FailureText().isEmpty());
}

// SigyA = SigyC = -300 on the built-up T of a new case (fyp 355): Eq 7.16
// has no real root in either field. Field 1: D = (300 / 198.010)^2 - 0.75 x
// 100 x 300 / (355 x 198.010) = 2.2954 - 0.3201 = 1.975 >= 1; field 2:
// D = (300 / 169.951)^2 - 0.708333 x 100 x 300 / (0.938193 x 355 x 169.951)
// = 3.1159 - 0.3754 = 2.740 >= 1; field 1 fails first and its text stands.
// The plate checks find their roots (0.75 (300/355)^2 + 3 (40/355)^2
// = 0.574 < 1). The gross values do not depend on the stresses and stay.
void ProfileDialogsTest::checkThatCannotBeEvaluatedSaysSoUnderThePanel() {
    Harness h;
    h.state.Input.SigyA = -300;
    h.state.Input.SigyC = -300;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    QCOMPARE(d->FailureText(), QString("Error:  Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress. "));
    QCOMPARE(Shown(d, "sta"), QString("2772 mm2"));
    // Back to the case's own stresses: the text goes with the next refresh.
    h.state.Input.SigyA = -30;
    h.state.Input.SigyC = -30;
    TypeAndLeave(d->Box("isth"), "200");
    QVERIFY(d->FailureText().isEmpty());
    QCOMPARE(Shown(d, "se"), QString("629.7 mm"));
}

void ProfileDialogsTest::builtUpTEnterCyclesAndCloseRereadsHAndB() {
    Harness h;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    // Enter in the last box goes back to H and never closes the dialog.
    d->Box("isttf")->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    QTest::keyClick(d->Box("isttf"), Qt::Key_Return);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->Box("isth")));
    QVERIFY(d->isVisible());

    // H typed as 3 and the dialog closed with OK at once: the close re-reads
    // H (warned, kept), keeps B, which shows the case's 90 as written, closes
    // anyway and recalculates with H = 3, which leaves the T (tf 12) no web.
    d->Box("isth")->setText("3");
    const int before = h.recalculations;
    h.notifier.texts.clear();
    static_cast<QPushButton*>(d->findChild<QPushButton*>("Command1"))->click();
    QCoreApplication::processEvents();
    QVERIFY(!d->isVisible());
    QCOMPARE(h.notifier.texts, std::vector<std::string>{" H >= 5 "});
    QCOMPARE(double(h.state.Input.BuiltUpT.H), 3.0);
    QCOMPARE(d->Box("istb")->text(), QString("90"));
    QCOMPARE(h.recalculations, before + 1);
    QVERIFY(!h.state.StiffenerCurrent);
    // Opened again, the dialog shows the case's dimensions as its boxes write
    // them, though the T cannot be built.
    h.dialogs.Show(kBuiltUpT);
    d = h.dialogs.Dialog(kBuiltUpT);
    QVERIFY(d);
    d->Activate();
    const QStringList boxes{d->Box("isth")->text(), d->Box("istb")->text(), d->Box("isttw")->text(),
                            d->Box("isttf")->text()};
    QCOMPARE(boxes, (QStringList{"3", "90", "9.0", "12.0"}));
}

// OK, the close button and Escape close the dialog at the first try, with
// real message boxes: a box still holding a value its rule warns of (left
// with Tab before, or typed and not left) is taken once more with its one
// warning, the re-read of H on closing does not warn of it again, and the
// case keeps the value the box then holds (H 4.9 as typed, though its
// box's pattern would show it "5"). Nothing of the closed dialog stops a command of the main window.
void ProfileDialogsTest::everyCloseGoesOnWithTheValueTheBoxHolds() {
    using windowtest::DialogClose;
    for (const windowtest::HeightClose& c : windowtest::HeightCloses()) {
        for (DialogClose how : {DialogClose::Ok, DialogClose::CloseButton, DialogClose::Escape}) {
            const QByteArray what = windowtest::Described(c, how);
            Harness h;
            common::MessageBoxCloser user;
            ProfileDialog* d = h.Open(kBuiltUpT);
            QVERIFY2(d, what);
            h.notifier.over = d;
            const int before = h.recalculations;
            const QByteArray failed = windowtest::TypeAndClose(d, d->Box("isth"), c, how, user);
            QVERIFY2(failed.isEmpty(), what + ": " + failed);
            QVERIFY2(!d->isVisible(), what);
            QVERIFY2(windowtest::OneCloseWarning(user, c), what + ": " + user.shown.join("|").toUtf8());
            QVERIFY2(double(h.state.Input.BuiltUpT.H) == c.stored, what);
            QVERIFY2(h.recalculations > before, what);  // the case was checked with it
            QVERIFY2(common::TakeTypedValues(&h.main), what);
        }
    }
}

void ProfileDialogsTest::commaLocaleTextThatIsNoNumberStoresNothing() {
    // A decimal point refuses such text alike ("O.25" was read as 0, "9O" as 9).
    for (const char* typed : {"O.25", "9O", "1.2.3"}) {
        Harness h;
        ProfileDialog* d = h.Open(kBuiltUpT);
        QVERIFY(d);
        FocusBox(d->Box("istb"));
        TypeAndLeave(d->Box("istb"), typed);
        QCOMPARE(h.notifier.texts, std::vector<std::string>{"Input string mismatch "});
        QCOMPARE(double(h.state.Input.BuiltUpT.B), 90.0);
        QCOMPARE(d->Box("istb")->text(), QString(typed));
    }
    Harness h(1);  // the locale writes a decimal comma
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    FocusBox(d->Box("istb"));
    const int before = h.recalculations;
    TypeAndLeave(d->Box("istb"), "abc");
    QCOMPARE(h.notifier.texts, std::vector<std::string>{"Input string mismatch "});
    QCOMPARE(double(h.state.Input.BuiltUpT.B), 90.0);
    QCOMPARE(h.recalculations, before);
    QCOMPARE(QApplication::focusWidget(), static_cast<QWidget*>(d->Box("istb")));
    QCOMPARE(common::BoxColour(d->Box("istb")), common::kFocusColour);
    // A number with the comma is read.
    TypeAndLeave(d->Box("istb"), "95,5");
    QCOMPARE(double(h.state.Input.BuiltUpT.B), 95.5);
    QCOMPARE(d->Box("istb")->text(), QString("95,5"));  // "##0" would write 96, another B
    // One pasted from a spreadsheet cell ends in a line end, a blank: taken.
    h.notifier.texts.clear();
    QGuiApplication::clipboard()->setText("97,5\r\n");
    FocusBox(d->Box("istb"));
    d->Box("istb")->selectAll();
    QTest::keyClick(d->Box("istb"), Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(d->Box("istb"), Qt::Key_Tab);
    QCoreApplication::processEvents();
    QCOMPARE(h.notifier.texts, std::vector<std::string>{});
    QCOMPARE(double(h.state.Input.BuiltUpT.B), 97.5);
    QCOMPARE(d->Box("istb")->text(), QString("97,5"));
}

void ProfileDialogsTest::oneDialogPerKindAndActivationSwitchesTheKind() {
    Harness h;
    h.state.Input.ProfileType = kBuiltUpI;
    h.dialogs.ShowCurrent();
    ProfileDialog* first = h.dialogs.Dialog(kBuiltUpI);
    QVERIFY(first);
    h.dialogs.ShowCurrent();
    QCOMPARE(h.dialogs.Dialog(kBuiltUpI), first);
    QCOMPARE(h.main.findChildren<ProfileDialog*>().size(), qsizetype(1));
    QCOMPARE(first->parentWidget(), &h.main);
    // A kind outside 0 to 9 opens nothing.
    h.state.Input.ProfileType = 12;
    h.dialogs.ShowCurrent();
    QCOMPARE(h.main.findChildren<ProfileDialog*>().size(), qsizetype(1));

    // Two dialogs open: activating either makes its kind the one in force.
    ProfileDialog* tee = h.Open(kBuiltUpT);
    QVERIFY(tee);
    QCOMPARE(h.state.Input.ProfileType, std::int16_t(kBuiltUpT));
    first->Activate();
    QCOMPARE(h.state.Input.ProfileType, std::int16_t(kBuiltUpI));
    QCOMPARE(Shown(first, "stiz"), QString("7.290E+5 mm4 (one flange)"));
}

// Coming back to a dialog from another application changes nothing; coming
// back from another window of the program makes its kind the stiffener in
// force again and rechecks.
void ProfileDialogsTest::onlyAReturnFromOwnWindowsActivatesADialog() {
    Harness h;
    ProfileDialog* tee = h.Open(kBuiltUpT);
    QVERIFY(tee);
    QTRY_COMPARE(QGuiApplication::focusWindow(), tee->windowHandle());
    const int before = h.recalculations;
    QApplication::setActiveWindow(nullptr);
    QApplication::setActiveWindow(tee);
    QTest::qWait(50);
    QCOMPARE(h.recalculations, before);
    ProfileDialog* table = h.Open(kRolledT);
    QVERIFY(table);
    QCOMPARE(h.state.Input.ProfileType, std::int16_t(kRolledT));
    tee->activateWindow();
    QTRY_COMPARE(h.state.Input.ProfileType, std::int16_t(kBuiltUpT));
}

void ProfileDialogsTest::closingByTheProgramKeepsTheCaseAsRead() {
    Harness h;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    // The boxes still show 200 while a file puts another T into the record.
    h.state.Input.BuiltUpT.H = 320.0;
    h.state.Input.BuiltUpT.B = 150.0;
    h.dialogs.CloseAllWithoutStoring();
    QVERIFY(!d->isVisible());
    QCOMPARE(double(h.state.Input.BuiltUpT.H), 320.0);
    QCOMPARE(double(h.state.Input.BuiltUpT.B), 150.0);
    QVERIFY(h.notifier.texts.empty());
    // The next close by the user re-reads the boxes again.
    d = h.Open(kBuiltUpT);
    QVERIFY(d);
    QCOMPARE(d->Box("isth")->text(), QString("320"));
    d->Box("isth")->setText("330");
    d->close();
    QCOMPARE(double(h.state.Input.BuiltUpT.H), 330.0);
}

void ProfileDialogsTest::dialogMadeForTheMainWindowsOwnSlots() {
    Harness h;
    const DialogServices services{h.state, &h.main, h.notifier, [&h] { h.RecalculateCase(); }, 0};
    QCOMPARE(MakeProfileDialog(10, services), static_cast<ProfileDialog*>(nullptr));
    QCOMPARE(MakeProfileDialog(-1, services), static_cast<ProfileDialog*>(nullptr));
    ProfileDialog* rhs = MakeProfileDialog(kRHS, services);
    QVERIFY(rhs);
    QCOMPARE(rhs->windowTitle(), QString("RHS"));
    QCOMPARE(rhs->parentWidget(), &h.main);
    QVERIFY(!rhs->isModal());
    // Shown as the main window shows it: activation makes the RHS the
    // stiffener in force. RHS 200x90x9: Ax = 200 x 90 - 182 x 72 = 4896 mm2.
    const int before = h.recalculations;
    rhs->show();
    rhs->raise();
    rhs->activateWindow();
    QVERIFY(QTest::qWaitFor([&] { return h.recalculations > before; }, 5000));
    QCOMPARE(h.state.Input.ProfileType, std::int16_t(kRHS));
    QCOMPARE(rhs->Box("isttw")->text(), QString("9.0"));
    QCOMPARE(Shown(rhs, "sta"), QString("4896 mm2"));
    QCOMPARE(rhs->Label("stiz"), static_cast<QLabel*>(nullptr));
    // The RHS has a web line only, on top.
    QCOMPARE(rhs->Verdict()->Lines().size(), std::size_t(1));
    QVERIFY(rhs->Verdict()->Lines()[0].text.rfind("Web: hw = ", 0) == 0);
    // B typed as 5 and closed with OK: no warning.
    rhs->Box("istb")->setText("5");
    rhs->findChild<QPushButton*>("Command1")->click();
    QVERIFY(!rhs->isVisible());
    QVERIFY(h.notifier.texts.empty());
    QCOMPARE(double(h.state.Input.BuiltUpRHS.B), 5.0);
}

void ProfileDialogsTest::figureClickSwitchesTheSharedMode() {
    Harness h;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(1));
    QTest::mouseClick(d->Figure(), Qt::LeftButton);
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(0));
    QCOMPARE(d->FigureCaption()->text(), QString("Figure to scale"));
    QTest::mouseClick(d->Figure(), Qt::LeftButton);
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(1));
    QCOMPARE(d->FigureCaption()->text(), QString("Figure not to scale"));
    // Every activation of the built-up flat bar's dialog flips the mode.
    ProfileDialog* flat = h.Open(kBuiltUpFlatBar);
    QVERIFY(flat);
    const std::int16_t afterFirst = h.state.Input.FigureNotToScale;
    QCOMPARE(afterFirst, std::int16_t(0));
    flat->Activate();
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(1));
    // The flat-bar table's dialog also switches on a click of its surface;
    // the other dialogs do not.
    ProfileDialog* table = h.Open(kRolledFlatBar);
    QVERIFY(table);
    QTest::mouseClick(table, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(0));
    QCOMPARE(table->FigureCaption()->text(), QString("Figure to scale"));
    QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(2, 2));
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(0));
    // A click of the flat-bar table's figure switches the mode once, not
    // once for the figure and again for the surface under it.
    QTest::mouseClick(table->Figure(), Qt::LeftButton);
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(1));
    QCOMPARE(table->FigureCaption()->text(), QString("Figure not to scale"));
    // A click on one of its labels or frames is no click of its surface.
    QTest::mouseClick(table->Label("sta"), Qt::LeftButton);
    QTest::mouseClick(table->findChild<QWidget*>("Frame4"), Qt::LeftButton, {}, QPoint(3, 3));
    QCOMPARE(h.state.Input.FigureNotToScale, std::int16_t(1));
}

void ProfileDialogsTest::storedRowOutsideTheTableShowsNoValues() {
    Harness h;
    // The new-project bulb-flat row is 10; the fixture table has rows 0 to 2.
    ProfileDialog* d = h.Open(kBulbFlat);
    QVERIFY(d);
    QCOMPARE(d->Combo()->count(), 3);
    QCOMPARE(d->Combo()->currentIndex(), -1);
    QVERIFY(d->FailureText().contains("could not be built"));
    // Nothing of the stiffener in force before (the rolled L) passes for the
    // bulb's: no row, no dimension; every value "not evaluated".
    QCOMPARE(Shown(d, "sth"), QString());
    QCOMPARE(Shown(d, "sttf"), QString());
    QCOMPARE(Shown(d, "sta"), QString("not evaluated"));
    QVERIFY(NoVerdict(d));
    // Choosing a row mends it: bulb 200x10 (c 30, r 10, As 2510), equivalent
    // flange B = 10 + 30 - 0.45 x 10 = 35.5, tf = (2510 - 2000) / 25.5 = 20.
    emit d->Combo()->activated(2);
    QCOMPARE(h.state.Input.BulbFlatRow, std::int16_t(2));
    QCOMPARE(d->FailureText(), QString());
    QCOMPARE(Shown(d, "sta"), QString("2510 mm2"));
    QCOMPARE(Shown(d, "sttf"), QString("20.0 mm"));
    QCOMPARE(Shown(d, "stb"), QString("35.5 mm"));
    d->grab();  // the verdict picture paints

    // A check that cannot be evaluated in full: a buckling length of 30 m puts
    // the Euler force below the axial force. The panel says so under its values.
    h.state.Input.OwnValuesContinuous = 1;
    h.state.Input.lkc = 30000;
    d->Activate();
    QCOMPARE(d->FailureText(),
             QString("Error:  Nsd >= Ne, the stiffener buckles as a column (Eq 7.72). Decrease Sigx-stress. "));
    QCOMPARE(Shown(d, "sta"), QString("2510 mm2"));
}

void ProfileDialogsTest::dimensionThatCannotBeBuiltShowsNoValues() {
    Harness h;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    // H = tf = 12 passes the box's rule but leaves no web, and H = -5 a
    // web of -17 mm (from which Ax would come out as 90 x 12 + (-17) x 9 =
    // 927 mm2): the T cannot be built. The dialog says so, and every value
    // reads "not evaluated", none of the stiffener built before nor one
    // worked out from the negative web.
    for (const char* height : {"12", "-5"}) {
        h.notifier.texts.clear();
        TypeAndLeave(d->Box("isth"), height);
        QCOMPARE(double(h.state.Input.BuiltUpT.H), QString(height).toDouble());
        QVERIFY(d->FailureText().contains("could not be built"));
        for (const char* name : {"sta", "stg", "stiy", "stiz", "se", "ae", "zp", "iy", "wep2", "wes2"})
            QVERIFY2(Shown(d, name) == "not evaluated",
                     QByteArray(height) + " " + name + ": " + Shown(d, name).toUtf8());
        QVERIFY(NoVerdict(d));
    }
    QCOMPARE(h.notifier.texts, std::vector<std::string>{" H >= 5 "});
    QVERIFY(h.state.Status.NotEvaluated());
    QVERIFY(!h.state.StiffenerCurrent);
    // A sound height mends it: T 200x90x9x12, Ax = 2772 mm2.
    TypeAndLeave(d->Box("isth"), "200");
    QCOMPARE(d->FailureText(), QString());
    QCOMPARE(Shown(d, "sta"), QString("2772 mm2"));
    // A number too large for a single is refused for its size: nothing is stored.
    h.notifier.texts.clear();
    TypeAndLeave(d->Box("istb"), "1E39");
    QCOMPARE(h.notifier.texts, std::vector<std::string>{"Number beyond the number range "});
    QCOMPARE(double(h.state.Input.BuiltUpT.B), 90.0);
}

// A built-up dimension below its box's rule that came from a case file or a
// batch row (RHS tw = 0.06 mm, a trapezoid's a = -1 mm; both sections can be
// built) is refused as the same value typed: the dialog names it, shows the
// profile's own gross values (RHS 200x90x0.06: Ax = 2 x 0.06 (200 + 90) -
// 4 x 0.06^2 = 34.79, shown as 35 mm2) and no value or verdict of the check.
void ProfileDialogsTest::dimensionFromAFileAgainstItsBoxsRuleShowsNoVerdict() {
    const struct {
        int kind;
        void (*set)(StiffenerInput&);
        const char* refusal;
    } cases[] = {
        {kRHS,
         [](StiffenerInput& in) {
             in.BuiltUpRHS.H = 200;
             in.BuiltUpRHS.B = 90;
             in.BuiltUpRHS.tw = 0.06;
         },
         "tw = 0.06 is refused (tw >= 0.1)"},
        {kTrapezoid, [](StiffenerInput& in) { in.BuiltUpTrapezoid.a = -1; }, "a = -1 is refused (a >= 0)"},
    };
    for (const auto& c : cases) {
        Harness h;
        h.state.Input.ProfileType = std::int16_t(c.kind);
        c.set(h.state.Input);
        h.RecalculateCase();
        QVERIFY2(h.state.Status.NotEvaluated(), c.refusal);
        QCOMPARE(h.state.Status.Reason(), std::string(c.refusal));
        ProfileDialog* d = h.Open(c.kind);
        QVERIFY(d);
        QVERIFY2(d->FailureText().contains(c.refusal), qPrintable(d->FailureText()));
        if (c.kind == kRHS) QCOMPARE(Shown(d, "sta"), QString("35 mm2"));
        for (const char* name : {"se", "ae", "zp", "iy", "wep2", "wes2"})
            QVERIFY2(Shown(d, name) == "not evaluated", c.refusal + QByteArray(" ") + name);
        QVERIFY(NoVerdict(d));
        QVERIFY(h.notifier.texts.empty());  // no warning: the file's value stands until it is mended
    }
}

// Dimensions with more digits than the boxes show (a case file's tw 9.25 in
// a box of "##0.0" reads "9.3"): the focus passed through every box of each
// built-up dialog, nothing typed, leaves every dimension as it was. Leaving a
// box used to read its rounded text back (tw 9.25 became 9.3).
void ProfileDialogsTest::walkThroughTheBoxesKeepsTheDimensions() {
    for (int kind : {kBuiltUpL, kBuiltUpT, kBuiltUpFlatBar, kRHS, kTrapezoid, kBuiltUpI}) {
        Harness h;
        StiffenerInput& in = h.state.Input;
        in.ProfileType = std::int16_t(kind);
        in.BuiltUpL = {200.4, 90.4, 9.25, 12.25, 10.25f};
        in.BuiltUpT = {200.4, 90.4, 9.25, 12.25f};
        in.BuiltUpFlatBar = {200.4, 9.25f};
        in.BuiltUpRHS = {200.4, 90.4, 9.25f};
        in.BuiltUpTrapezoid = {200.4, 90.4, 50.4, 9.25f};
        in.BuiltUpI = {200.4, 90.4, 9.25, 12.25f};
        h.RecalculateCase();
        const auto before = BuiltUpMembers(in);
        ProfileDialog* d = h.Open(kind);
        QVERIFY(d);
        const std::vector<BoxRule>& rules = DialogFor(kind)->boxes;
        for (const BoxRule& rule : rules) FocusBox(d->Box(rule.box));
        FocusBox(d->Box(rules.front().box));
        QVERIFY2(h.notifier.texts.empty(), DialogFor(kind)->caption);
        QVERIFY2(BuiltUpMembers(in) == before, DialogFor(kind)->caption);
    }
}

// Every dialog over a case whose check fails at or before a step its panel
// rests on. The case before was checked in full, so the state still holds
// a section with its plate and green local-buckling verdicts: none of them
// may stand. The gross values rest on the profile alone and stay.
//   no plate (t 0): the effective width divides by t; the section with its
//     plate and the local-buckling check are not reached;
//   Eq 7.16 without a root (SigyA = SigyC = -300, worked in
//     checkThatCannotBeEvaluatedSaysSoUnderThePanel): no effective width,
//     while the local-buckling check rests on the web alone and stands;
//   H = -5 (built-up dialogs): the profile has no web and cannot be built;
//     its gross values read "not evaluated" too;
//   parts that overlap or do not meet (B = 10 under RHS or trapezoid walls of
//     tw 9, B = 5 under a T or I web of tw 9, the L's a = 200 past B - tw =
//     81): cannot be built either.
void ProfileDialogsTest::noValueRestsOnAFailedStep() {
    enum class Failure { NoPlate, NoRootOfEq716, NegativeHeight, PartsOverlap };
    const auto overlapping = [](int kind) -> std::pair<const char*, const char*> {
        switch (kind) {
        case kRHS:
        case kTrapezoid: return {"istb", "10"};
        case kBuiltUpT:
        case kBuiltUpI: return {"istb", "5"};
        case kBuiltUpL: return {"istaa", "200"};
        default: return {nullptr, nullptr};
        }
    };
    const char* sectionLabels[] = {"se", "ae", "zp", "iy", "wep2", "wes2"};
    for (int kind = 0; kind <= 9; ++kind) {
        const DialogKind* dialog = DialogFor(kind);
        for (Failure failure :
             {Failure::NoPlate, Failure::NoRootOfEq716, Failure::NegativeHeight, Failure::PartsOverlap}) {
            if (failure == Failure::NegativeHeight && dialog->table) continue;
            if (failure == Failure::PartsOverlap && !overlapping(kind).first) continue;
            const QByteArray what = QByteArray(dialog->caption) + " failure " + QByteArray::number(int(failure));
            Harness h;
            // A row of each of the fixture's (short) tables.
            h.state.Input.LRow = h.state.Input.TRow = h.state.Input.FlatBarRow = h.state.Input.BulbFlatRow = 0;
            h.state.Input.ProfileType = std::int16_t(kind);
            h.RecalculateCase();
            QVERIFY2(!h.state.Status.NotEvaluated(), what);
            if (failure == Failure::NoPlate) h.state.Input.t = 0;
            if (failure == Failure::NoRootOfEq716) h.state.Input.SigyA = h.state.Input.SigyC = -300;
            ProfileDialog* d = h.Open(kind);
            QVERIFY2(d, what);
            if (failure == Failure::NegativeHeight) TypeAndLeave(d->Box("isth"), "-5");
            if (failure == Failure::PartsOverlap)
                TypeAndLeave(d->Box(overlapping(kind).first), overlapping(kind).second);
            QVERIFY2(h.state.Status.NotEvaluated(), what);
            QVERIFY2(!d->FailureText().isEmpty(), what);
            if (failure == Failure::NegativeHeight || failure == Failure::PartsOverlap)
                QVERIFY2(Shown(d, "sta") == "not evaluated", what + ": " + Shown(d, "sta").toUtf8());
            else QVERIFY2(Shown(d, "sta").endsWith(" mm2"), what);
            for (const char* name : sectionLabels)
                QVERIFY2(Shown(d, name) == "not evaluated", what + " " + name + ": " + Shown(d, name).toUtf8());
            if (!dialog->hasVerdict) continue;
            const std::vector<VerdictLine>& lines = d->Verdict()->Lines();
            QVERIFY2(!lines.empty(), what);
            for (const VerdictLine& line : lines) {
                // Only the case without a root keeps its (web-borne) verdicts.
                QVERIFY2(line.evaluated == (failure == Failure::NoRootOfEq716), what + " " + line.text.c_str());
                QVERIFY2(line.evaluated || (!line.ok && line.text.find("not evaluated") != std::string::npos),
                         what + " " + line.text.c_str());
            }
        }
    }
}

// A dimension box left for the OK button (no other box, whose focus would
// whiten it) turns white: only the control with the keyboard looks
// focused, whether the value was typed anew or left as it stood.
void ProfileDialogsTest::boxLeftForTheButtonTurnsWhite() {
    Harness h;
    ProfileDialog* d = h.Open(kBuiltUpT);
    QVERIFY(d);
    auto* ok = d->findChild<QPushButton*>("Command1");
    QVERIFY(ok);
    for (const char* typed : {"250", ""}) {
        QLineEdit* box = d->Box("isth");
        FocusBox(box);
        QCOMPARE(common::BoxColour(box), common::kFocusColour);
        if (*typed) {
            box->selectAll();
            QTest::keyClicks(box, typed);
        }
        ok->setFocus(Qt::TabFocusReason);
        QCoreApplication::processEvents();
        QVERIFY(ok->hasFocus());
        QVERIFY2(common::BoxColour(box) == common::kPlainColour, typed);
    }
    QCOMPARE(double(h.state.Input.BuiltUpT.H), 250.0);
}

QTEST_MAIN(ProfileDialogsTest)
#include "ProfileDialogsTest.moc"
