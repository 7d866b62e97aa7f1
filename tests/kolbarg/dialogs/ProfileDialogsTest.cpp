// The profile dialogs and the bracket guideline window, driven from the main
// window as a user would: open from the Profile menu or a button, choose,
// type, leave, read the main window's result list.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/FileChooser.h"
#include "kolbarg/engine/DialogLists.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/engine/SectionPanels.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/dialogs/BracketPictures.h"
#include "kolbarg/ui/dialogs/BracketWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialog.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QToolButton>
#include <QTextBrowser>
#include <QTreeWidget>

#include "common/ui/HelpWindow.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/PictureBox.h"
#include "tests/common/ui/DialogCloseChecks.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/PaintRecorder.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <map>
#include <memory>
#include <tuple>

using kolbarg::MainWindow;
using kolbarg::GirderInput;
using kolbarg::ProfileDialog;

namespace {

struct Fixture {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    std::unique_ptr<MainWindow> window;

    // realBoxes: the warnings are real message boxes (close them with a
    // MessageBoxCloser).
    explicit Fixture(bool realBoxes = false) {
        kolbarg::MainWindowOptions options;
        options.applicationFolder = QDir::currentPath();  // the tables beside the programs
        if (!realBoxes) options.notifier = &notifier;
        options.settings = &settings;
        window = std::make_unique<MainWindow>(options);
        window->show();
        window->activateWindow();
        if (!QTest::qWaitForWindowActive(window.get())) qWarning("the main window did not become active");
    }
    kolbarg::GirderState& State() { return window->State(); }
    QStringList Results() {
        auto* list = window->findChild<QTreeWidget*>("ListView1");
        QStringList texts;
        for (int i = 0; i < list->topLevelItemCount(); ++i)
            texts << list->topLevelItem(i)->text(0) + " | " + list->topLevelItem(i)->text(1);
        return texts;
    }
    // Opens a dialog from the Profile menu and waits for its activation.
    ProfileDialog* OpenFromMenu(const char* item, bool girder, int kind) {
        window->findChild<QAction*>(item)->trigger();
        ProfileDialog* dialog = window->Dialogs().Open(girder, kind);
        if (!dialog || !QTest::qWaitForWindowActive(dialog)) return nullptr;
        QApplication::processEvents();
        return dialog;
    }
    // Types into a box of the dialog and leaves it for `next`.
    static void Type(QWidget* dialog, const char* box, const QString& text, const char* next) {
        auto* edit = dialog->findChild<QLineEdit*>(box);
        edit->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        edit->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit, Qt::Key_Delete);
        else QTest::keyClicks(edit, text);
        dialog->findChild<QLineEdit*>(next)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
    }
    std::vector<std::string> Warnings() {
        auto texts = notifier.texts;
        notifier.texts.clear();
        return texts;
    }
};

QString Label(QWidget* w, const char* name) { return w->findChild<QLabel*>(name)->text(); }

// Every member of the built-up records, read by its own name (not through
// the boxes' mapping), keyed "<record> <member>".
std::map<std::string, double> BuiltUpMembers(const GirderInput& in) {
    const auto& g = in.GirderBuiltUp;
    const auto& s = in.StiffenerBuiltUp;
    // clang-format off
    return {{"girder L H", g.L.H},           {"girder L B", g.L.B},           {"girder L tw", g.L.tw},
            {"girder L tf", g.L.tf},         {"girder L aa", g.L.aa},         {"girder T H", g.T.H},
            {"girder T B", g.T.B},           {"girder T tw", g.T.tw},         {"girder T tf", g.T.tf},
            {"girder Fb H", g.FlatBar.H},    {"girder Fb tw", g.FlatBar.tw},  {"girder RHS H", g.Rhs.H},
            {"girder RHS B", g.Rhs.B},       {"girder RHS tw", g.Rhs.tw},     {"girder Trap H", g.Trapezoid.H},
            {"girder Trap B", g.Trapezoid.B}, {"girder Trap a", g.Trapezoid.a}, {"girder Trap tw", g.Trapezoid.tw},
            {"stiff L H", s.L.H},            {"stiff L B", s.L.B},            {"stiff L tw", s.L.tw},
            {"stiff L tf", s.L.tf},          {"stiff T H", s.T.H},            {"stiff T B", s.T.B},
            {"stiff T tw", s.T.tw},          {"stiff T tf", s.T.tf},          {"stiff Fb H", s.FlatBar.H},
            {"stiff Fb tw", s.FlatBar.tw},   {"stiff RHS H", s.Rhs.H},        {"stiff RHS B", s.Rhs.B},
            {"stiff RHS tw", s.Rhs.tw},      {"stiff Trap H", s.Trapezoid.H}, {"stiff Trap B", s.Trapezoid.B},
            {"stiff Trap a", s.Trapezoid.a}, {"stiff Trap tw", s.Trapezoid.tw}, {"stiff I H", s.I.H},
            {"stiff I B", s.I.B},            {"stiff I tw", s.I.tw},          {"stiff I tf", s.I.tf}};
    // clang-format on
}

// How many pixels of the image are not white.
int Inked(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += image.pixelColor(x, y) != QColor(Qt::white);
    return n;
}

// Types over a box and presses Enter, as the user does.
void TypeAndEnter(QLineEdit* box, const char* typed) {
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Return);
    QApplication::processEvents();
}

}  // namespace

class ProfileDialogsTest : public QObject {
    Q_OBJECT
private slots:
    void choosingATableRowStoresItAndRechecks();
    void storedRowOutsideTheTableShowsNoRow();
    void builtUpValueIsStoredWarnedAndRechecked();
    void rangeRulesOfTheBoxes();
    void everyBoxWritesTheMemberItNames();
    void decimalCommaLocaleRejectsText();
    void oneOfEachPlacedOnTheMainWindow();
    void closingRechecksAndAFileOpenDoesNot();
    void everyCloseGoesOnWithTheValueTheBoxHolds();
    void typedDimensionCountsWhenTheCaseIsSetAside();
    void stiffenerDialogsSwitchTheKindAndKeepTheRecords();
    void stiffenerTOkWarnsBelowEachBoundOnly();
    void bracketWindowWorksOutTheDefaultGuideline();
    void bracketWindowOnTheNewProjectsCheck();
    void bracketGuidelineGivesNoVerdictWithoutOne();
    void bracketWindowWritesTheLocalesDecimal();
    void stiffenerDialogShowsItsWholeStockPicture();
    void bracketTypesShowTheirPictures();
    void helpHasAPageOnTheDialogs();
    void builtUpTDialogIsNotSqueezed();
    void noPanelValueRestsOnAFailedStep();
    void walkThroughTheBoxesKeepsTheDimensions();
    void bracketGuidelineNamesTheGirderInUse();
    void openGuidelineAndLgt0FollowEveryCheck();
    void boxLeftForAnOptionOrTheButtonTurnsWhite();
};

// girdert: the T table row 3 is chosen; the row is stored, the girder and
// the check follow it.
void ProfileDialogsTest::choosingATableRowStoresItAndRechecks() {
    Fixture f;
    const QStringList builtUp = f.Results();
    ProfileDialog* dialog = f.OpenFromMenu("mnugirdert", true, kolbarg::kTableT);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowTitle(), QString("Girder: T-table"));
    // The activation made the T table the girder and rechecked at once.
    QCOMPARE(f.State().Input.GirderType, kolbarg::kTableT);
    const QStringList rowZero = f.Results();
    QVERIFY(rowZero != builtUp);
    auto* cbo = dialog->findChild<QComboBox*>("cbo");
    QCOMPARE(cbo->count(), f.State().Profiles.t.LastRow + 1);
    QCOMPARE(cbo->currentIndex(), 0);  // the stored T row of a new project

    cbo->setCurrentIndex(3);
    emit cbo->activated(3);
    QCOMPARE(f.State().Input.GirderRows[kolbarg::kRowT], 3);
    const auto& row = f.State().Profiles.t.rows[3];
    QCOMPARE(f.State().Input.GirderDims.H, static_cast<double>(row.H));
    QCOMPARE(Label(dialog, "sth"), QString::number(row.H) + " mm");
    QVERIFY(f.Results() != rowZero);
    QVERIFY(Label(dialog, "sta").endsWith(" mm2"));
    QCOMPARE(Label(dialog, "webclassn").left(10), QString("Webclass: "));
    // The main window's profile label follows.
    QVERIFY(f.window->findChild<QLabel*>("girderprof")->text().startsWith("T "));

    // "No" under "Web in Section class 4" stores 1 and rechecks.
    dialog->findChild<QRadioButton*>("oclassno")->click();
    QCOMPARE(f.State().Input.WebClass4Option, 1);
    QVERIFY(f.Warnings().empty());

    // The figure: the stock picture at first, a click draws the section to
    // scale, a second click goes back; the caption right after a click has
    // a small "s".
    QCOMPARE(Label(dialog, "figtoscale"), QString("Figure not to Scale"));
    QWidget* pic1 = dialog->findChild<QWidget*>("pic1");
    QTest::mouseClick(pic1, Qt::LeftButton);
    QCOMPARE(f.State().Neighbours.FigureNotToScale, 0);
    QCOMPARE(Label(dialog, "figtoscale"), QString("Figure to scale"));
    QTest::mouseClick(pic1, Qt::LeftButton);
    QCOMPARE(f.State().Neighbours.FigureNotToScale, 1);
    QCOMPARE(Label(dialog, "figtoscale"), QString("Figure not to scale"));
}

