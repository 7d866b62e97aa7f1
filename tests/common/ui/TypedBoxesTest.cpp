// The number boxes of every program's main window, in both decimal settings:
// a text that is not wholly a number, or a number that its field cannot
// hold, is refused for what it is. The user types into the real box and
// leaves it; the warning shown, the box, the focus, the case's value and the
// results are read back.
#include "common/core/Notifier.h"
#include "common/core/NumberParse.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/PictureBox.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/files/InputFiles.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbars/files/InputFiles.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>

#include <functional>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <utility>
#include <vector>

namespace {

// Alt combinations no menu of the window takes (no menu bar item has the
// access key S, X, J or K): typed into the project name and into a number
// box, they change neither the text nor the case.
template <class Window, class Options>
void AltKeysTypeNothing(const char* numberBox) {
    for (const char* name : {"iproj", numberBox}) {
        windowtest::ShownMainWindow<Window, Options> w;
        QLineEdit* box = w.template Get<QLineEdit>(name);
        QVERIFY2(box, name);
        box->setFocus(Qt::MouseFocusReason);
        QCoreApplication::processEvents();
        box->deselect();
        box->end(false);
        const QString before = box->text();
        for (Qt::Key key : {Qt::Key_S, Qt::Key_X, Qt::Key_J, Qt::Key_K}) {
            QTest::keyClick(box, key, Qt::AltModifier);
            // Alt with Shift still types nothing.
            QTest::keyClick(box, key, Qt::AltModifier | Qt::ShiftModifier);
        }
        const QByteArray what = QByteArray(typeid(Window).name()) + " " + name;
        QVERIFY2(box->text() == before, what + ": " + box->text().toUtf8());
        QVERIFY2(!w.window->isWindowModified(), what);
        // A plain key still types.
        QTest::keyClick(box, Qt::Key_H);
        QVERIFY2(box->text() == before + "h", what);
    }
}

// Texts that are no number; a comma setting reads "." as "," first, so
// "1.2.3" is "1,2,3" there and refused all the same.
const char* const kNotNumbers[] = {"O.25", "-1OO", "xyz", "1.2.3", "nan", "inf", "  ", "7.5mm", "1 000", "1.5E"};
// Numbers no single holds.
const char* const kBeyondSingle[] = {"1e40", "-1E40"};

struct BoxUnderTest {
    const char* box;
    const char* next;  // the box the focus goes to on leaving
};

// What a program's window lets the test read: the value of the field behind
// a box, and what the window shows as results.
template <class Window>
struct Reader {
    std::function<double(Window&, const char* box)> field;
    std::function<std::string(Window&)> results;
};

// Types `typed` into each box of `boxes` in a fresh window and leaves it:
// the warning is `warning` and nothing else, the box keeps the text and the
// focus, the field keeps its value, and the results give way to the refusal
// naming its reason: no verdict stands beside a box that holds no value.
template <class Window, class Options>
void Refused(const std::vector<BoxUnderTest>& boxes, const std::vector<const char*>& texts, const char* warning,
             const char* panelReason, const Reader<Window>& read) {
    for (const BoxUnderTest& b : boxes) {
        for (const char* typed : texts) {
            windowtest::ShownMainWindow<Window, Options> w;
            Window& window = *w.window;
            QLineEdit* box = w.template Get<QLineEdit>(b.box);
            QVERIFY2(box, b.box);
            const double before = read.field(window, b.box);
            const std::string resultsBefore = read.results(window);
            w.notifier.texts.clear();
            windowtest::TypeAndLeave(box, typed, w.template Get<QLineEdit>(b.next));
            const std::string what = std::string(b.box) + " <- \"" + typed + "\"";
            QVERIFY2(windowtest::TakeWarnings(w.notifier) == std::vector<std::string>{warning}, what.c_str());
            QVERIFY2(box->text() == typed, what.c_str());
            QVERIFY2(box->hasFocus(), what.c_str());
            QVERIFY2(common::BoxColour(box) == common::kFocusColour, what.c_str());
            QVERIFY2(read.field(window, b.box) == before, what.c_str());
            const std::string shown = read.results(window);
            QVERIFY2(shown != resultsBefore && shown.find(panelReason) != std::string::npos,
                     (what + ": " + shown).c_str());
        }
    }
}

template <class Window, class Options>
void EveryRefusal(const std::vector<BoxUnderTest>& boxes, const Reader<Window>& read) {
    Refused<Window, Options>(boxes, {std::begin(kNotNumbers), std::end(kNotNumbers)}, common::kInputStringMismatch,
                             "is not a number", read);
    if (QTest::currentTestFailed()) return;
    Refused<Window, Options>(boxes, {std::begin(kBeyondSingle), std::end(kBeyondSingle)},
                             "Number beyond the number range ", "is beyond the number range", read);
}

std::string ListText(QWidget& window) {
    const auto* list = window.findChild<QTreeWidget*>("ListView1");
    return (windowtest::ListColumn(list, 0) + windowtest::ListColumn(list, 1)).join("|").toStdString();
}

// E of a plate program: 1e12 is refused for its size and not stored, 999 with
// the rule and stored.
template <class Window, class Options>
void WholeNumberField() {
    windowtest::ShownMainWindow<Window, Options> w;
    auto* ie = w.template Get<QLineEdit>("ie");
    auto* next = w.template Get<QLineEdit>("igm");
    w.notifier.texts.clear();
    windowtest::TypeAndLeave(ie, "1e12", next);
    QCOMPARE(windowtest::TakeWarnings(w.notifier), std::vector<std::string>{common::kBeyondNumberRange});
    QCOMPARE(ie->text(), QString("1e12"));
    QCOMPARE(w.window->State().Input.E, 210000);
    windowtest::TypeAndLeave(ie, "999", next);
    QCOMPARE(windowtest::TakeWarnings(w.notifier), std::vector<std::string>{" 1000 <= E-modulus "});
    QCOMPARE(w.window->State().Input.E, 999);
}

// Runs `check` in the decimal-point and the decimal-comma setting.
void InBothSettings(const std::function<void()>& check) {
    const QLocale saved;
    for (const QLocale& locale :
         {QLocale(QLocale::English, QLocale::UnitedStates), QLocale(QLocale::German, QLocale::Germany)}) {
        QLocale::setDefault(locale);
        check();
        if (QTest::currentTestFailed()) {
            qWarning("in the %s setting", qPrintable(locale.name()));
            break;
        }
    }
    QLocale::setDefault(saved);
}

// A box's rule is warned of with its numbers in the separator the boxes
// write: gm 0,01 and t 0,01 in the decimal-comma setting warn
// " 0,5 < gm < 2,5 " and " 0,1 <= t ", beside the boxes holding them as typed.
template <class Window, class Options>
void RangeWarningsInTheBoxesSeparator(const char* uf, const char* afterT) {
    const bool comma = QLocale().decimalPoint() == ",";
    struct Case {
        const char* box;
        const char* next;
        const char* point;
        const char* comma;
    };
    const Case cases[] = {{"igm", uf, " 0.5 < gm < 2.5 ", " 0,5 < gm < 2,5 "},
                          {"it", afterT, " 0.1 <= t ", " 0,1 <= t "}};
    for (const Case& c : cases) {
        windowtest::ShownMainWindow<Window, Options> w;
        w.notifier.texts.clear();
        QLineEdit* box = w.template Get<QLineEdit>(c.box);
        const QString typed = comma ? "0,01" : "0.01";
        windowtest::TypeAndLeave(box, typed, w.template Get<QLineEdit>(c.next));
        const std::vector<std::string> warnings = windowtest::TakeWarnings(w.notifier);
        QVERIFY2(
            warnings == std::vector<std::string>{comma ? c.comma : c.point},
            qPrintable(QString::fromStdString(warnings.empty() ? "" : warnings.front()) + " beside " + box->text()));
        QCOMPARE(box->text(), typed);  // a refused value stays as typed
    }
}

// A notifier whose next warning cannot be shown: it throws instead.
struct FailingWarning : common::RecordingNotifier {
    bool armed = false;
    void Warning(const std::string& text) override {
        if (std::exchange(armed, false)) throw std::runtime_error("no warning box could be shown");
        RecordingNotifier::Warning(text);
    }
};

// What a window shows of a failed handler: its result list or panel, or the
// message it gave.
template <class Window>
using ShownFailure = std::function<std::string(Window&, const FailingWarning&)>;

// Leaving gm with 9 warns " 0.5 < gm < 2.5 "; the warning fails. The failure
// stops at the window's handler guard: the window says what went wrong, and
// the next value typed is taken.
template <class Window, class Options>
void FailureInBoxStopsAtTheGuard(const ShownFailure<Window>& shown) {
    FailingWarning notifier;
    common::MemorySettingsStore settings;
    Options options;
    options.applicationFolder = QDir::currentPath();
    options.notifier = &notifier;
    options.settings = &settings;
    Window window(options);
    QVERIFY(windowtest::ShowActive(&window));
    auto* gm = window.template findChild<QLineEdit*>("igm");
    auto* next = window.template findChild<QLineEdit*>("iproj");
    notifier.armed = true;
    windowtest::TypeAndLeave(gm, "9", next);
    QVERIFY(!notifier.armed);
    const std::string said = shown(window, notifier);
    QVERIFY2(said.find("no warning box could be shown") != std::string::npos, said.c_str());
    windowtest::TypeAndLeave(gm, "1.2", next);
    QCOMPARE(window.State().Input.gm, 1.2f);
}

std::string Joined(const std::vector<std::string>& texts) {
    std::string all;
    for (const std::string& text : texts) all += text + "|";
    return all;
}

// A value copied from a spreadsheet cell and pasted over the whole text of
// the box "it" (t, 13 mm taken in every program): the line end the copy
// ends in is a blank, so the value is taken and the box shows it without
// the line end; a line end inside the value leaves it no number, and the
// reason the window shows stays on its line.
template <class Window, class Options>
void PastedValues(const std::function<double(Window&)>& t, const std::function<std::string(Window&)>& shown) {
    for (const char* pasted : {"13\n", "13\r\n", " 13 \r\n"}) {
        windowtest::ShownMainWindow<Window, Options> w;
        QLineEdit* box = w.template Get<QLineEdit>("it");
        QGuiApplication::clipboard()->setText(QString::fromLatin1(pasted));
        windowtest::FocusAndSelectAll(box);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        QVERIFY2(box->text() == QString::fromLatin1(pasted), "the line end is pasted with the value");
        w.template Get<QLineEdit>("iproj")->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        const std::vector<std::string> warnings = windowtest::TakeWarnings(w.notifier);
        QVERIFY2(warnings.empty(), warnings.empty() ? "" : warnings[0].c_str());
        QCOMPARE(t(*w.window), 13.0);
        QVERIFY2(!box->text().contains('\n') && !box->text().contains('\r'), qPrintable(box->text()));
        QCOMPARE(box->text().trimmed().left(2), QString("13"));
    }
    windowtest::ShownMainWindow<Window, Options> w;
    QLineEdit* box = w.template Get<QLineEdit>("it");
    const double before = t(*w.window);
    QGuiApplication::clipboard()->setText("1\n2");
    windowtest::FocusAndSelectAll(box);
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    w.template Get<QLineEdit>("iproj")->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QCOMPARE(windowtest::TakeWarnings(w.notifier), std::vector<std::string>{common::kInputStringMismatch});
    QCOMPARE(t(*w.window), before);
    const std::string reason = shown(*w.window);
    QVERIFY2(reason.find("\"1?2\" is not a number") != std::string::npos, reason.c_str());
}

// A case whose values hold more digits than their boxes show (a thickness of
// 12.25 mm after a corrosion deduction, shown "12.2"; UF 0.955, shown "0.96";
// E 206123, shown "2.06E+5"), as a case file or a batch row gives them: the
// focus walked through every box with Tab, nothing typed, leaves the case as
// it was, the same bytes to save and the same window. Leaving a box used to
// read back the text it showed, so that a walk through the form rounded every
// value to its box's pattern and could turn a failing check into a passing one.
template <class Window, class Options, class Input>
void TabWalkKeepsTheCase(const std::vector<const char*>& boxes, const std::function<void(Input&)>& digits,
                         const std::function<std::string(const Input&)>& bytes) {
    windowtest::ShownMainWindow<Window, Options> w;
    QLineEdit* project = w.template Get<QLineEdit>("iproj");
    digits(w.window->State().Input);
    w.window->InputToForm();
    w.window->Recalculate();
    project->setFocus(Qt::TabFocusReason);
    QApplication::processEvents();
    (void)windowtest::TakeWarnings(w.notifier);
    const std::string before = bytes(w.window->State().Input);
    const auto walk = [&] {
        for (const char* name : boxes) {
            QLineEdit* box = w.template Get<QLineEdit>(name);
            QVERIFY2(box && box->isEnabled(), name);
            box->setFocus(Qt::TabFocusReason);
            QApplication::processEvents();
        }
        project->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const std::vector<std::string> warnings = windowtest::TakeWarnings(w.notifier);
        QVERIFY2(warnings.empty(), warnings.empty() ? "" : warnings[0].c_str());
        QCOMPARE(QString::fromStdString(bytes(w.window->State().Input)), QString::fromStdString(before));
    };
    walk();
    // The window as the walk left it (the girder window's sketch is drawn 2
    // pixels smaller once a recheck has run than when the window opens) is
    // the window a second walk leaves.
    const QStringList shown = windowtest::WindowSnapshot(w.window.get());
    walk();
    QCOMPARE(windowtest::SnapshotDifference(shown, windowtest::WindowSnapshot(w.window.get()), "after the walk"),
             QString("after the walk"));
}

// A value against its box's rule that the box's pattern would write back
// within the rule (L1 49.6 as "50", t 0.05 as "0.1"), with a text that the
// case takes in its place (`bound`).
struct RuleCase {
    const char* box;
    const char* next;  // the box the focus goes to on leaving
    const char* typed;
    const char* bound;
};

// The field behind a box of a program's window, and whether the window
// shows a refusal in place of the results.
template <class Window>
struct RuleReader {
    std::function<double(Window&, const char* box)> field;
    std::function<void(Window&, const char* box, double value)> fromFile;  // as a case file gives it
    std::function<std::string(Window&)> results;
};

// Each case's value typed and left: its warning comes, and the box keeps the
// text typed. Left again with nothing typed, and pasted over itself, it is
// refused again with the same warning; the field keeps the value typed and
// no verdict shows. Only a value typed that the case takes ends the refusal.
// The same value read from a case file (written into the record and the
// boxes) stays refused when its box is left. The box used to show the value
// with its pattern after the warning ("50"), which leaving it again took:
// L1 49.6 became 50 and the girder was checked green, t 0.05 was saved as 0.1.
template <class Window, class Options>
void RefusedUntilTyped(const std::vector<RuleCase>& cases, const RuleReader<Window>& read) {
    for (const RuleCase& c : cases) {
        windowtest::ShownMainWindow<Window, Options> w;
        Window& window = *w.window;
        QLineEdit* box = w.template Get<QLineEdit>(c.box);
        QLineEdit* next = w.template Get<QLineEdit>(c.next);
        QVERIFY2(box && next, c.box);
        const float typed = std::stof(c.typed);
        std::vector<std::string> first;
        const auto stillRefused = [&](const char* step) {
            const std::string what = std::string(c.box) + " <- " + c.typed + ", " + step;
            const std::vector<std::string> warnings = windowtest::TakeWarnings(w.notifier);
            if (first.empty()) first = warnings;
            QVERIFY2(first.size() == 1 && warnings == first, (what + ": " + Joined(warnings)).c_str());
            QVERIFY2(box->text() == c.typed, (what + ": " + box->text().toStdString()).c_str());
            QVERIFY2(float(read.field(window, c.box)) == typed, what.c_str());
            const std::string shown = read.results(window);
            QVERIFY2(shown.find("refused") != std::string::npos, (what + ": " + shown).c_str());
        };
        windowtest::TypeAndLeave(box, c.typed, next);
        stillRefused("typed");
        if (QTest::currentTestFailed()) return;
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        stillRefused("left again");
        if (QTest::currentTestFailed()) return;
        QGuiApplication::clipboard()->setText(c.typed);
        windowtest::FocusAndSelectAll(box);
        QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        stillRefused("pasted");
        if (QTest::currentTestFailed()) return;
        windowtest::TypeAndLeave(box, c.bound, next);
        const std::vector<std::string> taken = windowtest::TakeWarnings(w.notifier);
        QVERIFY2(taken.empty(), (std::string(c.box) + ": " + Joined(taken)).c_str());
        QVERIFY2(float(read.field(window, c.box)) == std::stof(c.bound), c.box);
        QVERIFY2(read.results(window).find("refused") == std::string::npos, c.box);
        // From a case file.
        read.fromFile(window, c.box, std::stod(c.typed));
        window.InputToForm();
        window.Recalculate();
        box->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        next->setFocus(Qt::TabFocusReason);
        QApplication::processEvents();
        const std::vector<std::string> warnings = windowtest::TakeWarnings(w.notifier);
        QVERIFY2(warnings.empty() || warnings == first, (std::string(c.box) + ": " + Joined(warnings)).c_str());
        QVERIFY2(float(read.field(window, c.box)) == typed, c.box);
        QVERIFY2(read.results(window).find("refused") != std::string::npos, c.box);
    }
}

}  // namespace

