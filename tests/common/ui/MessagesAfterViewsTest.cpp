// A message box about a case comes after the window shows that case: what
// the user reads in the window while a box is up (the list, the result
// panel, the pictures, the boxes, the title) is what the window shows once
// the box is gone, in every program.
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/core/TextFile.h"
#include "kolbar1/ui/BatchWindow.h"
#include "kolbar1/ui/MainWindow.h"
#include "kolbar2/ui/MainWindow.h"
#include "kolbarg/ui/BatchWindow.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/dialogs/BracketWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/dialogs/ProfileDialogs.h"
#include "tests/kolbars/files/BatchLines.h"
#include "tests/kolbarg/files/BatchLines.h"
#include "kolbars/ui/MainWindow.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QRadioButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace {

// Every window of the program open at the time, by name, as a snapshot
// (the message boxes left out).
std::map<QString, QStringList> OpenWindows() {
    std::map<QString, QStringList> open;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w->isVisible() && !qobject_cast<QMessageBox*>(w)) open[w->objectName()] = windowtest::WindowSnapshot(w);
    return open;
}

// The user who reads the windows while each message is up: every message
// is kept with a snapshot of every open window as it stands then.
class WindowReader : public common::RecordingNotifier {
public:
    void Warning(const std::string& text) override {
        RecordingNotifier::Warning(text);
        Read();
    }
    void Message(const std::string& text) override {
        RecordingNotifier::Message(text);
        Read();
    }
    std::vector<std::map<QString, QStringList>> seen;  // one set of snapshots per text

private:
    void Read() { seen.push_back(OpenWindows()); }
};

template <class Window, class Options>
struct Tested : windowtest::TestedWindow<Window, Options, WindowReader> {
    using Base = windowtest::TestedWindow<Window, Options, WindowReader>;
    using Base::notifier;
    using Base::window;

    Tested() {
        (void)windowtest::ShowActive(window.get());
        Forget();
    }
    void Forget() {
        notifier.texts.clear();
        notifier.seen.clear();
    }
    void Type(const char* box, const QString& text, const char* next = "iproj") {
        windowtest::TypeAndLeave(window->template findChild<QLineEdit*>(box), text,
                                 window->template findChild<QLineEdit*>(next));
    }
    bool Said(const std::string& text) const {
        return std::find(notifier.texts.begin(), notifier.texts.end(), text) != notifier.texts.end();
    }
    // Each message that came while a window showed something else than it
    // shows now, with the difference: the main window and every window it
    // owns that was open then and still is. The colour of a box that the
    // focus is just entering is no view of the case.
    static QStringList Views(QStringList lines) {
        static const QRegularExpression colours(R"(( #[0-9a-f]{6}){3} .*$)");
        for (QString& line : lines)
            if (line.startsWith("box ")) line.remove(colours);
        return lines;
    }
    QString Stale() const {
        const std::map<QString, QStringList> now = OpenWindows();
        QString out;
        for (std::size_t i = 0; i < notifier.seen.size(); ++i)
            for (const auto& [name, then] : notifier.seen[i]) {
                const auto still = now.find(name);
                if (still == now.end()) continue;
                const QString when =
                    "in " + name + " while \"" + QString::fromStdString(notifier.texts[i]) + "\" was up";
                const QString difference = windowtest::SnapshotDifference(Views(then), Views(still->second), when);
                if (difference != when) out += difference + "\n";
            }
        return out;
    }
};

// A file of `bytes` in a scratch folder of its own (`path` empty where it
// could not be written).
struct ScratchFile {
    QTemporaryDir dir;
    QString path;
    ScratchFile(const char* name, const std::string& bytes) {
        if (dir.isValid() && common::SaveFileAtomic(dir.filePath(name).toStdString(), bytes)) path = dir.filePath(name);
    }
};

// A KolbarS profile dialog opened from its menu item, once it is active
// (its activation has made its kind the stiffener and checked the case).
kolbars::dialogs::ProfileDialog* OpenedFromMenu(kolbars::MainWindow& window, const char* item, const char* name) {
    window.findChild<QAction*>(item)->trigger();
    auto* dialog = window.findChild<kolbars::dialogs::ProfileDialog*>(name);
    if (!dialog || !QTest::qWaitForWindowActive(dialog)) return nullptr;
    QApplication::processEvents();
    return dialog;
}

}  // namespace