// A stored row the table does not hold (a shorter table than when the case
// was saved): the dialog opens, selects nothing, shows no dimensions and the
// check says it could not be evaluated; choosing a row mends the case.
void ProfileDialogsTest::storedRowOutsideTheTableShowsNoRow() {
    Fixture f;
    f.State().Input.GirderRows[kolbarg::kRowL] = 50;
    ProfileDialog* dialog = f.OpenFromMenu("mnugirderl", true, kolbarg::kTableL);
    QVERIFY(dialog);
    auto* cbo = dialog->findChild<QComboBox*>("cbo");
    QCOMPARE(cbo->currentIndex(), -1);
    QCOMPARE(Label(dialog, "sth"), QString(""));
    QCOMPARE(Label(dialog, "ae"), QString("not evaluated"));
    // The girder in force is still the built-up T: none of its gross
    // properties shows as the L's.
    QCOMPARE(Label(dialog, "sta"), QString("not evaluated"));
    QCOMPARE(Label(dialog, "stiy"), QString("not evaluated"));
    QCOMPARE(Label(dialog, "webclassn"), QString("Webclass: not evaluated"));
    QVERIFY(f.State().Status.NotEvaluated());
    QVERIFY(f.window->findChild<QWidget*>("fr_err")->isVisibleTo(f.window.get()));

    cbo->setCurrentIndex(2);
    emit cbo->activated(2);
    QCOMPARE(f.State().Input.GirderRows[kolbarg::kRowL], 2);
    QVERIFY(!f.State().Status.NotEvaluated());
    QVERIFY(!Label(dialog, "sth").isEmpty());
    QVERIFY(!Label(dialog, "sta").isEmpty());

    // The same for a stiffener: the flat-bar table has no row 50, so the L
    // stiffener's As and Is are not shown as the flat bar's.
    f.State().Input.StiffenerRows[kolbarg::kRowFlatBar] = 50;
    ProfileDialog* flat = f.OpenFromMenu("mnustiffenrf", false, kolbarg::kTableFlatBar);
    QVERIFY(flat);
    QCOMPARE(flat->findChild<QComboBox*>("cbo")->currentIndex(), -1);
    QCOMPARE(Label(flat, "sta"), QString("not evaluated"));
    QCOMPARE(Label(flat, "stiy"), QString("not evaluated"));
}

// girdertb: H typed as 3 is warned and kept, tw 0.05 is warned and set to
// 0.1 while the box shows "0.1"; 650 is taken without a word. Each value
// rechecks the case.
void ProfileDialogsTest::builtUpValueIsStoredWarnedAndRechecked() {
    Fixture f;
    ProfileDialog* dialog = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
    QVERIFY(dialog);
    QCOMPARE(dialog->findChild<QLineEdit*>("isth")->text(), QString("600"));
    QCOMPARE(dialog->findChild<QLineEdit*>("isttf")->text(), QString("20.0"));
    QCOMPARE(Label(dialog, "sta"), QString("10960 mm2"));  // 580 x 12 + 200 x 20
    const QStringList before = f.Results();
    const auto& T = f.State().Input.GirderBuiltUp.T;

    Fixture::Type(dialog, "isth", "650", "istb");
    QCOMPARE(T.H, 650.0);
    QVERIFY(f.Warnings().empty());
    // 630 x 12 + 200 x 20 = 11560
    QCOMPARE(Label(dialog, "sta"), QString("11560 mm2"));
    const QStringList at650 = f.Results();
    QVERIFY(at650 != before);

    Fixture::Type(dialog, "isth", "3", "istb");
    QCOMPARE(f.Warnings(), std::vector<std::string>{" H >= 5 "});
    QCOMPARE(T.H, 3.0);  // kept as typed
    QVERIFY(dialog->findChild<QLineEdit*>("isth")->hasFocus());
    QVERIFY(f.Results() != at650);
    Fixture::Type(dialog, "isth", "600", "istb");  // the focus was back in isth
    QVERIFY(f.Warnings().empty());

    Fixture::Type(dialog, "isttw", "0.05", "isttf");
    QCOMPARE(f.Warnings(), std::vector<std::string>{" tw >= 0.1 "});
    QCOMPARE(dialog->findChild<QLineEdit*>("isttw")->text(), QString("0.1"));
    QCOMPARE(T.tw, 0.1);  // as "0.1" typed or read from a file

    // A case the check cannot evaluate (no plate) shows no effective section.
    QVERIFY(!Label(dialog, "ae").isEmpty());
    f.State().Input.t = 0;
    Fixture::Type(dialog, "istb", "250", "isttw");
    QCOMPARE(Label(dialog, "sta"), QString("5058 mm2"));  // 580 x 0.1 + 250 x 20
    QCOMPARE(Label(dialog, "ae"), QString("not evaluated"));
    QCOMPARE(Label(dialog, "webclass2"), QString("Webclass: not evaluated"));
    f.State().Input.t = 20;

    // Text that is not wholly a number, and a number no single holds, are
    // refused for what they are, each with its own warning: B keeps its
    // value and the box its text.
    const double b = T.B;
    Fixture::Type(dialog, "istb", "abc", "isttw");
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
    QCOMPARE(T.B, b);
    Fixture::Type(dialog, "istb", "1e40", "isttw");
    QCOMPARE(f.Warnings(), std::vector<std::string>{"Number beyond the number range "});
    QCOMPARE(T.B, b);
    QCOMPARE(dialog->findChild<QLineEdit*>("istb")->text(), QString("1e40"));

    // A value pasted from a spreadsheet cell ends in a line end, a blank:
    // taken.
    Fixture::Type(dialog, "istb", "200", "isttw");
    QVERIFY(f.Warnings().empty());
    QGuiApplication::clipboard()->setText("640\r\n");
    auto* isth = dialog->findChild<QLineEdit*>("isth");
    isth->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    isth->selectAll();
    QTest::keyClick(isth, Qt::Key_V, Qt::ControlModifier);
    dialog->findChild<QLineEdit*>("isttw")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QCOMPARE(f.Warnings(), std::vector<std::string>{});
    QCOMPARE(T.H, 640.0);
    QCOMPARE(isth->text(), QString("640"));
}