class TypedBoxesTest : public QObject {
    Q_OBJECT
private slots:
    // KolbarG: psd "O.25" was read as 0 with a decimal point and the girder
    // passed; t = 1e40 said "Input string mismatch ".
    void girderProgram() {
        using W = kolbarg::MainWindow;
        const Reader<W> read{[](W& w, const char* box) {
                                 const auto& in = w.State().Input;
                                 return std::string(box) == "ip1" ? in.psd : in.t;
                             },
                             [](W& w) { return ListText(w); }};
        InBothSettings([&] {
            EveryRefusal<W, kolbarg::MainWindowOptions>({{"ip1", "iproj"}, {"it", "isigx1"}}, read);
        });
    }
    void stiffenerProgram() {
        using W = kolbars::MainWindow;
        const Reader<W> read{[](W& w, const char* box) {
                                 const auto& in = w.State().Input;
                                 return double(std::string(box) == "it" ? in.t : in.SigxA);
                             },
                             [](W& w) { return ListText(w); }};
        InBothSettings([&] {
            EveryRefusal<W, kolbars::MainWindowOptions>({{"it", "is1"}, {"isigx1", "isigx2"}}, read);
        });
    }
    // Kolbar1: SigxA "-1OO" was read as -1 and "xyz" as 0, both green; L
    // "abc" was refused as "L = 00" with " 50 <= a "; t = 1e40 with " 0.1 <= t ".
    void plateProgram() {
        using W = kolbar1::MainWindow;
        const Reader<W> read{[](W& w, const char* box) {
                                 const auto& in = w.State().Input;
                                 const std::string b = box;
                                 return b == "ia" ? in.L : b == "it" ? in.t : in.SigxA;
                             },
                             [](W& w) { return w.State().Status.Message(); }};
        InBothSettings([&] {
            EveryRefusal<W, kolbar1::MainWindowOptions>({{"isigx1", "isigx2"}, {"ia", "ib"}, {"it", "isigx1"}}, read);
        });
    }
    // Kolbar2: SigxA = 1e40 said it is not a number.
    void stripProgram() {
        using W = kolbar2::MainWindow;
        const Reader<W> read{[](W& w, const char* box) {
                                 const auto& in = w.State().Input;
                                 const std::string b = box;
                                 return b == "ib" ? in.s : b == "it" ? in.t : in.SigxA.AsSingle();
                             },
                             [](W& w) { return w.State().Status.Reason(); }};
        InBothSettings([&] {
            EveryRefusal<W, kolbar2::MainWindowOptions>({{"isigx1", "isigx2"}, {"ib", "it"}, {"it", "isigx1"}}, read);
        });
    }