class MessagesAfterViewsTest : public QObject {
    Q_OBJECT
private slots:
    void girderCheckThatFails();
    void girderBoxOverTheListOfItsCase();
    void plateFieldBoxRefusedAfterAnother();
    void plateStripFileWithWarnings();
    void stiffenerLengthCorrected();
    void girderBatchRowCorrected();
    void girderOwnedWindowsOverTheirCase();
    void girderBracketThicknessRefused();
    void stiffenerDialogSectionNotBuilt();
    void stiffenerTableDialogOnAFreshStart();
    void stiffenerDialogBoxesStandOverTheDialog();
    void plateFieldBatchRowCorrected();
    void stiffenerBatchRowRefused();
};

// A WSD girder with t 12.5 and Sigx1 = Sigx3 = -250: "Error in calculation"
// comes over the list of this case, not over the green rows of the case
// before.
void MessagesAfterViewsTest::girderCheckThatFails() {
    Tested<kolbarg::MainWindow, kolbarg::MainWindowOptions> w;
    w.window->findChild<QRadioButton*>("opt_wsd")->click();
    w.Type("it", "12.5");
    w.Type("isigx1", "-250");
    w.Forget();
    w.Type("isigx3", "-250");
    QVERIFY(std::find(w.notifier.texts.begin(), w.notifier.texts.end(), "Error in calculation") !=
            w.notifier.texts.end());
    QCOMPARE(w.Stale(), QString());
}

// The same with the program's own modal box, read while it is up: the
// result list behind it is the list it stays once the box is closed.
void MessagesAfterViewsTest::girderBoxOverTheListOfItsCase() {
    common::MessageBoxCloser user;
    windowtest::ShownMainWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions> shown(true);  // real boxes
    kolbarg::MainWindow& window = *shown.window;
    auto* list = window.findChild<QTreeWidget*>("ListView1");
    std::vector<QStringList> seen;
    user.whileUp = [&] { seen.push_back(windowtest::ListColumn(list, 0)); };
    window.findChild<QRadioButton*>("opt_wsd")->click();
    windowtest::TypeBoxes(&window, {{"it", "12.5"}, {"isigx1", "-250"}, {"isigx3", "-250"}});
    QVERIFY(user.Settles());
    QVERIFY2(user.shown.contains("Error in calculation"), qPrintable(user.shown.join(" | ")));
    QCOMPARE(seen.size(), static_cast<std::size_t>(user.shown.size()));
    const qsizetype error = user.shown.indexOf("Error in calculation");
    QCOMPARE(seen[static_cast<std::size_t>(error)], windowtest::ListColumn(list, 0));
}

// Kolbar1: "O.25" typed into t and refused by the print command, then -8:
// the warning " 0.1 <= t " comes over the panel that names -8, not over the
// reason given for "O.25".
void MessagesAfterViewsTest::plateFieldBoxRefusedAfterAnother() {
    Tested<kolbar1::MainWindow, kolbar1::MainWindowOptions> w;
    auto* t = w.window->findChild<QLineEdit*>("it");
    windowtest::FocusAndSelectAll(t);
    QTest::keyClicks(t, "O.25");
    w.window->findChild<QAction*>("mnuprint1")->trigger();
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});  // refused: nothing printed
    w.Forget();
    windowtest::FocusAndSelectAll(t);
    QTest::keyClicks(t, "-8");
    QTest::keyClick(t, Qt::Key_Tab);
    QApplication::processEvents();
    QCOMPARE(w.notifier.texts, std::vector<std::string>{" 0.1 <= t "});
    QCOMPARE(w.Stale(), QString());
}