// Each row: a value typed into a box and left; the warning it gives, what
// the field holds then and what the box shows: the value the field holds,
// a reset value at once.
void ProfileDialogsTest::rangeRulesOfTheBoxes() {
    const double kReplaced = -1e9;  // the value put in place of the one refused
    struct Case {
        const char* item;
        bool girder;
        int kind;
        const char* box;
        const char* typed;
        const char* next;
        const char* warning;  // nullptr: none
        double stored;
        const char* shown;
    };
    using namespace kolbarg;
    const Case cases[] = {
        {"mnugirderusp", true, kTrapezoid, "ista", "0", "isttw", nullptr, 0, "0"},
        {"mnugirderusp", true, kTrapezoid, "ista", "-1", "isttw", " a >= 0 ", -1, "-1"},  // kept as typed
        {"mnugirderlb", true, kBuiltUpL, "istaa", "-1", "isth", " a >= 0 ", 0, "0.0"},    // set to 0, shown
        {"mnugirderrhs", true, kRhs, "istb", "5", "isttw", nullptr, 5, "5"},
        {"mnugirderrhs", true, kRhs, "istb", "4.9", "isttw", " B >= 5 ", 4.9, "4.9"},  // as typed, not its single
        {"mnugirderusp", true, kTrapezoid, "ista", "-0.4", "isttw", " a >= 0 ", -0.4, "-0.4"},
        {"mnugirdertb", true, kBuiltUpT, "isth", "12.5", "istb", nullptr, 12.5, "12.5"},  // "##0" writes 13
        {"mnustiffenerrhs", false, kRhs, "isttw", "0.05", "isth", " tw >= 0.1 ", kReplaced, "0.1"},
        {"mnustiffenerib", false, kBuiltUpI, "isttf", "0", "isth", " tf >= 0.1 ", kReplaced, "0.1"},
        {"mnustiffenerib", false, kBuiltUpI, "isttw", "-2", "isttf", " tw >= 0.1 ", kReplaced, "0.1"},
        {"mnustiffenerusp", false, kTrapezoid, "ista", "-2", "isttw", " a >= 0 ", -2, "-2"},
    };
    for (const Case& c : cases) {
        Fixture f;
        ProfileDialog* dialog = f.OpenFromMenu(c.item, c.girder, c.kind);
        QVERIFY2(dialog, c.item);
        const QStringList before = f.Results();
        Fixture::Type(dialog, c.box, c.typed, c.next);
        const std::vector<std::string> expected =
            c.warning ? std::vector<std::string>{c.warning} : std::vector<std::string>{};
        const QByteArray what = QByteArray(c.item) + " " + c.box + " " + c.typed;
        QVERIFY2(f.Warnings() == expected, what);
        double stored = c.stored;
        if (stored == kReplaced) {
            // As the text the box then shows is stored when typed or read.
            GirderInput typed;
            std::string text = c.shown;
            kolbarg::StoreDimension(typed, dialog->Info(), c.box, common::ReadTypedNumber(text, 0).Value());
            stored = kolbarg::StoredDimension(typed, dialog->Info(), c.box);
        }
        QVERIFY2(kolbarg::StoredDimension(f.State().Input, dialog->Info(), c.box) == stored, what);
        QVERIFY2(dialog->findChild<QLineEdit*>(c.box)->text() == c.shown, what);
        // A warned box has the focus back; every value rechecks the case.
        QVERIFY2(dialog->findChild<QLineEdit*>(c.warning ? c.box : c.next)->hasFocus(), what);
        QVERIFY2(f.Results() != before || c.stored == kolbarg::StoredDimension(GirderInput{}, dialog->Info(), c.box),
                 what);
        // A value refused and kept shows the text typed, not its pattern's
        // (B 4.9 as "5", a -0.4 as "-0"), and stays refused until the user
        // types again: left again with nothing typed, or pasted over
        // itself, it is refused again. The box used to show "5", which
        // leaving it again took as B = 5.
        if (!c.warning || std::stod(c.typed) != c.stored) continue;
        auto* box = dialog->findChild<QLineEdit*>(c.box);
        for (const char* step : {"left again", "pasted"}) {
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            if (std::strcmp(step, "pasted") == 0) {
                QGuiApplication::clipboard()->setText(c.typed);
                box->selectAll();
                QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
            }
            dialog->findChild<QLineEdit*>(c.next)->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            QVERIFY2(f.Warnings() == expected, what + " " + step);
            QVERIFY2(box->text() == c.typed, what + " " + step);
            QVERIFY2(kolbarg::StoredDimension(f.State().Input, dialog->Info(), c.box) == c.stored, what + " " + step);
        }
    }
}

// Every box of every built-up dialog: a value of its own typed and left
// lands in the member the box names (H, B, tw, tf, a) of that dialog's
// record; every other member of every record keeps its value.
void ProfileDialogsTest::everyBoxWritesTheMemberItNames() {
    struct Case {
        const char* item;
        bool girder;
        int kind;
        const char* record;
    };
    using namespace kolbarg;
    const Case cases[] = {
        {"mnugirderlb", true, kBuiltUpL, "girder L"},        {"mnugirdertb", true, kBuiltUpT, "girder T"},
        {"mnugirderfb", true, kBuiltUpFlatBar, "girder Fb"}, {"mnugirderrhs", true, kRhs, "girder RHS"},
        {"mnugirderusp", true, kTrapezoid, "girder Trap"},   {"mnustiffenerlb", false, kBuiltUpL, "stiff L"},
        {"mnustiffenertb", false, kBuiltUpT, "stiff T"},     {"mnustiffenerfb", false, kBuiltUpFlatBar, "stiff Fb"},
        {"mnustiffenerrhs", false, kRhs, "stiff RHS"},       {"mnustiffenerusp", false, kTrapezoid, "stiff Trap"},
        {"mnustiffenerib", false, kBuiltUpI, "stiff I"},
    };
    // The box of each member and the value typed into it, each unlike every
    // default of the records.
    const std::map<std::string, std::pair<const char*, double>> typed = {
        {"H", {"isth", 301}},    {"B", {"istb", 151}}, {"tw", {"isttw", 11.5}},
        {"tf", {"isttf", 13.5}}, {"a", {"ista", 21}},  {"aa", {"istaa", 7.5}}};
    for (const Case& c : cases) {
        Fixture f;
        ProfileDialog* dialog = f.OpenFromMenu(c.item, c.girder, c.kind);
        QVERIFY2(dialog, c.item);
        const std::string prefix = std::string(c.record) + " ";
        std::vector<std::string> members;
        for (const auto& [key, value] : BuiltUpMembers(f.State().Input))
            if (key.rfind(prefix, 0) == 0) members.push_back(key.substr(prefix.size()));
        // The dialog has a box for each member and no other.
        int boxes = 0;
        for (const QLineEdit* edit : dialog->findChildren<QLineEdit*>()) boxes += edit->objectName().startsWith("ist");
        QVERIFY2(boxes == static_cast<int>(members.size()), c.item);
        for (const std::string& member : members) {
            const auto& [box, value] = typed.at(member);
            const char* next = typed.at(members[0] == member ? members[1] : members[0]).first;
            auto expected = BuiltUpMembers(f.State().Input);
            expected[prefix + member] = value;
            Fixture::Type(dialog, box, QString::number(value), next);
            const QByteArray what = QByteArray(c.item) + " " + box;
            QVERIFY2(f.Warnings().empty(), what);
            const auto stored = BuiltUpMembers(f.State().Input);
            for (const auto& [key, want] : expected)
                QVERIFY2(stored.at(key) == want,
                         what + ": " + QByteArray::fromStdString(key) + " is " + QByteArray::number(stored.at(key)));
        }
    }
}

// Where the locale writes a decimal comma, text that is no number is refused:
// nothing is stored and the case is not rechecked.
void ProfileDialogsTest::decimalCommaLocaleRejectsText() {
    const QLocale saved;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Fixture f;
        ProfileDialog* dialog = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
        QVERIFY(dialog);
        QCOMPARE(dialog->findChild<QLineEdit*>("isttw")->text(), QString("12,0"));
        Fixture::Type(dialog, "isttw", "12.5", "isttf");
        QCOMPARE(f.State().Input.GirderBuiltUp.T.tw, 12.5);
        QCOMPARE(dialog->findChild<QLineEdit*>("isttw")->text(), QString("12,5"));
        const QStringList before = f.Results();
        Fixture::Type(dialog, "isth", "abc", "istb");
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
        QCOMPARE(f.State().Input.GirderBuiltUp.T.H, 600.0);
        QCOMPARE(dialog->findChild<QLineEdit*>("isth")->text(), QString("abc"));
        QVERIFY(dialog->findChild<QLineEdit*>("isth")->hasFocus());
        QCOMPARE(f.Results(), before);
        // Closing cannot read the box either: it says so once more (the
        // re-check of H does not repeat it), the dialog closes and the
        // stored H stays.
        dialog->close();
        QCOMPARE(f.State().Input.GirderBuiltUp.T.H, 600.0);
        QCOMPARE(f.Warnings(), std::vector<std::string>{"Input string mismatch "});
    }
    QLocale::setDefault(saved);
}

// One dialog of each kind: showing an open one brings the same window to the
// front. The profile buttons open the current kind; the trapezoid dialog
// (k = 1) lines up with the main window's right edge, the L table (k = 0.1)
// sits a tenth of the free width in.
void ProfileDialogsTest::oneOfEachPlacedOnTheMainWindow() {
    Fixture f;
    f.window->findChild<QPushButton*>("cmdpic_gird")->click();
    ProfileDialog* tb = f.window->Dialogs().Open(true, kolbarg::kBuiltUpT);  // the new project's girder
    QVERIFY(tb);
    QVERIFY(QTest::qWaitForWindowActive(tb));
    f.window->findChild<QPushButton*>("cmdpic_stiff")->click();
    ProfileDialog* stiffl = f.window->Dialogs().Open(false, kolbarg::kTableL);
    QVERIFY(stiffl);
    QVERIFY(QTest::qWaitForWindowActive(stiffl));
    f.window->findChild<QPushButton*>("cmdpic_gird")->click();
    QCOMPARE(f.window->Dialogs().Open(true, kolbarg::kBuiltUpT), tb);
    QVERIFY(QTest::qWaitForWindowActive(tb));

    const QRect main = f.window->frameGeometry();
    ProfileDialog* usp = f.OpenFromMenu("mnugirderusp", true, kolbarg::kTrapezoid);
    QVERIFY(usp);
    QVERIFY(std::abs(usp->frameGeometry().right() - main.right()) <= 1);
    ProfileDialog* l = f.OpenFromMenu("mnugirderl", true, kolbarg::kTableL);
    QVERIFY(l);
    const int free = main.width() - l->frameGeometry().width();
    QVERIFY(std::abs(l->frameGeometry().left() - (main.left() + free / 10)) <= 1);
    QVERIFY(std::abs(l->frameGeometry().center().y() - main.center().y()) <= 1);
}