    void rangeWarningsInTheBoxesSeparator() {
        InBothSettings([] {
            RangeWarningsInTheBoxesSeparator<kolbarg::MainWindow, kolbarg::MainWindowOptions>("iufa", "isigx1");
            RangeWarningsInTheBoxesSeparator<kolbars::MainWindow, kolbars::MainWindowOptions>("iufa", "is1");
            RangeWarningsInTheBoxesSeparator<kolbar1::MainWindow, kolbar1::MainWindowOptions>("iuf", "isigx1");
            RangeWarningsInTheBoxesSeparator<kolbar2::MainWindow, kolbar2::MainWindowOptions>("iuf", "isigx1");
        });
    }

    // The strip's sketch shows no stress that its box does not hold: with
    // SigxA refused it is blank, and it comes back with the corrected value.
    void stripSketchFollowsTheRefusal() {
        windowtest::ShownMainWindow<kolbar2::MainWindow, kolbar2::MainWindowOptions> w;
        auto drawn = [&w] {
            const QImage image = w.window->SketchBox()->image();
            for (int y = 0; y < image.height(); y += 2)
                for (int x = 0; x < image.width(); x += 2)
                    if (image.pixelColor(x, y).lightness() < 100) return true;
            return false;
        };
        QVERIFY(drawn());
        windowtest::TypeAndLeave(w.Get<QLineEdit>("isigx1"), "1e40", w.Get<QLineEdit>("isigx2"));
        QCOMPARE(windowtest::TakeWarnings(w.notifier), std::vector<std::string>{common::kBeyondNumberRange});
        QVERIFY(!drawn());
        windowtest::TypeAndLeave(w.Get<QLineEdit>("isigx1"), "-120", w.Get<QLineEdit>("isigx2"));
        QVERIFY(windowtest::TakeWarnings(w.notifier).empty());
        QVERIFY(drawn());
    }

