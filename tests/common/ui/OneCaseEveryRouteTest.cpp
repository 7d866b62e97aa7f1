// One case is one set of numbers, whatever route it came by: after each
// route (every case-file format and a version of each gate, Open Recent,
// typed, pasted, each profile dialog's OK, each geometry correction and pairs
// of them, a cancelled save) every number box of the main window shows the
// value the case holds as its box writes it (BoxText with the box's pattern),
// and the case saved and opened again shows the same window and the same
// page, says nothing on opening, and saves again to the same bytes. A route
// is a list of steps through the real window; a further route (a batch row
// taken as the case) is one more entry in a program's list.
#include "common/core/RecordingSurface.h"
#include "common/core/TextFile.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/report/Drawing.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbarg/report/GirderReport.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/report/StiffenerReport.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/CaseFileFields.h"
#include "tests/common/DrawnPage.h"
#include "tests/common/ui/CaseRoutes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

namespace {

using windowtest::Held;
using windowtest::Opened;
using windowtest::Pasted;
using windowtest::Route;
using windowtest::Said;
using windowtest::SourceFile;
using windowtest::Typed;

// What a program's window is read by: the number boxes whose text is not the
// held value's, and the report page of the case as it is drawn.
template <class Window>
struct Surfaces {
    QString extension;
    std::function<QStringList(Window&)> staleBoxes;
    std::function<std::string(Window&)> page;
};

// The boxes of `rows` in `window` that show another text than their held
// value's BoxText, each with both texts.
template <class Window, class Rows, class State>
QStringList StaleBoxes(Window& window, const Rows& rows, const State& state) {
    QStringList stale;
    for (const auto& row : rows) {
        const QLineEdit* box = window.InputBox(row.box);
        const QString due = QString::fromStdString(common::ShownValue(row, state.Input, state.DecimalSeparator));
        if (box->text() != due)
            stale << QString("%1 shows \"%2\" where the case holds \"%3\"").arg(box->objectName(), box->text(), due);
    }
    return stale;
}

template <class Page>
std::string DrawnBy(Page draw) {
    common::RecordingSurface paper;
    draw(paper);
    return drawtest::DrawnPage(paper);
}

// The focus into the project box, the identification box and back: which
// box is highlighted, leaving the box a check or the user left the focus in,
// and the frame KolbarG's sketch gets once the project box is left, are the
// user's doing in the window, not the case's.
void SettleFocus(QWidget* window) {
    for (const char* box : {"iproj", "iident", "iproj"}) {
        window->findChild<QLineEdit*>(box)->setFocus(Qt::OtherFocusReason);
        QApplication::processEvents();
    }
}

// What the window shows of the case once the focus is settled and the case
// is saved as `path`, its page, and the bytes saved; `command` saves it
// (Save As to `path`, or Save of the case opened from it).
struct Seen {
    QStringList window;
    std::string page;
    QByteArray saved;
};

template <class Window, class Options>
Seen SavedAndSeen(Held<Window, Options>& h, const Surfaces<Window>& s, const QString& path, const char* command) {
    SettleFocus(h.window.get());
    if (std::string(command) == "mnusaveas") h.files.Answer(path);
    windowtest::TriggerAction(h.window.get(), command);
    return {windowtest::WindowSnapshot(h.window.get()), s.page(*h.window), windowtest::FileBytes(path)};
}

// The note after opening a file that holds no line for a value of the case.
constexpr const char* kNotHeldNote = "holds no value for some settings of the case";

// The first line of the page `after` that differs from `before`.
QString PageDifference(const std::string& before, const std::string& after) {
    const QStringList a = QString::fromStdString(before).split('\n'), b = QString::fromStdString(after).split('\n');
    for (qsizetype i = 0; i < std::max(a.size(), b.size()); ++i) {
        const QString was = i < a.size() ? a[i] : "(none)", now = i < b.size() ? b[i] : "(none)";
        if (was != now) return "\n  was: " + was + "\n  now: " + now;
    }
    return {};
}

// The rule, at `where` of a route: the boxes show the held values, and the
// case saved, set aside (New) and opened again is the same case: the same
// window and page, no message, and Save writes the same bytes.
template <class Window, class Options>
void ExpectOneCase(Held<Window, Options>& h, const Surfaces<Window>& s, const QString& where, QStringList& faults) {
    for (const QString& stale : s.staleBoxes(*h.window)) faults << where + ": " + stale;
    const std::vector<std::string> routeSaid = std::exchange(h.notifier.texts, {});
    static int saves = 0;
    QTemporaryDir dir;
    const QString path = dir.filePath(QString("case%1.%2").arg(++saves).arg(s.extension));
    const Seen before = SavedAndSeen(h, s, path, "mnusaveas");
    if (before.saved.isEmpty()) {
        faults << where + ": Save As wrote nothing: " + Said(h.notifier);
        return;
    }
    windowtest::TriggerAction(h.window.get(), "mnunew");
    h.notifier.texts.clear();
    h.files.Answer(path);
    windowtest::TriggerAction(h.window.get(), "mnuopen");
    // Opened again, it says what the route's checks said of the case (a
    // correction made then is not made again), or names what the file holds
    // no line for.
    for (const std::string& said : h.notifier.texts)
        if (std::find(routeSaid.begin(), routeSaid.end(), said) == routeSaid.end() &&
            said.find(kNotHeldNote) == std::string::npos)
            faults << where + ": opened again, it says \"" + QString::fromStdString(said) + "\"";
    for (const QString& stale : s.staleBoxes(*h.window)) faults << where + ", opened again: " + stale;
    QFile::remove(path);
    const Seen again = SavedAndSeen(h, s, path, "mnusave");
    if (again.window != before.window)
        faults << windowtest::SnapshotDifference(before.window, again.window, where + ": the window opened again");
    if (again.page != before.page)
        faults << where + ": the page opened again" + PageDifference(before.page, again.page);
    if (again.saved != before.saved)
        faults << where + ": saved again, the file differs:\n" + QString::fromLatin1(before.saved) + "\n---\n" +
                      QString::fromLatin1(again.saved);
}

template <class Window, class Options>
void ExpectEveryRouteOneCase(const Surfaces<Window>& s, const std::vector<Route<Window, Options>>& routes) {
    QStringList faults;
    for (const auto& route : routes) {
        Held<Window, Options> h;
        (void)windowtest::ShowActive(h.window.get());
        const auto holds = [&](const QString& where) { ExpectOneCase(h, s, route.name + ", " + where, faults); };
        route.run(h, holds);
        if (QTest::currentTestFailed()) return;
        QApplication::processEvents();
        ExpectOneCase(h, s, route.name, faults);
        windowtest::CloseOtherWindows(h.window.get());
    }
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join("\n")));
}