// Closing a built-up dialog reads H and B once more, warns and rechecks;
// closing after a file was read leaves the file's values alone.
void ProfileDialogsTest::closingRechecksAndAFileOpenDoesNot() {
    Fixture f;
    ProfileDialog* dialog = f.OpenFromMenu("mnugirderfb", true, kolbarg::kBuiltUpFlatBar);
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>("isth")->setText("3");  // typed, not yet taken
    dialog->findChild<QPushButton*>("Command1")->click();
    QCOMPARE(f.Warnings(), std::vector<std::string>{" H >= 5 "});
    QCOMPARE(f.State().Input.GirderBuiltUp.FlatBar.H, 3.0);
    QCOMPARE(f.State().Input.GirderDims.H, 3.0);  // the girder was rebuilt

    dialog = f.OpenFromMenu("mnugirderusp", true, kolbarg::kTrapezoid);
    QVERIFY(dialog);
    dialog->findChild<QLineEdit*>("isth")->setText("3");
    f.State().Input.GirderBuiltUp.Trapezoid.H = 480;  // as a file just read
    f.window->Dialogs().CloseAll();
    QApplication::processEvents();
    QVERIFY(f.Warnings().empty());
    QCOMPARE(f.State().Input.GirderBuiltUp.Trapezoid.H, 480.0);
}

// OK, the close button and Escape close a dialog at the first try, with
// real message boxes: a box still holding a value its rule warns of (left
// before, or typed and not left) is taken once more with its one warning,
// the re-check on closing does not warn of it again, and the case keeps the
// value the box then holds (H 4.9 as typed, though its box's pattern would
// show it "5"). Nothing of
// the closed dialog stops a command of the main window. (A girder 5 mm high
// brings the check's own error boxes too; only the rule's are counted.)
void ProfileDialogsTest::everyCloseGoesOnWithTheValueTheBoxHolds() {
    using windowtest::DialogClose;
    for (const windowtest::HeightClose& c : windowtest::HeightCloses()) {
        for (DialogClose how : {DialogClose::Ok, DialogClose::CloseButton, DialogClose::Escape}) {
            const QByteArray what = windowtest::Described(c, how);
            common::MessageBoxCloser user;
            Fixture f(true);
            QPointer<ProfileDialog> dialog = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
            QVERIFY2(dialog, what);
            const QByteArray failed =
                windowtest::TypeAndClose(dialog, dialog->findChild<QLineEdit*>("isth"), c, how, user);
            QVERIFY2(failed.isEmpty(), what + ": " + failed);
            QVERIFY2(!dialog || !dialog->isVisible(), what);
            QVERIFY2(windowtest::OneCloseWarning(user, c), what + ": " + user.shown.join("|").toUtf8());
            QVERIFY2(f.State().Input.GirderBuiltUp.T.H == c.stored, what);
            QVERIFY2(f.State().Input.GirderDims.H == c.stored, what);  // the girder was rebuilt
            QVERIFY2(common::TakeTypedValues(f.window.get()), what);
        }
    }
}

// A built-up dialog is modeless: the user can go back to the main window
// with a dimension typed and not left. File > New and closing the program
// take it first, as leaving the box would, so that the question counts it.
void ProfileDialogsTest::typedDimensionCountsWhenTheCaseIsSetAside() {
    Fixture f;
    ProfileDialog* dialog = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
    QVERIFY(dialog);
    QCOMPARE(dialog->windowModality(), Qt::NonModal);
    const auto& T = f.State().Input.GirderBuiltUp.T;
    auto* h = dialog->findChild<QLineEdit*>("isth");
    auto type = [h](const char* text) {
        h->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        h->selectAll();
        QTest::keyClicks(h, text);
    };
    type("650");
    f.window->activateWindow();  // back to the main window: the box is not left
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    QCOMPARE(T.H, 600.0);

    f.notifier.answers = {common::SaveAnswer::Cancel};
    f.window->findChild<QAction*>("mnunew")->trigger();
    QApplication::processEvents();
    QCOMPARE(f.notifier.questions.size(), std::size_t(1));
    QCOMPARE(T.H, 650.0);
    QCOMPARE(f.State().Input.GirderDims.H, 650.0);  // the girder was rebuilt
    QVERIFY(dialog->isVisible());

    // Closing the program while the dialog is the active window.
    dialog->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(dialog));
    type("700");
    f.notifier.answers = {common::SaveAnswer::Cancel};
    f.window->close();
    QApplication::processEvents();
    QCOMPARE(f.notifier.questions.size(), std::size_t(2));
    QCOMPARE(T.H, 700.0);
    QVERIFY(f.window->isVisible() && dialog->isVisible());
    QVERIFY(f.Warnings().empty());
}

// Stiffener dialogs: opening the flat-bar table while the stiffener is a
// built-up T makes the stiffener that flat bar; the T record keeps its
// values. The T dialog's OK checks all four boxes with bounds of its own.
void ProfileDialogsTest::stiffenerDialogsSwitchTheKindAndKeepTheRecords() {
    Fixture f;
    ProfileDialog* tb = f.OpenFromMenu("mnustiffenertb", false, kolbarg::kBuiltUpT);
    QVERIFY(tb);
    QCOMPARE(f.State().Input.StiffenerType, kolbarg::kBuiltUpT);
    QCOMPARE(Label(tb, "iis"), QString("Is = Moment of Inertia of stiffener and plate with width equal to s"));
    Fixture::Type(tb, "isttf", "0.8", "isth");
    QVERIFY(f.Warnings().empty());  // the box's own bound is 0.1
    const QString tAs = Label(tb, "sta");

    ProfileDialog* flat = f.OpenFromMenu("mnustiffenrf", false, kolbarg::kTableFlatBar);
    QVERIFY(flat);
    QCOMPARE(f.State().Input.StiffenerType, kolbarg::kTableFlatBar);
    QCOMPARE(flat->findChild<QComboBox*>("cbo")->currentIndex(), 0);
    QVERIFY(Label(flat, "sta") != tAs);
    QCOMPARE(f.State().Input.StiffenerBuiltUp.T.tf, 0.8f);

    tb->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(tb));
    QApplication::processEvents();
    QCOMPARE(f.State().Input.StiffenerType, kolbarg::kBuiltUpT);
    QCOMPARE(tb->findChild<QLineEdit*>("isttf")->text(), QString("0.8"));
    QCOMPARE(Label(tb, "sta"), tAs);

    tb->findChild<QLineEdit*>("isttw")->setText("0.5");
    tb->findChild<QPushButton*>("Command1")->click();
    QCOMPARE(f.Warnings(), (std::vector<std::string>{" tw >= 1 ", " tf >= 1 "}));
    QCOMPARE(f.State().Input.StiffenerBuiltUp.T.tw, static_cast<double>(0.5f));
    QCOMPARE(f.State().Input.StiffenerDims.tw, static_cast<double>(0.5f));
}

// The stiffener T dialog's OK warns of each dimension below its own bound
// (H and B 5 mm, tw and tf 1 mm) and of none at the bound; H and B are then
// warned once more by the re-check on closing that every built-up dialog has.
void ProfileDialogsTest::stiffenerTOkWarnsBelowEachBoundOnly() {
    struct Row {
        const char *box, *below, *at, *warning;
        std::size_t warningsBelow;
    };
    const Row rows[] = {{"isth", "4.9", "5", " H >= 5 ", 2},
                        {"istb", "4.9", "5", " B >= 5 ", 2},
                        {"isttw", "0.9", "1", " tw >= 1 ", 1},
                        {"isttf", "0.9", "1", " tf >= 1 ", 1}};
    for (const Row& r : rows) {
        for (const bool below : {true, false}) {
            Fixture f;
            ProfileDialog* tb = f.OpenFromMenu("mnustiffenertb", false, kolbarg::kBuiltUpT);
            QVERIFY(tb);
            tb->findChild<QLineEdit*>(r.box)->setText(below ? r.below : r.at);
            tb->findChild<QPushButton*>("Command1")->click();
            // Only the rules' warnings count: a stiffener 4.9 mm high also
            // brings the check's own.
            std::vector<std::string> ruled;
            for (const std::string& text : f.Warnings())
                for (const Row& rule : rows)
                    if (text == rule.warning) ruled.push_back(text);
            QVERIFY2(ruled == std::vector<std::string>(below ? r.warningsBelow : 0, r.warning), r.box);
        }
    }
}