// Kolbar2: a file whose gm is -0 opened after another case: its warnings
// come over the title and the output of the file just opened, not over the
// green usage factor of the case before.
void MessagesAfterViewsTest::plateStripFileWithWarnings() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString strip = QString(MERVANE_SOURCE_DIR) + "/tests/kolbar2/files/fixtures/strip.kbr2";
    QStringList lines = QString::fromLatin1(windowtest::FileBytes(strip)).split("\r\n");
    // Grade 4, NV-40, with the 390 MPa the shipped table gives it at 11.5 mm.
    QCOMPARE(lines.value(3), QString("4"));
    lines[4] = "390";
    const QString good = dir.filePath("good.kbr2");
    QVERIFY(common::SaveFileAtomic(good.toStdString(), lines.join("\r\n").toStdString()));
    QCOMPARE(lines.value(6), QString("1.1"));  // gm
    lines[6] = "-0";
    const QString bad = dir.filePath("bad.kbr2");
    QVERIFY(common::SaveFileAtomic(bad.toStdString(), lines.join("\r\n").toStdString()));

    Tested<kolbar2::MainWindow, kolbar2::MainWindowOptions> w;
    w.files.Answer(good);
    w.window->findChild<QAction*>("mnuopen")->trigger();
    QVERIFY(w.notifier.texts.empty());
    w.files.Answer(bad);
    w.window->findChild<QAction*>("mnuopen")->trigger();
    QVERIFY(!w.notifier.texts.empty());
    QVERIFY(windowtest::ShownTitle(w.window.get()).contains("bad.kbr2"));
    QCOMPARE(w.Stale(), QString());
}

// KolbarS: s1 typed longer than the span; the correction's warning comes
// over the box that shows the corrected value and the list of the corrected
// case.
void MessagesAfterViewsTest::stiffenerLengthCorrected() {
    Tested<kolbars::MainWindow, kolbars::MainWindowOptions> w;
    w.Type("is1", "5000");
    QCOMPARE(w.notifier.texts, (std::vector<std::string>{" s1 <= l, Program corrects the value  ",
                                                         " Lg >= (s1 + s2), Program corrects the value "}));
    QCOMPARE(w.Stale(), QString());
}

// KolbarG batch rows: the row chosen after another has Lp below L1 + L2;
// "Lp >= (L1+L2),Program corrects the value" comes over the main window
// and the batch window that show that row (its identification, its
// corrected Lp, its list), not over the row before.
void MessagesAfterViewsTest::girderBatchRowCorrected() {
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    // L1 3000 and L2 2000 of the line; Lp 4000 in the second row.
    const ScratchFile batchFile("rows.fenki", "% two girders\r\n" + line({{1, "Deck A"}}) +
                                                  line({{1, "Deck B"}, {30, "-40"}, {26, "4000"}}) + "End\r\n");
    const QString& path = batchFile.path;
    QVERIFY(!path.isEmpty());
    Tested<kolbarg::MainWindow, kolbarg::MainWindowOptions> w;
    w.window->findChild<QAction*>("mnudatabase")->trigger();
    auto* batch = w.window->findChild<kolbarg::BatchWindow*>();
    QVERIFY(batch && batch->isVisible());
    w.files.Answer(path);
    batch->OpenBatch();
    w.Forget();
    windowtest::ChooseInBatchList(batch, 1);
    QCOMPARE(w.notifier.texts, std::vector<std::string>{" Lp >= (L1+L2),Program corrects the value  "});
    QCOMPARE(w.window->findChild<QLineEdit*>("iident")->text(), QString("Deck B"));
    QCOMPARE(w.Stale(), QString());
}

// KolbarG with the bracket guideline, the Lgt0 window and a profile dialog
// open: a check that fails from a typed box, and a dialog's box refused,
// each give their messages over every window showing the case they speak
// of (each window follows the check before the box comes).
void MessagesAfterViewsTest::girderOwnedWindowsOverTheirCase() {
    Tested<kolbarg::MainWindow, kolbarg::MainWindowOptions> w;
    w.window->findChild<QPushButton*>("bracket_pic")->click();
    w.window->findChild<QToolButton*>("glasses4")->click();
    w.window->Dialogs().ShowKind(true, kolbarg::kBuiltUpT);
    kolbarg::ProfileDialog* dialog = w.window->Dialogs().Open(true, kolbarg::kBuiltUpT);
    QVERIFY(dialog && QTest::qWaitForWindowActive(dialog));
    QVERIFY(w.window->Dialogs().Bracket()->isVisible());
    QVERIFY(w.window->findChild<QWidget*>("Infolgt")->isVisible());
    (void)windowtest::ShowActive(w.window.get());

    w.window->findChild<QRadioButton*>("opt_wsd")->click();
    w.Type("it", "12.5");
    w.Type("isigx1", "-250");
    w.Forget();
    w.Type("isigx3", "-250");
    QVERIFY(w.Said("Error in calculation"));
    QCOMPARE(w.Stale(), QString());

    // Back to a case that can be checked, then tw of the dialog's T refused.
    w.Type("isigx3", "-100");
    w.Type("isigx1", "-100");
    (void)windowtest::ShowActive(dialog);
    w.Forget();
    windowtest::TypeAndLeave(dialog->findChild<QLineEdit*>("isttw"), "0.01", dialog->findChild<QLineEdit*>("isth"));
    QVERIFY(!w.notifier.texts.empty());
    QCOMPARE(w.Stale(), QString());
}