// ---------------------------------------------------------------- routes

// A case file that `make` writes from the new case of the window, opened.
template <class Window, class Options>
Route<Window, Options> OpenedMade(const QString& name, std::function<QByteArray(Window&)> make) {
    return {name, [name, make](Held<Window, Options>& h, const auto& holds) {
                Opened<Window, Options>(name, make(*h.window)).run(h, holds);
            }};
}

// A typed case saved, New, and the file opened again from the recent-file
// entry 1 of the File menu.
template <class Window, class Options>
Route<Window, Options> OpenedRecent(const char* box, const QString& text, const QString& extension) {
    return {"Open Recent", [box, text, extension](Held<Window, Options>& h, const auto&) {
                QTemporaryDir dir;
                windowtest::TypeBoxes(h.window.get(), {{box, text}});
                h.files.Answer(dir.filePath("recent." + extension));
                windowtest::TriggerAction(h.window.get(), "mnusaveas");
                windowtest::TriggerAction(h.window.get(), "mnunew");
                QAction* first = nullptr;
                for (QAction* a : h.window->template findChild<QMenu*>("mnufile")->actions())
                    if (a->isVisible() && a->text().startsWith("1. ")) first = a;
                QVERIFY(first);
                first->trigger();
                QApplication::processEvents();
                QCOMPARE(h.window->template findChild<QLineEdit*>(box)->text(), text);
            }};
}