// The new project's girder, built-up T 600 x 200 x 12 x 20 (hw 580), with
// Zs = 4.0E+6 mm3, E 210000, fyp 235 and tb 12:
//   a = 63 x sqrt(4000 / 12) - 600 = 550.2, a / sqrt 2 = 389.1
//   r = sqrt(210000 / 235) = 29.893, d0 = 0.7 x 12 x r = 251.1
//   type 3: d1 = 591.9, d2 = 484.3, d = 1101.2
void ProfileDialogsTest::bracketWindowWorksOutTheDefaultGuideline() {
    Fixture f;
    f.State().Results.ZsMax = 4.0E+6f;
    f.State().Input.fyp = 235;
    f.window->findChild<QPushButton*>("bracket_pic")->click();
    kolbarg::BracketWindow* w = f.window->Dialogs().Bracket();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    QCOMPARE(w->windowTitle(), QString("Girder Bracket Guideline"));
    QCOMPARE(Label(w, "girder"), QString("Built-up: T 600x200x12.0x20.0"));
    QCOMPARE(w->findChild<QLineEdit*>("itb")->text(), QString("12.0"));
    QCOMPARE(Label(w, "txt_rec1"), QString("Recommended bracket thickness tb = 12.0 mm (= girder web thickness)"));
    QCOMPARE(Label(w, "txt_rec3"), QString("Bracket length a >= 550 ==> d0 >= 389 (Ref C303)"));
    QCOMPARE(Label(w, "od01"), QString("d0 <= 251 mm"));
    QCOMPARE(Label(w, "c1"), QString(" OK"));
    QCOMPARE(Label(w, "c2"), QString(" NOK"));
    QVERIFY(w->findChild<QRadioButton*>("opt_gird_0")->isChecked());
    QVERIFY(w->findChild<QToolButton*>("cmd_pic1")->isChecked());
    QVERIFY(w->findChild<QLabel*>("osa")->isHidden());

    w->findChild<QToolButton*>("cmd_pic3")->click();
    QCOMPARE(f.State().Neighbours.BracketType, 3);
    QCOMPARE(Label(w, "txt_rec3"), QString("Bracket length a >= 550.2 ==> d >= 389 (Ref C303)"));
    QCOMPARE(Label(w, "od03"), QString("==> d <= 1101 mm"));
    QCOMPARE(Label(w, "c2"), QString(" OK"));
    QVERIFY(!w->findChild<QLabel*>("osb")->isHidden());

    // A thickness below 1 is warned and kept; 0 gives no guideline.
    auto* itb = w->findChild<QLineEdit*>("itb");
    itb->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    itb->selectAll();
    QTest::keyClicks(itb, "0");
    QTest::keyClick(itb, Qt::Key_Return);  // Enter moves on to the first type button...
    QApplication::processEvents();
    QVERIFY(itb->hasFocus());  // ...and the warning brings the focus back
    const auto warnings = f.Warnings();
    QCOMPARE(warnings.size(), size_t(1));
    QCOMPARE(warnings[0], std::string(" tb >= 1 "));
    QCOMPARE(f.State().Neighbours.BracketThickness, 0.0);
    QVERIFY(Label(w, "txt_rec3").contains("not computed"));
    QCOMPARE(Label(w, "c2"), QString(""));
    auto typeAndEnter = [itb](const char* typed) { TypeAndEnter(itb, typed); };
    // Text that is not wholly a number, and a number no single holds, are
    // refused for what they are, each with its own warning; tb keeps its
    // value.
    for (const auto& [typed, warning] :
         {std::pair{"1O", "Input string mismatch "}, std::pair{"1e40", "Number beyond the number range "}}) {
        typeAndEnter(typed);
        QVERIFY(itb->hasFocus());
        QCOMPARE(f.Warnings(), std::vector<std::string>{warning});
        QCOMPARE(f.State().Neighbours.BracketThickness, 0.0);
        QCOMPARE(itb->text(), QString(typed));
    }
    // The box shows the thickness the guideline uses, not a rounded one
    // (tw 12: 12.25 is enough, 7.5 is not).
    for (const auto& [typed, used, verdict] :
         {std::tuple{"7.5", 7.5, " NOK"}, std::tuple{"12.25", 12.25, " OK"}, std::tuple{"-2.5", -2.5, ""}}) {
        typeAndEnter(typed);
        (void)f.Warnings();
        QCOMPARE(f.State().Neighbours.BracketThickness, used);
        QCOMPARE(itb->text(), QString(typed));
        QCOMPARE(Label(w, "c1"), QString(verdict));
    }
    // Opened again, the box shows the thickness still in use, not one
    // rounded to a decimal.
    typeAndEnter("12.25");
    QPointer<kolbarg::BracketWindow> closed = w;
    w->close();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    QVERIFY(!closed);
    f.window->findChild<QPushButton*>("bracket_pic")->click();
    w = f.window->Dialogs().Bracket();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QCOMPARE(f.State().Neighbours.BracketThickness, 12.25);
    QCOMPARE(w->findChild<QLineEdit*>("itb")->text(), QString("12.25"));
    QCOMPARE(Label(w, "c1"), QString(" OK"));
}

// The new project as it stands: built-up T 600 x 200 x 12 x 20 (tw 12,
// hw 580), tb 12, E 210000, fyp 315 (the default plate grade), and the
// check's governing required section modulus Zs = 2 326 031.75 mm3 (the
// plate side's 2.326E+6 of the section-modulus rows, larger than the girder
// side's 1.537E+6). By hand:
//   Zs / (1000 tb) = 193.836, sqrt = 13.92250
//   a = 63 x 13.92250 - 600 = 277.12, a / sqrt 2 = 195.95
//   r = sqrt(210000 / 315) = 25.81989, d0 = 0.7 x 12 x r = 216.89
//   195.95 < 216.89: OK; tb 12 >= tw 12: OK; hw / sqrt 2 = 410.12
//   type 3: d1 = 1.65 x 12 x r = 511.23, d2 = 1.35 x 12 x r = 418.28,
//     d = d1 + d2 + 25 = 954.52, A(s1) = 12 (2 d1 - 100) / 10 = 1106.96,
//     A(s2) = 12 (2 d2 - 100) / 10 = 883.88
//   other girder: a = 88 x 13.92250 - 600 = 625.18, a / sqrt 2 = 442.07,
//     not below d0 = 216.89: NOK.
// A check that stops before its yield check gives no guideline.
void ProfileDialogsTest::bracketWindowOnTheNewProjectsCheck() {
    Fixture f;
    QVERIFY(std::abs(f.State().Results.ZsMax - 2.326E+6) < 500);
    QCOMPARE(f.State().Input.fyp, 315.0);
    f.window->findChild<QPushButton*>("bracket_pic")->click();
    kolbarg::BracketWindow* w = f.window->Dialogs().Bracket();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    QCOMPARE(Label(w, "txt_rec1"), QString("Recommended bracket thickness tb = 12.0 mm (= girder web thickness)"));
    QCOMPARE(Label(w, "txt_rec3"), QString("Bracket length a >= 277 ==> d0 >= 196 (Ref C303)"));
    QCOMPARE(Label(w, "od01"), QString("d0 <= 217 mm"));
    QCOMPARE(Label(w, "od02"), QString(""));
    QCOMPARE(Label(w, "os1"), QString(""));
    QCOMPARE(Label(w, "txt_rec2"), QString("Note: Recommended Bracket length a = 580 mm ==> d = 410"));
    QCOMPARE(Label(w, "c1"), QString(" OK"));
    QCOMPARE(Label(w, "c2"), QString(" OK"));
    QCOMPARE(w->findChild<QLabel*>("c2")->palette().color(QPalette::WindowText), QColor(0, 128, 0));

    w->findChild<QToolButton*>("cmd_pic3")->click();
    QCOMPARE(Label(w, "txt_rec3"), QString("Bracket length a >= 277.1 ==> d >= 196 (Ref C303)"));
    QCOMPARE(Label(w, "od01"), QString("d1 <= 511 mm"));
    QCOMPARE(Label(w, "od02"), QString("d2 <= 418 mm"));
    QCOMPARE(Label(w, "od03"), QString("==> d <= 955 mm"));
    QCOMPARE(Label(w, "os1"), QString("A = 1107.0 mm2 "));
    QCOMPARE(Label(w, "os2"), QString("A = 883.9 mm2 "));
    QCOMPARE(Label(w, "c2"), QString(" OK"));

    w->findChild<QToolButton*>("cmd_pic1")->click();
    w->findChild<QRadioButton*>("opt_gird_1")->click();
    QCOMPARE(f.State().Neighbours.BracketGirderKind, 1);
    QCOMPARE(Label(w, "txt_rec3"), QString("Bracket length a >= 625 ==> d0 >= 442 (Ref C303)"));
    QCOMPARE(Label(w, "c2"), QString(" NOK"));
    QCOMPARE(w->findChild<QLabel*>("c2")->palette().color(QPalette::WindowText), QColor(128, 0, 0));

    // No plate: the check stops at its input; Zs is no result then.
    f.State().Input.t = 0;
    ProfileDialog* dialog = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
    QVERIFY(dialog);
    QVERIFY(f.State().Status.NotEvaluated());
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    QCOMPARE(Label(w, "txt_rec3"),
             QString("Bracket length a: not computed (the girder check gave no required section modulus)"));
    QCOMPARE(Label(w, "od01"), QString(""));
    QCOMPARE(Label(w, "c1"), QString(""));
    QCOMPARE(Label(w, "c2"), QString(""));
    // The reason stands whole within the window.
    QVERIFY(windowtest::TextFits(w->findChild<QLabel*>("txt_rec3")));
    windowtest::SaveScreenshot(w, "bracket-not-computed", 2);

    // No lateral pressure: Zs = 0 asks for no bracket length, and no negative
    // length is shown; the free edge is judged at a = hw = 580:
    // 580 / sqrt 2 = 410 is not below d0 = 217.
    f.State().Input.t = 20;
    f.State().Input.psd = 0;
    dialog = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
    QVERIFY(dialog);
    QVERIFY(!f.State().Status.NotEvaluated());
    QCOMPARE(f.State().Results.ZsMax, 0.0f);
    w->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    QCOMPARE(Label(w, "txt_rec3"), QString("Bracket length a: no requirement, Zs = 0 (Ref C303); d judged at a = hw"));
    QCOMPARE(Label(w, "od01"), QString("d0 <= 217 mm"));
    QCOMPARE(Label(w, "c2"), QString(" NOK"));
    QVERIFY(windowtest::TextFits(w->findChild<QLabel*>("txt_rec3")));
    windowtest::SaveScreenshot(w, "bracket-no-pressure");
}