// KolbarG's bracket guideline: a thickness typed and taken by Escape or a
// leave, that its box refuses (below 1, no number, beyond the number range),
// is named in the window before the warning comes: no "Bracket thickness: OK"
// of the thickness before stands behind the box.
void MessagesAfterViewsTest::girderBracketThicknessRefused() {
    Tested<kolbarg::MainWindow, kolbarg::MainWindowOptions> w;
    w.window->findChild<QPushButton*>("bracket_pic")->click();
    kolbarg::BracketWindow* bracket = w.window->Dialogs().Bracket();
    QVERIFY(bracket && QTest::qWaitForWindowActive(bracket));
    auto* tb = bracket->findChild<QLineEdit*>("itb");
    const struct {
        const char* typed;
        const char* warning;
        Qt::Key leave;
    } steps[] = {
        {"0.5", " tb >= 1 ", Qt::Key_Escape},
        {"12", nullptr, Qt::Key_Tab},  // a thickness the guideline judges: OK
        {"xyz", common::kInputStringMismatch, Qt::Key_Escape},
        {"12", nullptr, Qt::Key_Tab},
        {"1e40", common::kBeyondNumberRange, Qt::Key_Tab},
    };
    for (const auto& step : steps) {
        w.Forget();
        windowtest::FocusAndSelectAll(tb);
        QTest::keyClicks(tb, step.typed);
        QTest::keyClick(tb, step.leave);
        QApplication::processEvents();
        QVERIFY2(bracket->isVisible(), step.typed);
        const auto verdicts = [bracket] {
            return bracket->findChild<QLabel*>("c1")->text() + "|" + bracket->findChild<QLabel*>("c2")->text();
        };
        if (!step.warning) {
            QVERIFY2(w.notifier.texts.empty(), step.typed);
            QCOMPARE(bracket->findChild<QLabel*>("c1")->text(), QString(" OK"));  // 12 mm, the web's thickness
            continue;
        }
        QCOMPARE(w.notifier.texts, std::vector<std::string>{step.warning});
        QVERIFY2(!verdicts().contains("OK"), qPrintable(verdicts()));
        windowtest::SaveScreenshot(bracket, QString("kolbarg-bracket-refused-") + step.typed);
        QCOMPARE(w.Stale(), QString());
    }
}

// KolbarS T-built-up dialog, H typed as -5: " H >= 5 " and the error of the
// section that cannot be evaluated come over a dialog that shows that
// section (no Ax, Ie or verdict of the 200 mm T before) and over the list
// of that case.
void MessagesAfterViewsTest::stiffenerDialogSectionNotBuilt() {
    Tested<kolbars::MainWindow, kolbars::MainWindowOptions> w;
    auto* dialog = OpenedFromMenu(*w.window, "mnustifftb", "stifftb");
    QVERIFY(dialog);
    QVERIFY(!dialog->Label("sta")->text().isEmpty());  // the T of the new case
    w.Forget();
    windowtest::TypeAndLeave(dialog->Box("isth"), "-5", dialog->Box("istb"));
    QVERIFY(w.Said(" H >= 5 "));
    QVERIFY(w.notifier.texts.size() >= 2);  // and the section's error
    QCOMPARE(w.Stale(), QString());
}

// KolbarS: the Flatbar-table dialog opened on a fresh start makes the flat
// bar the stiffener; the check's error comes over the dialog that lists the
// table and shows the flat bar's values, not over an empty dialog.
void MessagesAfterViewsTest::stiffenerTableDialogOnAFreshStart() {
    Tested<kolbars::MainWindow, kolbars::MainWindowOptions> w;
    auto* dialog = OpenedFromMenu(*w.window, "mnustifff", "stifff");
    QVERIFY(dialog);
    QVERIFY(!w.notifier.texts.empty());
    QVERIFY(dialog->Combo()->count() > 0);
    QCOMPARE(w.Stale(), QString());
}