// A value typed, then Save As cancelled in its file dialog.
template <class Window, class Options>
Route<Window, Options> CancelledSave(const char* box, const QString& text) {
    return {"cancelled save", [box, text](Held<Window, Options>& h, const auto&) {
                windowtest::TypeBoxes(h.window.get(), {{box, text}});
                h.files.answers.push_back(std::nullopt);
                windowtest::TriggerAction(h.window.get(), "mnusaveas");
            }};
}

// Every item of the profile menus `menus`: each box of its dialog gets digits
// after its own typed and is left, and OK; the rule holds after each. The
// boxes `notHeld` hold what the case file has no line for (its note names the
// value taken on opening): they are left as they are.
template <class Window, class Options>
Route<Window, Options> ProfileDialogs(std::vector<const char*> menus, QStringList notHeld = {}) {
    return {"profile dialog", [menus, notHeld](Held<Window, Options>& h, const windowtest::Look& holds) {
                QWidget* main = h.window.get();
                for (const char* menuName : menus)
                    for (QAction* item : main->findChild<QMenu*>(menuName)->actions()) {
                        if (item->isSeparator() || item->menu() || !item->isEnabled()) continue;
                        item->trigger();
                        QApplication::processEvents();
                        QWidget* dialog = nullptr;
                        for (QWidget* top : QApplication::topLevelWidgets())
                            if (top != main && top->isVisible() && !qobject_cast<QMenu*>(top)) dialog = top;
                        QVERIFY2(dialog && dialog != main, qPrintable(item->text()));
                        const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
                        for (int i = 0; i < boxes.size(); ++i) {
                            if (boxes[i]->isReadOnly() || !boxes[i]->isEnabled() ||
                                notHeld.contains(boxes[i]->objectName()))
                                continue;
                            const QString held = boxes[i]->text();
                            const QString longer = held + (held.contains('.') ? "0567891" : ".0567891");
                            windowtest::TypeAndLeave(boxes[i], longer, boxes[(i + 1) % boxes.size()]);
                        }
                        dialog->findChild<QAbstractButton*>("Command1")->click();
                        QApplication::processEvents();
                        windowtest::CloseOtherWindows(main);
                        holds(QString(menuName) + " " + item->text().remove('&'));
                    }
            }};
}

}  // namespace

class OneCaseEveryRouteTest : public QObject {
    Q_OBJECT
private slots:
    void girderProgram();
    void stiffenerProgram();
    void plateProgram();
    void stripProgram();
};

// The case of a KolbarG window as a file of `version` writes it: without the
// lines (0-based) a version lacks, and with the three local forces before 220.
std::function<QByteArray(kolbarg::MainWindow&)> GirderVersion(int version) {
    return [version](kolbarg::MainWindow& w) {
        std::vector<std::string> lines = common::SplitLines(kolbarg::InputFileBytes(w.State().Input));
        lines[0] = std::to_string(version);
        for (const auto& [line, before] : {std::pair{56, 196}, {55, 170}, {54, 160}, {46, 191}})
            if (version < before) lines.erase(lines.begin() + line);
        if (version < 220) lines.insert(lines.begin() + 42, {"5", "6", "7"});
        return QByteArray::fromStdString(common::JoinLines(lines));
    };
}