    // A whole-number field (E in the plate programs) refuses a number beyond
    // its 32-bit range for its size, not with " 1000 <= E-modulus ", which it
    // meets; below the range the rule is the reason.
    void wholeNumberFieldsBeyondTheirRange() {
        InBothSettings([] {
            WholeNumberField<kolbar1::MainWindow, kolbar1::MainWindowOptions>();
            if (QTest::currentTestFailed()) return;
            WholeNumberField<kolbar2::MainWindow, kolbar2::MainWindowOptions>();
        });
    }

    // No Alt combination types into a box, in any program.
    void altCombinationsTypeNothing() {
        AltKeysTypeNothing<kolbarg::MainWindow, kolbarg::MainWindowOptions>("ip1");
        AltKeysTypeNothing<kolbars::MainWindow, kolbars::MainWindowOptions>("ip1");
        AltKeysTypeNothing<kolbar1::MainWindow, kolbar1::MainWindowOptions>("it");
        AltKeysTypeNothing<kolbar2::MainWindow, kolbar2::MainWindowOptions>("it");
    }

    // Every program takes a box's value inside its handler guard, which
    // catches at its boundary: nothing a box's handling throws ends the
    // program.
    void failureInBoxHandlingStopsAtTheGuard() {
        using G = kolbarg::MainWindow;
        using S = kolbars::MainWindow;
        using P1 = kolbar1::MainWindow;
        using P2 = kolbar2::MainWindow;
        FailureInBoxStopsAtTheGuard<G, kolbarg::MainWindowOptions>(
            [](G& w, const FailingWarning&) { return ListText(w); });
        FailureInBoxStopsAtTheGuard<S, kolbars::MainWindowOptions>(
            [](S& w, const FailingWarning&) { return ListText(w); });
        FailureInBoxStopsAtTheGuard<P1, kolbar1::MainWindowOptions>(
            [](P1& w, const FailingWarning&) { return w.State().Status.Message(); });
        FailureInBoxStopsAtTheGuard<P2, kolbar2::MainWindowOptions>(
            [](P2&, const FailingWarning& n) { return Joined(n.texts); });
    }