// A stiffener dialog's picture box shows its stock picture (227 x 228
// pixels) whole, without border, the first time the dialog opens; the dialog
// stands where its placement factor puts it with its final size (the
// trapezoid's k = 0.9, the I's k = 1: right edges in line).
void ProfileDialogsTest::stiffenerDialogShowsItsWholeStockPicture() {
    Fixture f;
    const QRect main = f.window->frameGeometry();
    const struct {
        const char* item;
        int kind;
        const char* picture;
        double k;
    } cases[] = {{"mnustiffenerusp", kolbarg::kTrapezoid, "pic_usp_stiff", 0.9},
                 {"mnustiffenerib", kolbarg::kBuiltUpI, "pic_i_stiff", 1.0},
                 {"mnustiffenerl", kolbarg::kTableL, "pic_l_stiff", 0.1}};
    for (const auto& c : cases) {
        ProfileDialog* dialog = f.OpenFromMenu(c.item, false, c.kind);
        QVERIFY(dialog);
        auto* pic1 = dialog->findChild<common::PictureBox*>("pic1");
        QCOMPARE(pic1->size(), QSize(227, 228));
        const QImage shown = pic1->grab(pic1->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
        const QImage stock = QImage(QString(":/pictures/%1.png").arg(c.picture)).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!stock.isNull());
        QCOMPARE(shown, stock);
        const QRect d = dialog->frameGeometry();
        QVERIFY2(std::abs(d.left() - (main.left() + int((main.width() - d.width()) * c.k))) <= 1, c.item);
        QVERIFY2(std::abs(d.center().y() - main.center().y()) <= 1, c.item);
        windowtest::SaveScreenshot(dialog, QString("stiffener-%1").arg(c.kind));
        windowtest::SaveScreenshot(QString("stiffener-screen-%1").arg(c.kind));
    }
}

// Each type button shows its bracket and the picture box the chosen type's
// picture whole, with its dimensions named; the three differ.
void ProfileDialogsTest::bracketTypesShowTheirPictures() {
    Fixture f;
    f.window->findChild<QPushButton*>("bracket_pic")->click();
    kolbarg::BracketWindow* w = f.window->Dialogs().Bracket();
    QVERIFY(w);
    QVERIFY(QTest::qWaitForWindowActive(w));
    auto* pic = w->findChild<common::PictureBox*>("pic");
    QVERIFY(pic);
    QImage shown[3], faces[3];
    for (int type = 1; type <= 3; ++type) {
        auto* button = w->findChild<QToolButton*>(QString("cmd_pic%1").arg(type));
        faces[type - 1] = button->icon().pixmap(button->iconSize()).toImage();
        QVERIFY(!faces[type - 1].isNull());
        button->click();
        QApplication::processEvents();
        QCOMPARE(f.State().Neighbours.BracketType, type);
        // What the box shows on the screen is the type's picture, whole.
        shown[type - 1] = pic->grab(pic->contentsRect()).toImage().convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown[type - 1], kolbarg::BracketPicture(type).toImage().convertToFormat(QImage::Format_RGB32));
        QVERIFY(Inked(shown[type - 1]) > 1500);
        windowtest::SaveScreenshot(w, QString("bracket-type-%1").arg(type), 2);
    }
    for (int i = 0; i < 3; ++i) {
        QVERIFY(shown[i] != shown[(i + 1) % 3]);
        QVERIFY(faces[i] != faces[(i + 1) % 3]);
    }
    QVERIFY(kolbarg::BracketPicture(0).isNull());
    QVERIFY(kolbarg::BracketPicture(4).isNull());

    // Each type names what it has, where it is: both arms a; the depth d0 of
    // the plain bracket, d1 to the stiffened free edge, d2 to the second
    // stiffener; s1 outside the free edge, s2 between the two stiffeners.
    // The corner stands at (30, 24) and both arms are 108 long, so the free
    // edge is the line x + y = 162; a name is placed by its left baseline
    // point, a few pixels from its middle.
    struct Names {
        int type;
        QStringList names;
    };
    const Names expected[] = {
        {1, {"a", "a", "d0"}}, {2, {"a", "a", "d1", "s1"}}, {3, {"a", "a", "d1", "d2", "s1", "s2"}}};
    for (const Names& e : expected) {
        windowtest::PaintRecorder r(QSize(kolbarg::kBracketPictureWidth, kolbarg::kBracketPictureHeight));
        {
            QPainter p(&r);
            kolbarg::DrawBracketPicture(p, e.type);
        }
        QStringList names = r.Texts();
        names.sort();
        QCOMPARE(names, e.names);
        std::map<QString, double> along;  // x + y of each name but a
        for (const windowtest::RecordedText& t : r.texts) {
            QVERIFY2(QRectF(0, 0, kolbarg::kBracketPictureWidth, kolbarg::kBracketPictureHeight).contains(t.at),
                     qPrintable(t.text));
            along[t.text] = t.at.x() + t.at.y();
        }
        if (e.type >= 2) QVERIFY2(along["s1"] > 162, "s1 outside the free edge");
        if (e.type == 3) {
            QVERIFY2(along["s2"] < 162 && along["s2"] > along["d2"], "s2 between the stiffeners");
            QVERIFY2(along["d2"] < along["d1"], "d2 nearer the corner than d1");
        }
    }
}

// Help > Contents leads to the page on the profile dialogs and the bracket
// guideline.
void ProfileDialogsTest::helpHasAPageOnTheDialogs() {
    Fixture f;
    f.window->findChild<QAction*>("mnuhelpcont")->trigger();
    auto* help = f.window->findChild<common::HelpWindow*>("help");
    QVERIFY(help && help->Ready());
    QTRY_VERIFY(help->Page()->toPlainText().contains("KolbarG: girder check"));
    help->Page()->setSource(help->Page()->source().resolved(QUrl("profiles.html")));
    QTRY_VERIFY(help->Page()->toPlainText().contains("Girder Bracket Guideline"));
    QVERIFY(!help->Page()->toPlainText().contains("not part of this version"));
    windowtest::SaveScreenshot(help, "kolbarg-help-profiles");
}

// The girder's built-up T dialog opens at its whole size, inside the screen:
// the caption under the figure stands below it, and every box and caption
// has the room its layout asks (at 1280 x 800 the dialog was squeezed and
// the caption lay over the figure).
void ProfileDialogsTest::builtUpTDialogIsNotSqueezed() {
    Fixture f;
    ProfileDialog* tb = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
    QVERIFY(tb);
    QVERIFY(QTest::qWaitForWindowExposed(tb));
    QApplication::processEvents();
    windowtest::SaveScreenshot(tb, "kolbarg-girder-built-up-t");
    windowtest::SaveScreenshot("kolbarg-girder-built-up-t-screen");
    auto* figure = tb->findChild<common::PictureBox*>("pic1");
    auto* caption = tb->findChild<QLabel*>("figtoscale");
    QVERIFY(figure && caption);
    const QRect picture(figure->mapTo(tb, QPoint(0, 0)), figure->size());
    const QRect text(caption->mapTo(tb, QPoint(0, 0)), caption->size());
    QVERIFY2(
        !picture.intersects(text),
        qPrintable(QString("caption at %1, figure %2..%3").arg(text.top()).arg(picture.top()).arg(picture.bottom())));
    QVERIFY2(tb->height() >= tb->minimumSizeHint().height() && tb->width() >= tb->minimumSizeHint().width(),
             qPrintable(QString("%1x%2 for %3x%4")
                            .arg(tb->width())
                            .arg(tb->height())
                            .arg(tb->minimumSizeHint().width())
                            .arg(tb->minimumSizeHint().height())));
    QVERIFY(tb->screen()->availableGeometry().contains(tb->frameGeometry()));
}

