// A box the user is not at shows its text from the first character, its sign
// and its whole digits, whatever route the value came by (typed and left,
// pasted, each case file format opened, a batch row taken as the case, a
// profile dialog's boxes and OK, New), in the main windows, profile dialogs
// and batch windows of all four programs, at the font resolution
// MERVANE_TEST_DPI gives (96 without; 144 in a second run): each box shows
// what it shows with its cursor at the start, and where its text does not
// fit, its tool tip holds the whole text.
#include "common/core/TextFile.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/BatchWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/common/ui/OffscreenScreen.h"
#include "tests/common/ui/CaseRoutes.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QMenu>
#include <QSignalBlocker>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <vector>

namespace {

int Dpi() {
    const int asked = qEnvironmentVariableIntValue("MERVANE_TEST_DPI");
    return asked > 0 ? asked : 96;
}

// A text wider than the boxes it goes into: a compressive stress of nine
// significant digits.
const QString kLongStress = "-123.456789";

// What the boxes looked at showed: the faults, and how many boxes held a text
// they could not show whole (a route none of whose boxes is cut shows nothing).
struct Seen {
    QStringList faults;
    int cut = 0;
};

QImage Look(QLineEdit* box) { return box->grab().toImage(); }

// Every box `root` shows that the user is not at: as drawn, it is what it is
// with the cursor at the start of its text and nothing selected; a text that
// shows otherwise with the cursor at its end does not fit, and the tool tip
// holds it whole; one that fits has no tip (no box has one of its own).
void LookAtBoxes(QWidget* root, const QString& where, Seen& seen) {
    for (QLineEdit* box : root->findChildren<QLineEdit*>()) {
        if (box->window() != root || !box->isVisibleTo(root) || box->hasFocus()) continue;
        const QString name = QString("%1 %2 \"%3\"").arg(where, box->objectName(), box->text());
        const QImage shown = Look(box);
        const QSignalBlocker quiet(box);
        const int at = box->cursorPosition();
        box->home(false);
        const QImage start = Look(box);
        box->end(false);
        const bool fits = Look(box) == start;
        box->setCursorPosition(at);
        if (shown != start) seen.faults << name + " is not shown from its start";
        if (!fits) ++seen.cut;
        if (!fits && !box->toolTip().contains(box->text()))
            seen.faults << name + " does not fit, and its tip is \"" + box->toolTip() + "\"";
        if (fits && !box->toolTip().isEmpty())
            seen.faults << name + " fits, and has the tip \"" + box->toolTip() + "\"";
    }
}

// The main window and every window of the program on show.
void LookAtWindows(QWidget* main, const QString& where, Seen& seen) {
    LookAtBoxes(main, where + " main window", seen);
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main && top->isVisible() && !qobject_cast<QMenu*>(top)) {
            LookAtBoxes(top, where + " \"" + top->windowTitle() + "\"", seen);
            windowtest::SaveScreenshot(top, QString("box-start-%1-%2-%3").arg(where, top->windowTitle()).arg(Dpi()));
        }
}

using windowtest::BatchRow;
using windowtest::Held;
using windowtest::New;
using windowtest::Opened;
using windowtest::Pasted;
using windowtest::Route;
using windowtest::SavedAndOpened;
using windowtest::SourceFile;
using windowtest::Typed;

// The window of the program on show other than `main`.
QWidget* OtherWindow(const QWidget* main) {
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != main && top->isVisible() && !qobject_cast<QMenu*>(top)) return top;
    return nullptr;
}

template <class Window, class Options>
void ExpectStartsShown(const char* program, const std::vector<Route<Window, Options>>& routes) {
    for (const auto& route : routes) {
        Held<Window, Options> h([](Options& o) {
            if constexpr (requires { o.showDatabaseMenu; }) o.showDatabaseMenu = true;
        });
        (void)windowtest::ShowActive(h.window.get());
        const QString where = QString("%1 at %2 dpi, %3:").arg(program).arg(Dpi()).arg(route.name);
        Seen seen;
        const auto look = [&](const QString&) { LookAtWindows(h.window.get(), where, seen); };
        route.run(h, look);
        if (QTest::currentTestFailed()) return;
        QApplication::processEvents();
        LookAtWindows(h.window.get(), where, seen);
        windowtest::SaveScreenshot(h.window.get(), QString("box-start-%1-%2-%3").arg(program, route.name).arg(Dpi()));
        windowtest::CloseOtherWindows(h.window.get());
        QVERIFY2(seen.faults.isEmpty(), qPrintable(where + "\n  " + seen.faults.join("\n  ")));
        if (route.cuts) QVERIFY2(seen.cut > 0, qPrintable(where + " no box holds a text wider than it"));
    }
}