    // In the plate programs, Tab through every box of a case holding more
    // digits than the boxes show changes nothing.
    void tabWalkThroughTheBoxesKeepsTheCase() {
        TabWalkKeepsTheCase<kolbarg::MainWindow, kolbarg::MainWindowOptions, kolbarg::GirderInput>(
            {"igm", "iufa", "ie", "il1", "il2", "ilg", "ilpp", "ilt", "is1", "it", "isigx1", "isigx3", "isigy1",
             "itau1", "ip1"},
            [](kolbarg::GirderInput& in) {
                in.gm = 1.155f;
                in.UF = 0.955f;
                in.E = 206123;
                in.L1 = 3000.4f;
                in.L2 = 2000.4f;
                in.Lg = 6000.4f;
                in.Lp = 12000.4f;
                in.Lt = 3000.4f;
                in.s = 600.4f;
                in.t = 20.25f;
                in.Sigx1 = -100.25f;
                in.Sigx3 = -100.15f;
                in.Sigy = -30.35f;
                in.Tau = 40.25f;
                in.psd = 0.0505f;
            },
            [](const kolbarg::GirderInput& in) { return kolbarg::InputFileBytes(in); });
        TabWalkKeepsTheCase<kolbars::MainWindow, kolbars::MainWindowOptions, kolbars::StiffenerInput>(
            {"igm", "iufa", "ie", "il", "ilg", "it", "is1", "is2", "ilt", "isigx1", "isigx2", "isigy1", "isigy3",
             "itau1", "ip1"},
            [](kolbars::StiffenerInput& in) {
                in.gm = 1.155f;
                in.UF = 0.955f;
                in.E = 206123;
                in.l = 3000.4f;
                in.Lg = 3000.4f;
                in.t = 20.25f;
                in.s1 = 600.4f;
                in.s2 = 700.4f;
                in.lt = 3000.4f;
                in.SigxA = -100.25f;
                in.SigxB = -100.15f;
                in.SigyA = -30.35f;
                in.SigyC = -30.45f;
                in.Tau = 40.25f;
                in.psd = 0.0305f;
            },
            [](const kolbars::StiffenerInput& in) { return kolbars::InputFileBytes(in, kolbars::StiffenerSection{}); });
        TabWalkKeepsTheCase<kolbar1::MainWindow, kolbar1::MainWindowOptions, kolbar1::Plate1Input>(
            {"igm", "iuf", "ie", "ia", "ib", "it", "isigx1", "isigx2", "isigy1", "isigy3", "itau", "ip"},
            [](kolbar1::Plate1Input& in) {
                in.gm = 1.155f;
                in.UF = 0.955f;
                in.E = 206123;
                in.L = 2000.4f;
                in.s = 800.6f;
                in.t = 12.25f;
                in.SigxA = -30.25f;
                in.SigxB = -20.15f;
                in.SigyA = -10.35f;
                in.SigyC = -5.45f;
                in.Tau = 5.25f;
                in.p = 0.0125f;
            },
            [](const kolbar1::Plate1Input& in) { return kolbar1::InputFileBytes(in); });
        TabWalkKeepsTheCase<kolbar2::MainWindow, kolbar2::MainWindowOptions, kolbar2::Plate2Input>(
            {"igm", "iuf", "ie", "ib", "it", "isigx1", "isigx2"},
            [](kolbar2::Plate2Input& in) {
                in.gm = 1.155f;
                in.UF = 0.955f;
                in.E = 206123;
                in.s = 400.6f;
                in.t = 12.25f;
                in.SigxA = common::StoredNumber(-30.25f);
                in.SigxB = -20.15f;
            },
            [](const kolbar2::Plate2Input& in) { return kolbar2::InputFileBytes(in); });
    }