// The new project: L1 3000, L2 2000, Lp 12000, Lg 6000, s 600.
void OneCaseEveryRouteTest::girderProgram() {
    using W = kolbarg::MainWindow;
    using O = kolbarg::MainWindowOptions;
    const Surfaces<W> s{"kbrg", [](W& w) { return StaleBoxes(w, kolbarg::NumberBoxes(), w.State()); },
                        [](W& w) {
                            return DrawnBy([&](common::DrawingSurface& paper) {
                                kolbarg::PrintReport(paper, w.State(), {"12.12.2026", 10, 30});
                            });
                        }};
    ExpectEveryRouteOneCase<W, O>(
        s,
        {Typed<W, O>("typed",
                     {{"isigx1", "-123.456789"}, {"il1", "3456.789123"}, {"it", "12.345678"}, {"ip1", "0.0456789"}}),
         Pasted<W, O>("isigx3", "-98.7654321"),
         Opened<W, O>("deck.fg", SourceFile("kolbarg/files/fixtures/case.fg"), 2),
         Opened<W, O>("bottom.qng",
                      SourceFile("kolbarg/files/fixtures/case.qng").replace(",250,75,11,13,", ",150,90,9,9,"), 3),
         // The new case in the current format of earlier versions: aa
         // after 190, the safety format from 160, the shear box from 170,
         // only point 2 from 196, the local forces before 220.
         OpenedMade<W, O>("v219.kbrg", GirderVersion(219)), OpenedMade<W, O>("v195.kbrg", GirderVersion(195)),
         OpenedMade<W, O>("v190.kbrg", GirderVersion(190)), OpenedMade<W, O>("v169.kbrg", GirderVersion(169)),
         OpenedMade<W, O>("v159.kbrg", GirderVersion(159)), OpenedRecent<W, O>("isigx1", "-111.25", "kbrg"),
         CancelledSave<W, O>("isigx1", "-77.7777"),
         // A trapezoid's a: no KolbarG format holds it.
         ProfileDialogs<W, O>({"mnugirder", "mnustiffener"}, {"ista"}),
         // The corrections: Lp below L1 + L2, Lg below 2 s, each typed;
         // one after the other; both in one check, from a file.
         Typed<W, O>("Lp corrected", {{"ilpp", "4000"}}, false), Typed<W, O>("Lg corrected", {{"ilg", "1000"}}, false),
         Typed<W, O>("Lp, then Lg corrected", {{"il1", "11000"}, {"is1", "4000"}}, false),
         Opened<W, O>("lp-and-lg.fg", SourceFile("fuzz/regressions/fg/lp-and-lg-both-corrected.fg"), 2)});
}

// The new project: l 3000, s1 600, s2 700, Lg 3000. Lines 22 to 24 and 28 of
// a case file hold s1, s2, l and Lg.
void OneCaseEveryRouteTest::stiffenerProgram() {
    using W = kolbars::MainWindow;
    using O = kolbars::MainWindowOptions;
    const Surfaces<W> s{"kbrs", [](W& w) { return StaleBoxes(w, kolbars::NumberBoxes(), w.State()); },
                        // The figure's mode is the window's (the built-up flat
                        // bar's dialog switches it, New sets it back), not the
                        // case's: the page is drawn in one mode.
                        [](W& w) {
                            kolbars::StiffenerState state = w.State();
                            state.Input.FigureNotToScale = 1;
                            return DrawnBy([&](common::DrawingSurface& paper) {
                                kolbars::PrintReport(paper, state, {"12.12.2026", 10, 30});
                            });
                        }};
    const std::string full = SourceFile("kolbars/files/fixtures/full220.kbrs").toStdString();
    // A current-format file of an earlier version: its number, without the
    // lines it lacks (given from the last).
    const auto version = [&full](int number, const std::vector<int>& lacks) {
        std::vector<std::string> lines = common::SplitLines(full);
        lines[0] = std::to_string(number);
        for (int line : lacks) lines.erase(lines.begin() + (line - 1));
        return QByteArray::fromStdString(common::JoinLines(lines));
    };
    const auto geometry = [&full](const char* s1, const char* s2, const char* l, const char* Lg) {
        return QByteArray::fromStdString(filetest::WithLines(full, {{22, s1}, {23, s2}, {24, l}, {28, Lg}}));
    };
    ExpectEveryRouteOneCase<W, O>(
        s,
        {Typed<W, O>("typed",
                     {{"isigx1", "-123.456789"}, {"il", "3456.789123"}, {"it", "12.345678"}, {"ip1", "0.0456789"}}),
         Pasted<W, O>("isigx2", "-98.7654321"), Opened<W, O>("full.kbrs", QByteArray::fromStdString(full)),
         Opened<W, O>("v191.kbrs", version(191, {})), Opened<W, O>("v190.kbrs", version(190, {43, 16, 15})),
         Opened<W, O>("v169.kbrs", version(169, {49, 43, 16, 15})),
         Opened<W, O>("v149.kbrs", version(149, {49, 48, 47, 43, 16, 15})),
         Opened<W, O>("panel.ops", SourceFile("kolbars/files/fixtures/case.ops"), 2),
         Opened<W, O>("panel.qns", SourceFile("kolbars/files/fixtures/case.qns"), 3),
         OpenedRecent<W, O>("isigx1", "-111.25", "kbrs"), CancelledSave<W, O>("isigx1", "-77.7777"),
         ProfileDialogs<W, O>({"mnustiff"}),
         // The corrections, each typed, a pair in one check, and all three
         // in one check from a file.
         Typed<W, O>("s1 corrected", {{"is1", "3600"}}, false), Typed<W, O>("s2 corrected", {{"is2", "3700"}}, false),
         Typed<W, O>("Lg corrected", {{"ilg", "1000"}}, false),
         Typed<W, O>("s1 and s2 corrected", {{"il", "500"}}, false),
         Typed<W, O>("s1, then Lg corrected", {{"is1", "3600"}, {"ilg", "1000"}}, false),
         Opened<W, O>("s1-s2-lg.kbrs", geometry("4000", "3900", "3200", "1000"))});
}