// Every item of the profile menus `menus`: the dialog it opens is looked at,
// each of its boxes has digits typed after its own and is left, the dialog
// is looked at and closed with OK, and opened again and looked at.
template <class Window, class Options>
Route<Window, Options> ProfileDialogs(std::vector<const char*> menus) {
    return {"profile dialogs", [menus](Held<Window, Options>& h, const windowtest::Look& look) {
                QWidget* main = h.window.get();
                int boxed = 0;
                for (const char* menuName : menus)
                    for (QAction* item : main->findChild<QMenu*>(menuName)->actions()) {
                        if (item->isSeparator() || item->menu() || !item->isEnabled()) continue;
                        item->trigger();
                        QApplication::processEvents();
                        QWidget* dialog = OtherWindow(main);
                        QVERIFY2(dialog && dialog != main, qPrintable(item->text()));
                        const QList<QLineEdit*> boxes = dialog->findChildren<QLineEdit*>();
                        if (!boxes.isEmpty()) ++boxed;
                        for (int i = 0; i < boxes.size(); ++i) {
                            const QString held = boxes[i]->text();
                            const QString longer = held + (held.contains('.') ? "0000123456789" : ".0000123456789");
                            windowtest::TypeAndLeave(boxes[i], longer, boxes[(i + 1) % boxes.size()]);
                        }
                        if (!boxes.isEmpty()) boxes.front()->setFocus(Qt::MouseFocusReason);
                        look(item->text());
                        dialog->findChild<QAbstractButton*>("Command1")->click();
                        QApplication::processEvents();
                        item->trigger();
                        QApplication::processEvents();
                        look(item->text());
                        windowtest::CloseOtherWindows(main);
                    }
                QVERIFY(boxed > 0);
            }};
}

}  // namespace

class BoxStartTest : public QObject {
    Q_OBJECT
private slots:
    void screenIsTheOneAsked();
    void girderProgram();
    void stiffenerProgram();
    void plateProgram();
    void stripProgram();
};

void BoxStartTest::screenIsTheOneAsked() {
    QCOMPARE(qRound(QGuiApplication::primaryScreen()->logicalDotsPerInchX() *
                    QGuiApplication::primaryScreen()->devicePixelRatio()),
             Dpi());
}

void BoxStartTest::girderProgram() {
    using W = kolbarg::MainWindow;
    using O = kolbarg::MainWindowOptions;
    const auto batch = [](Held<W, O>& h) {
        windowtest::TriggerAction(h.window.get(), "mnudatabase");
        return h.window->findChild<kolbarg::BatchWindow*>();
    };
    ExpectStartsShown<W, O>(
        "KolbarG",
        {Typed<W, O>("typed", {{"isigx1", kLongStress}, {"il1", "3456.789123"}, {"it", "12.345678"}}),
         Pasted<W, O>("isigx3", kLongStress), SavedAndOpened<W, O>("girder.kbrg", "isigx1", kLongStress),
         Opened<W, O>("deck.fg", SourceFile("kolbarg/files/fixtures/case.fg").replace("-80,", "-123.456789,"), 2),
         Opened<W, O>("bottom.qng",
                      SourceFile("kolbarg/files/fixtures/case.qng")
                          .replace(",250,75,11,13,", ",150,90,9,9,")
                          .replace("-90,", "-123.456789,"),
                      3),
         BatchRow<W, O>(
             "decks.fenki",
             SourceFile("kolbarg/ui/fixtures/two-decks.fenki").replace("\t-100\t-100\t", "\t-123.456789\t-100\t"),
             [batch](Held<W, O>& h) { batch(h)->OpenBatch(); }, [batch](Held<W, O>& h) { batch(h)->ChooseRow(1); }),
         ProfileDialogs<W, O>({"mnugirder", "mnustiffener"}), New<W, O>("isigx1", kLongStress)});
}