    // A refused value stays refused until the user types again, in every
    // program: a range rule, the stiffened panel's own rules for l and Tau
    // (TauRd 158.14 MPa with fyp 315 and gm 1.15, Tau 158.15 shown "158.1").
    void refusedValueStaysRefusedUntilTyped() {
        using G = kolbarg::MainWindow;
        RefusedUntilTyped<G, kolbarg::MainWindowOptions>(
            {{"il1", "il2", "49.6", "50"}, {"it", "isigx1", "0.05", "12"}},
            {[](G& w, const char* box) {
                 const auto& in = w.State().Input;
                 return std::string(box) == "il1" ? in.L1 : in.t;
             },
             [](G& w, const char* box, double v) {
                 (std::string(box) == "il1" ? w.State().Input.L1 : w.State().Input.t) = v;
             },
             [](G& w) { return ListText(w); }});
        using S = kolbars::MainWindow;
        RefusedUntilTyped<S, kolbars::MainWindowOptions>(
            {{"il", "ilg", "49.6", "3000"}, {"it", "is1", "0.05", "12"}, {"itau1", "ip1", "158.15", "40"}},
            {[](S& w, const char* box) {
                 const auto& in = w.State().Input;
                 const std::string b = box;
                 return b == "il" ? double(in.l) : b == "it" ? double(in.t) : double(in.Tau);
             },
             [](S& w, const char* box, double v) {
                 auto& in = w.State().Input;
                 const std::string b = box;
                 if (b == "il") in.l = v;
                 else if (b == "it") in.t = v;
                 else in.Tau = float(v);
             },
             [](S& w) { return ListText(w); }});
        using P1 = kolbar1::MainWindow;
        RefusedUntilTyped<P1, kolbar1::MainWindowOptions>(
            {{"ia", "ib", "49.6", "2000"}, {"it", "isigx1", "0.05", "12"}},
            {[](P1& w, const char* box) {
                 const auto& in = w.State().Input;
                 return double(std::string(box) == "ia" ? in.L : in.t);
             },
             [](P1& w, const char* box, double v) {
                 (std::string(box) == "ia" ? w.State().Input.L : w.State().Input.t) = float(v);
             },
             [](P1& w) { return w.State().Status.Message(); }});
        using P2 = kolbar2::MainWindow;
        RefusedUntilTyped<P2, kolbar2::MainWindowOptions>(
            {{"ib", "it", "49.6", "400"}, {"it", "isigx1", "0.05", "12"}},
            {[](P2& w, const char* box) {
                 const auto& in = w.State().Input;
                 return double(std::string(box) == "ib" ? in.s : in.t);
             },
             [](P2& w, const char* box, double v) {
                 (std::string(box) == "ib" ? w.State().Input.s : w.State().Input.t) = float(v);
             },
             [](P2& w) { return w.State().Status.Reason(); }});
    }