// Dimensions with more digits than the boxes show (a case file's tw 12.25
// in a box of "##0.0" reads "12.3"): the focus passed through every box of
// the built-up T dialogs of the girder and the stiffener, nothing typed,
// leaves the case as it was. Leaving a box used to read its rounded text back.
void ProfileDialogsTest::walkThroughTheBoxesKeepsTheDimensions() {
    using namespace kolbarg;
    for (const bool girder : {true, false}) {
        Fixture f;
        GirderInput& in = f.State().Input;
        in.StiffenerType = kBuiltUpT;
        in.GirderDims.tw = in.GirderBuiltUp.T.tw = 12.25;
        in.GirderDims.tf = in.GirderBuiltUp.T.tf = 20.25;
        in.StiffenerDims.tw = in.StiffenerBuiltUp.T.tw = 9.25;
        in.StiffenerDims.tf = in.StiffenerBuiltUp.T.tf = 12.25;
        f.window->InputToForm();
        f.window->Recalculate();
        const std::string before = InputFileBytes(in);
        f.window->Dialogs().ShowKind(girder, kBuiltUpT);
        ProfileDialog* dialog = f.window->Dialogs().Open(girder, kBuiltUpT);
        QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
        const std::vector<DimensionBox>& boxes = FindProfileDialog(girder, kBuiltUpT)->boxes;
        for (std::size_t i = 0; i <= boxes.size(); ++i) {
            dialog->findChild<QLineEdit*>(boxes[i % boxes.size()].name)->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        QVERIFY2(f.Warnings().empty(), girder ? "girder" : "stiffener");
        QVERIFY2(InputFileBytes(in) == before, girder ? "girder" : "stiffener");
    }
}

// Every profile dialog over a case whose check fails at or before the
// girder section, the new project checked in full before it (so the state
// holds an effective section and classes of its own):
//   no plate (t 0): the profile is built, the check fails before the
//     effective section: the gross values stand (the built-up T's
//     Ax = 580 x 12 + 200 x 20 = 10960 mm2, g = 7850 x 10960 / 1E6 = 86.0
//     kg/m), every other panel value reads "not evaluated";
//   H = -5 typed in a built-up dialog and left with Tab: the web has no
//     height, no profile is built, and every panel value reads "not
//     evaluated", also after OK and opening the dialog again;
//   parts that overlap or do not meet, typed likewise (B = 20 under RHS or
//     trapezoid walls of tw 12, B = 10 under the T or I web, the girder L's
//     a = 200 past B - tw = 188; the stiffener's B = 10 under tw 9 walls,
//     B = 5 under its web): no profile is built either.
// No value is left empty, none is the section checked before.
void ProfileDialogsTest::noPanelValueRestsOnAFailedStep() {
    using namespace kolbarg;
    const std::vector<std::string> gross = {"sttf", "sta", "stg", "stiy", "stiz"};
    std::vector<const ProfileDialogInfo*> dialogs;
    for (const ProfileDialogInfo& d : GirderDialogs()) dialogs.push_back(&d);
    for (const ProfileDialogInfo& d : StiffenerDialogs()) dialogs.push_back(&d);
    // The box and text that make the section's parts overlap, where a box can.
    const auto overlapping = [](const ProfileDialogInfo& info) -> std::pair<const char*, const char*> {
        switch (info.kind) {
        case kRhs:
        case kTrapezoid: return {"istb", info.girder ? "20" : "10"};
        case kBuiltUpT:
        case kBuiltUpI: return {"istb", info.girder ? "10" : "5"};
        case kBuiltUpL:
            return info.girder ? std::pair<const char*, const char*>{"istaa", "200"}
                               : std::pair<const char*, const char*>{"istb", "5"};
        default: return {nullptr, nullptr};
        }
    };
    for (const ProfileDialogInfo* info : dialogs) {
        if (const auto [name, text] = overlapping(*info); name) {
            const QByteArray what = QByteArray(info->name) + " " + name + " " + text;
            Fixture f;
            f.window->Dialogs().ShowKind(info->girder, info->kind);
            ProfileDialog* dialog = f.window->Dialogs().Open(info->girder, info->kind);
            QVERIFY2(dialog && QTest::qWaitForWindowActive(dialog), what);
            QApplication::processEvents();
            QVERIFY2(!f.State().Status.NotEvaluated(), what);
            auto* box = dialog->findChild<QLineEdit*>(name);
            QVERIFY2(box, what);
            windowtest::FocusAndSelectAll(box);
            QTest::keyClicks(box, text);
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            QVERIFY2(f.State().Status.NotEvaluated(), what);
            const std::vector<ControlText> panel =
                info->girder ? GirderSectionPanel(f.State(), info->kind) : StiffenerProperties(f.State());
            QVERIFY2(!panel.empty(), what);
            for (const ControlText& t : panel) {
                const QString shown = Label(dialog, t.control.c_str());
                QVERIFY2(shown.endsWith(": not evaluated") || shown == "not evaluated",
                         what + " " + t.control.c_str() + ": " + shown.toUtf8());
            }
        }
        for (const bool typedHeight : {false, true}) {
            if (typedHeight && info->table) continue;
            const QByteArray what = QByteArray(info->name) + (typedHeight ? " H -5" : " t 0");
            Fixture f;
            QVERIFY2(!f.State().Status.NotEvaluated(), what);
            if (!typedHeight) f.State().Input.t = 0;
            auto open = [&]() -> ProfileDialog* {
                f.window->Dialogs().ShowKind(info->girder, info->kind);
                ProfileDialog* d = f.window->Dialogs().Open(info->girder, info->kind);
                if (!d || !QTest::qWaitForWindowActive(d)) return nullptr;
                QApplication::processEvents();
                return d;
            };
            ProfileDialog* dialog = open();
            QVERIFY2(dialog, what);
            auto check = [&](const char* when) {
                QVERIFY2(f.State().Status.NotEvaluated(), what);
                const std::vector<ControlText> panel =
                    info->girder ? GirderSectionPanel(f.State(), info->kind) : StiffenerProperties(f.State());
                QVERIFY2(!panel.empty(), what);
                for (const ControlText& t : panel) {
                    const QString shown = Label(dialog, t.control.c_str());
                    const QByteArray row = what + " " + when + " " + t.control.c_str() + ": " + shown.toUtf8();
                    const bool isGross = std::find(gross.begin(), gross.end(), t.control) != gross.end();
                    if (isGross && !typedHeight) QVERIFY2(!shown.isEmpty() && !shown.contains("not evaluated"), row);
                    else QVERIFY2(shown.endsWith(": not evaluated") || shown == "not evaluated", row);
                }
            };
            if (!typedHeight) {
                check("opened");
                if (info->girder && info->kind == kBuiltUpT) {
                    QCOMPARE(Label(dialog, "sta"), QString("10960 mm2"));
                    QCOMPARE(Label(dialog, "stg"), QString("86.0 kg/m"));
                }
                continue;
            }
            auto* box = dialog->findChild<QLineEdit*>(info->boxes[0].name);
            QCOMPARE(box->objectName(), QString("isth"));
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            box->selectAll();
            QTest::keyClicks(box, "-5");
            QTest::keyClick(box, Qt::Key_Tab);
            QApplication::processEvents();
            QVERIFY2(!box->hasFocus() || !f.notifier.texts.empty(), what);
            check("typed");
            dialog->findChild<QPushButton*>("Command1")->click();
            QApplication::processEvents();
            QVERIFY2(f.Warnings().size() >= 2, what);  // the box's own and OK's
            dialog = open();
            QVERIFY2(dialog, what);
            QCOMPARE(dialog->findChild<QLineEdit*>("isth")->text(), QString("-5"));
            check("reopened");
        }
    }
}

// The guideline gives a verdict only where the case and its thickness have
// one: a thickness the box refuses ("xyz", or one below 1) and a main-window
// box that refuses its value (UF 12 against 0.5 < UF < 1.5) leave no verdict,
// length or limit of the thickness or the check before; taken again, the
// verdicts of the new project's check come back (tb 12 >= tw 12: OK).
void ProfileDialogsTest::bracketGuidelineGivesNoVerdictWithoutOne() {
    Fixture f;
    f.window->findChild<QPushButton*>("bracket_pic")->click();
    kolbarg::BracketWindow* w = f.window->Dialogs().Bracket();
    QVERIFY(w && QTest::qWaitForWindowActive(w));
    QApplication::processEvents();
    QCOMPARE(Label(w, "c1"), QString(" OK"));
    const QString length = Label(w, "txt_rec3");
    const auto noVerdict = [w](const QString& why) {
        QCOMPARE(Label(w, "c1"), QString());
        QCOMPARE(Label(w, "c2"), QString());
        QCOMPARE(Label(w, "od01"), QString());
        QCOMPARE(Label(w, "txt_rec3"), "Bracket length a: not computed (" + why + ")");
    };
    auto* itb = w->findChild<QLineEdit*>("itb");
    const auto typeTb = [&](const char* typed) {
        TypeAndEnter(itb, typed);
        (void)f.Warnings();
    };
    typeTb("xyz");
    noVerdict("tb = \"xyz\" is not a number");
    typeTb("0.5");
    noVerdict("tb = 0.5 is refused (tb >= 1)");
    typeTb("12");
    QCOMPARE(Label(w, "c1"), QString(" OK"));
    QCOMPARE(Label(w, "txt_rec3"), length);

    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    Fixture::Type(f.window.get(), "iufa", "12", "igm");
    (void)f.Warnings();
    noVerdict("the girder check gave no required section modulus");
    Fixture::Type(f.window.get(), "iufa", "1", "igm");
    QCOMPARE(Label(w, "c1"), QString(" OK"));
    QCOMPARE(Label(w, "txt_rec3"), length);
}

// Where the locale writes a decimal comma the thickness box writes one as
// the recommended thickness above it does, when the window opens and after a
// value is taken; a refused thickness is named with it too.
void ProfileDialogsTest::bracketWindowWritesTheLocalesDecimal() {
    // The locale goes back however the test ends.
    struct Back {
        QLocale saved;
        ~Back() { QLocale::setDefault(saved); }
    } back;
    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    {
        Fixture f;
        f.window->findChild<QPushButton*>("bracket_pic")->click();
        kolbarg::BracketWindow* w = f.window->Dialogs().Bracket();
        QVERIFY(w && QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
        QCOMPARE(Label(w, "txt_rec1"), QString("Recommended bracket thickness tb = 12,0 mm (= girder web thickness)"));
        auto* itb = w->findChild<QLineEdit*>("itb");
        QCOMPARE(itb->text(), QString("12,0"));
        for (const auto& [typed, shown, verdict] :
             {std::tuple{"12,25", "12,25", " OK"}, std::tuple{"0,5", "0,5", ""}, std::tuple{"14", "14", " OK"}}) {
            TypeAndEnter(itb, typed);
            (void)f.Warnings();
            QCOMPARE(itb->text(), QString(shown));
            QCOMPARE(Label(w, "c1"), QString(verdict));
        }
        TypeAndEnter(itb, "0,5");
        (void)f.Warnings();
        QCOMPARE(Label(w, "txt_rec3"), QString("Bracket length a: not computed (tb = 0,5 is refused (tb >= 1))"));
    }
}

// The bracket guideline beside each girder kind in turn, each kind
// following another one (the bulb flat first, so that an old "BF" text would
// stand beside the kinds after it): the name beside "Girder: " is the girder
// in force, and its web thickness is the one the recommended thickness uses.
void ProfileDialogsTest::bracketGuidelineNamesTheGirderInUse() {
    using namespace kolbarg;
    Fixture f;
    f.window->findChild<QPushButton*>("bracket_pic")->click();
    BracketWindow* w = f.window->Dialogs().Bracket();
    QVERIFY(w && QTest::qWaitForWindowActive(w));
    struct Kind {
        int kind;
        const char* prefix;
        int twPart;  // the place of tw among the dimensions of the name
    };
    const Kind kinds[] = {
        {kBulbFlat, "BF ", 1},         {kTrapezoid, "Trapez ", 2}, {kTableFlatBar, "Fb ", 1},      {kRhs, "RHS ", 2},
        {kBuiltUpFlatBar, "Fb ", 1},   {kTableL, "L ", 2},         {kBuiltUpL, "Built-up: L ", 2}, {kTableT, "T ", 2},
        {kBuiltUpT, "Built-up: T ", 2}};
    for (const Kind& k : kinds) {
        f.window->Dialogs().ShowKind(true, k.kind);
        ProfileDialog* dialog = f.window->Dialogs().Open(true, k.kind);
        QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
        QApplication::processEvents();
        QCOMPARE(f.State().Input.GirderType, k.kind);
        w->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(w));
        QApplication::processEvents();
        const QString name = Label(w, "girder");
        QVERIFY2(name.startsWith(k.prefix), qPrintable(name));
        QCOMPARE(name, QString::fromStdString(f.State().CurrentGirder.Label));
        const QString tw = name.mid(int(std::strlen(k.prefix))).split('x').value(k.twPart);
        QCOMPARE(Label(w, "txt_rec1"),
                 QString("Recommended bracket thickness tb = %1 mm (= girder web thickness)").arg(tw));
        dialog->close();
    }
}

// The bracket guideline and the Lgt0 window, left open while the main
// window changes the case, show what they show when opened afresh on the
// new case: no length or verdict of the case before stays.
void ProfileDialogsTest::openGuidelineAndLgt0FollowEveryCheck() {
    Fixture f;
    f.window->findChild<QPushButton*>("bracket_pic")->click();
    QPointer<kolbarg::BracketWindow> bracket = f.window->Dialogs().Bracket();
    QVERIFY(bracket && QTest::qWaitForWindowActive(bracket));
    f.window->findChild<QToolButton*>("glasses4")->click();
    QPointer<QWidget> lgt0 = f.window->findChild<QWidget*>("Infolgt");
    QVERIFY(lgt0 && lgt0->isVisible());
    const auto reopened = [&f, &bracket, &lgt0] {
        bracket->close();
        lgt0->close();
        QApplication::processEvents();
        f.window->findChild<QPushButton*>("bracket_pic")->click();
        bracket = f.window->Dialogs().Bracket();
        if (!QTest::qWaitForWindowActive(bracket)) qWarning("the guideline did not become active");
        f.window->findChild<QToolButton*>("glasses4")->click();
        lgt0 = f.window->findChild<QWidget*>("Infolgt");
        QApplication::processEvents();
        return std::pair{windowtest::WindowSnapshot(bracket), Label(lgt0, "olgto")};
    };
    const auto shown = [&bracket, &lgt0] {
        return std::pair{windowtest::WindowSnapshot(bracket), Label(lgt0, "olgto")};
    };
    const auto before = shown();
    QVERIFY(before.second.toDouble() > 0);

    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    // psd 0.05 to 0.1: the required section modulus and so the arm length
    // grow.
    Fixture::Type(f.window.get(), "ip1", "0.1", "is1");
    auto now = shown();
    QVERIFY(now.first != before.first);
    QCOMPARE(windowtest::SnapshotDifference(reopened().first, now.first, "psd 0.1"), QString("psd 0.1"));

    // The girder steel NV-36: Lgt0 falls with the higher yield stress.
    f.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(f.window.get()));
    auto* grades = f.window->findChild<QComboBox*>("cbofys");
    const int nv36 = grades->findText("NV-36");
    QVERIFY(nv36 > 0);
    const QString was = Label(lgt0, "olgto");
    grades->setCurrentIndex(nv36);
    emit grades->activated(nv36);
    QApplication::processEvents();
    now = shown();
    QVERIFY2(now.second.toDouble() < was.toDouble(), qPrintable(now.second + " after " + was));
    const auto fresh = reopened();
    QCOMPARE(now.second, fresh.second);
    QCOMPARE(windowtest::SnapshotDifference(fresh.first, now.first, "NV-36"), QString("NV-36"));
}