// KolbarS with its own boxes: H typed as -5 into the T-built-up dialog; " H
// >= 5 " and the section's error both stand over the dialog, and the
// keyboard is back in the dialog once they are closed.
void MessagesAfterViewsTest::stiffenerDialogBoxesStandOverTheDialog() {
    common::MessageBoxCloser user;
    QStringList over;
    user.whileUp = [&over] {
        const QWidget* box = QApplication::activeModalWidget();
        over << (box && box->parentWidget() ? box->parentWidget()->objectName() : QString());
    };
    windowtest::ShownMainWindow<kolbars::MainWindow, kolbars::MainWindowOptions> shown(true);  // real boxes
    kolbars::MainWindow& window = *shown.window;
    auto* dialog = OpenedFromMenu(window, "mnustifftb", "stifftb");
    QVERIFY(dialog);
    QVERIFY(user.Settles());
    user.shown.clear();
    over.clear();
    windowtest::FocusAndSelectAll(dialog->Box("isth"));
    QTest::keyClicks(dialog->Box("isth"), "-5");
    QTest::keyClick(dialog->Box("isth"), Qt::Key_Tab);
    QVERIFY(user.Settles());
    QVERIFY2(user.shown.size() >= 2 && user.shown[0] == " H >= 5 ", qPrintable(user.shown.join(" | ")));
    QCOMPARE(over, QStringList(user.shown.size(), "stifftb"));
    QTRY_COMPARE(QApplication::activeWindow(), dialog);
}

// Kolbar1 batch rows: the second row's breadth s = 2500 exceeds L = 2000;
// its warning comes over the panel and sketch of that row, not of the row
// before.
void MessagesAfterViewsTest::plateFieldBatchRowCorrected() {
    const ScratchFile batchFile("plates.orva1i",
                                "Deck\tRow1\t1.0\t355\t210000\t1.15\t2000\t1000\t10\t-30\t-30\t0\t0\t0\t0\r\n"
                                "Deck\tRow2\t1.0\t355\t210000\t1.15\t2000\t2500\t10\t-60\t-60\t0\t0\t0\t0\r\n"
                                "End\r\n");
    const QString& path = batchFile.path;
    QVERIFY(!path.isEmpty());
    Tested<kolbar1::MainWindow, kolbar1::MainWindowOptions> w;
    kolbar1::BatchWindow* batch = w.window->ShowBatchWindow();
    w.files.Answer(path);
    batch->OpenBatchFile();
    w.Forget();
    batch->ChooseRow(1);
    QVERIFY2(!w.notifier.texts.empty(), "no message");
    QCOMPARE(w.window->findChild<QLineEdit*>("iident")->text(), QString("Row2"));
    QCOMPARE(w.Stale(), QString());
}

// KolbarS batch rows: after a good row, a row the file refuses (an unknown
// profile code); its message comes over the main window and the batch window
// saying the row was not checked, with More Results open beside them.
void MessagesAfterViewsTest::stiffenerBatchRowRefused() {
    const auto row = [](const char* name, std::map<int, std::string> set) {
        set[1] = name;
        return kolbars::test::DataLine(set);
    };
    const ScratchFile batchFile("rows.tolmi", common::JoinLines({row("good", {}), row("code", {{16, "XX"}}), "End"}));
    QVERIFY(!batchFile.path.isEmpty());
    Tested<kolbars::MainWindow, kolbars::MainWindowOptions> w;
    kolbars::BatchWindow* batch = w.window->ShowBatchWindow();
    w.files.Answer(batchFile.path);
    batch->OpenBatchFile();
    batch->ChooseRow(0);
    w.window->ShowMoreResults()->Fill();
    w.Forget();
    batch->ChooseRow(1);
    QVERIFY(!w.notifier.texts.empty());
    QCOMPARE(w.Stale(), QString());
}

QTEST_MAIN(MessagesAfterViewsTest)
#include "MessagesAfterViewsTest.moc"