    // A number pasted from a spreadsheet cell, in every program.
    void pastedValueEndingInALineEnd() {
        PastedValues<kolbarg::MainWindow, kolbarg::MainWindowOptions>(
            [](kolbarg::MainWindow& w) { return double(w.State().Input.t); },
            [](kolbarg::MainWindow& w) { return ListText(w); });
        PastedValues<kolbars::MainWindow, kolbars::MainWindowOptions>(
            [](kolbars::MainWindow& w) { return double(w.State().Input.t); },
            [](kolbars::MainWindow& w) { return ListText(w); });
        PastedValues<kolbar1::MainWindow, kolbar1::MainWindowOptions>(
            [](kolbar1::MainWindow& w) { return double(w.State().Input.t); },
            [](kolbar1::MainWindow& w) { return w.State().Status.Message(); });
        PastedValues<kolbar2::MainWindow, kolbar2::MainWindowOptions>(
            [](kolbar2::MainWindow& w) { return double(w.State().Input.t); },
            [](kolbar2::MainWindow& w) { return w.State().Status.Reason(); });
    }

    // Numbers that were taken stay taken in both settings: either separator,
    // blanks around, a leading sign, no digit before or after the separator,
    // exponents with E, e, and in the decimal-point setting D and d.
    void numbersStayAccepted() {
        struct Case {
            const char* typed;
            float value;
            bool pointOnly;
        };
        const Case cases[] = {{" 12.5 ", 12.5f, false}, {"12,5", 12.5f, false}, {"+8", 8.0f, false},
                              {".5", 0.5f, false},      {"5.", 5.0f, false},    {"1.2E1", 12.0f, false},
                              {"1.5e+1", 15.0f, false}, {"1.5D1", 15.0f, true}, {"2.5d0", 2.5f, true}};
        InBothSettings([&] {
            windowtest::ShownMainWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions> w;
            const bool point = QLocale().decimalPoint() == ".";
            for (const Case& c : cases) {
                if (c.pointOnly && !point) continue;
                windowtest::TypeAndLeave(w.Get<QLineEdit>("it"), c.typed, w.Get<QLineEdit>("isigx1"));
                const std::vector<std::string> warnings = windowtest::TakeWarnings(w.notifier);
                QVERIFY2(warnings.empty(),
                         (std::string(c.typed) + ": " + (warnings.empty() ? "" : warnings[0])).c_str());
                QVERIFY2(w.window->State().Input.t == c.value, c.typed);
                QVERIFY2(w.window->State().Status.Evaluated(), c.typed);
            }
        });
    }
};

QTEST_MAIN(TypedBoxesTest)
#include "TypedBoxesTest.moc"