// The new project: L 2000, s 800. The breadth s is set to L where it is wider.
void OneCaseEveryRouteTest::plateProgram() {
    using W = kolbar1::MainWindow;
    using O = kolbar1::MainWindowOptions;
    const Surfaces<W> s{"kbr1", [](W& w) { return StaleBoxes(w, kolbar1::NumberBoxes(), w.State()); },
                        [](W& w) {
                            kolbar1::Plate1State state = w.State();
                            return DrawnBy([&](common::DrawingSurface& paper) {
                                kolbar1::PrintReport(state, paper, {"12.12.2026", 10, 30});
                            });
                        }};
    const QByteArray kbr1 = SourceFile("kolbar1/files/fixtures/case.kbr1");
    ExpectEveryRouteOneCase<W, O>(
        s, {Typed<W, O>("typed", {{"isigx1", "-123.456789"}, {"ia", "2345.6789"}, {"it", "12.345678"}}),
            Pasted<W, O>("isigx2", "-98.7654321"), Opened<W, O>("field.kbr1", kbr1),
            Opened<W, O>("field.op1", SourceFile("kolbar1/files/fixtures/case.op1"), 2),
            Opened<W, O>("field.qn1", SourceFile("kolbar1/files/fixtures/case.qn1"), 3),
            OpenedRecent<W, O>("isigx1", "-111.25", "kbr1"), CancelledSave<W, O>("isigx1", "-77.7777"),
            Typed<W, O>("s corrected", {{"ib", "2500"}}, false), Typed<W, O>("L below s", {{"ia", "500"}}, false),
            Typed<W, O>("s, then L corrected", {{"ib", "2500"}, {"ia", "700"}}, false)});
}

void OneCaseEveryRouteTest::stripProgram() {
    using W = kolbar2::MainWindow;
    using O = kolbar2::MainWindowOptions;
    const Surfaces<W> s{"kbr2", [](W& w) { return StaleBoxes(w, kolbar2::NumberBoxes(), w.State()); },
                        [](W& w) {
                            kolbar2::Plate2State state = w.State();
                            return DrawnBy([&](common::DrawingSurface& paper) {
                                kolbar2::PrintReport(paper, state, {"12.12.2026", 10, 30});
                            });
                        }};
    ExpectEveryRouteOneCase<W, O>(
        s,
        {Typed<W, O>("typed", {{"isigx1", "-123.456789"}, {"ib", "456.78912"}}), Pasted<W, O>("isigx1", "-98.7654321"),
         Opened<W, O>("strip.kbr2", SourceFile("kolbar2/files/fixtures/strip.kbr2")),
         Opened<W, O>("v210.kbr2", SourceFile("kolbar2/files/fixtures/version210.kbr2")),
         Opened<W, O>("strip.op2", SourceFile("kolbar2/files/fixtures/strip.op2"), 2),
         Opened<W, O>("strip.qn2", SourceFile("kolbar2/files/fixtures/strip.qn2"), 3),
         OpenedRecent<W, O>("isigx1", "-111.25", "kbr2"), CancelledSave<W, O>("isigx1", "-77.7777")});
}

QTEST_MAIN(OneCaseEveryRouteTest)
#include "OneCaseEveryRouteTest.moc"