void BoxStartTest::stiffenerProgram() {
    using W = kolbars::MainWindow;
    using O = kolbars::MainWindowOptions;
    ExpectStartsShown<W, O>(
        "KolbarS",
        {Typed<W, O>("typed", {{"isigx1", kLongStress}, {"il", "3456.789123"}, {"it", "12.345678"}}),
         Pasted<W, O>("isigx2", kLongStress),
         Opened<W, O>("full.kbrs",
                      SourceFile("kolbars/files/fixtures/full220.kbrs").replace("\r\n-120\r\n", "\r\n-123.456789\r\n"),
                      1),
         Opened<W, O>("panel.ops", SourceFile("kolbars/files/fixtures/case.ops").replace("-120,", "-123.456789,"), 2),
         Opened<W, O>("panel.qns", SourceFile("kolbars/files/fixtures/case.qns").replace("-90,", "-123.456789,"), 3),
         BatchRow<W, O>(
             "deck.tolmi", SourceFile("kolbars/ui/fixtures/deck.tolmi").replace("\t-80\t-80\t", "\t-123.456789\t-80\t"),
             [](Held<W, O>& h) { h.window->ShowBatchWindow()->OpenBatchFile(); },
             [](Held<W, O>& h) { h.window->ShowBatchWindow()->ChooseRow(1); }),
         ProfileDialogs<W, O>({"mnustiff"}), New<W, O>("isigx1", kLongStress)});
}

void BoxStartTest::plateProgram() {
    using W = kolbar1::MainWindow;
    using O = kolbar1::MainWindowOptions;
    const QByteArray row =
        "Deck\tField A\t1\t235\t210000\t1.15\t2345.6789\t800\t12.345678\t-123.456789\t-123.456789\t"
        "-45.678912\t-45.678912\t-12.345678\t0\r\n";
    ExpectStartsShown<W, O>(
        "Kolbar1",
        {Typed<W, O>("typed", {{"isigx1", kLongStress}, {"ia", "2345.6789"}, {"ib", "1234.56789"}}),
         Pasted<W, O>("isigx2", kLongStress),
         Opened<W, O>("field.kbr1",
                      SourceFile("kolbar1/files/fixtures/case.kbr1").replace("\r\n-100\r\n", "\r\n-123.456789\r\n"), 1),
         Opened<W, O>("field.op1",
                      SourceFile("kolbar1/files/fixtures/case.op1").replace("\r\n-100\r\n", "\r\n-123.456789\r\n"), 2),
         Opened<W, O>("field.qn1", SourceFile("kolbar1/files/fixtures/case.qn1").replace("-80,", "-123.456789,"), 3),
         BatchRow<W, O>(
             "fields.orva1i", "% a field\r\n" + row + "End\r\n",
             [](Held<W, O>& h) { h.window->ShowBatchWindow()->OpenBatchFile(); },
             [](Held<W, O>& h) { h.window->ShowBatchWindow()->ChooseRow(1); }),
         New<W, O>("isigx1", kLongStress)});
}

void BoxStartTest::stripProgram() {
    using W = kolbar2::MainWindow;
    using O = kolbar2::MainWindowOptions;
    ExpectStartsShown<W, O>(
        "Kolbar2",
        {Typed<W, O>("typed", {{"isigx1", kLongStress}, {"ib", "456.78912"}}), Pasted<W, O>("isigx1", kLongStress),
         Opened<W, O>("strip.kbr2",
                      SourceFile("kolbar2/files/fixtures/strip.kbr2").replace("\r\n-80.5\r\n", "\r\n-123.456789\r\n"),
                      1),
         Opened<W, O>("strip.op2",
                      SourceFile("kolbar2/files/fixtures/strip.op2").replace("\r\n-50\r\n", "\r\n-123.456789\r\n"), 2),
         Opened<W, O>("strip.qn2", SourceFile("kolbar2/files/fixtures/strip.qn2").replace(",-80", ",-123.456789"), 3),
         New<W, O>("isigx1", kLongStress)});
}

int main(int argc, char** argv) {
    QTemporaryDir dir;
    if (!windowtest::UseOffscreenScreen(dir, QSize(1600, 1000), Dpi())) return 1;
    QApplication app(argc, argv);
    BoxStartTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "BoxStartTest.moc"