// A dimension box left for an option or the OK button (no other box, whose
// focus would whiten it) turns white: only the control with the keyboard
// looks focused, whether the value was typed anew or left as it stood.
void ProfileDialogsTest::boxLeftForAnOptionOrTheButtonTurnsWhite() {
    Fixture f;
    ProfileDialog* dialog = f.OpenFromMenu("mnugirdertb", true, kolbarg::kBuiltUpT);
    QVERIFY(dialog);
    auto* box = dialog->findChild<QLineEdit*>("isth");
    int left = 0;
    for (const char* target : {"oclassyes", "Command1"}) {
        auto* control = dialog->findChild<QAbstractButton*>(target);
        if (!control) continue;
        ++left;
        for (const char* typed : {"650", ""}) {
            const QByteArray what = QByteArray(target) + " after \"" + typed + "\"";
            box->setFocus(Qt::MouseFocusReason);
            QApplication::processEvents();
            QCOMPARE(common::BoxColour(box), common::kFocusColour);
            if (*typed) {
                box->selectAll();
                QTest::keyClicks(box, typed);
            }
            control->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
            QVERIFY2(control->hasFocus(), what);
            QVERIFY2(common::BoxColour(box) == common::kPlainColour, what);
        }
    }
    QCOMPARE(left, 2);
    QCOMPARE(f.State().Input.GirderBuiltUp.T.H, 650.0);
    QVERIFY(f.Warnings().empty());
}

QTEST_MAIN(ProfileDialogsTest)
#include "ProfileDialogsTest.moc"
