// Random typing into every box of the stiffener main window and of its
// built-up profile dialogs: the program never ends, never shows a number
// that is none, never shows an out-of-bounds usage factor in green, and
// always shows what a fresh window shows for the same case.
#include "tests/common/ui/MemorySoak.h"
#include "tests/common/ui/RandomTyping.h"
#include "kolbars/ui/MainWindow.h"

#include <QAction>
#include <QDialog>
#include <QTest>

namespace {

using Window = windowtest::ShownMainWindow<kolbars::MainWindow, kolbars::MainWindowOptions>;

windowtest::TypingRun RunOn(Window& w, QWidget* typedInto) {
    return windowtest::ListWindowRun<Window>(
        w, typedInto, [&w] { return double(w.window->State().Input.UF); },
        [](Window& fresh, Window& from) {
            fresh.window->State().Input = from.window->State().Input;
            fresh.window->State().CurrentStiffener = from.window->State().CurrentStiffener;
            fresh.window->InputToForm();
            fresh.window->Recalculate();
        });
}

}  // namespace

class RandomTypingTest : public QObject {
    Q_OBJECT
private slots:
    void randomTypingKeepsTheMainWindowSound();
    void randomTypingKeepsTheProfileDialogsSound();
    void longSessionReportsItsHeapGrowth();
};

void RandomTypingTest::randomTypingKeepsTheMainWindowSound() {
    common::MessageBoxCloser closer;  // a box that would wait for a user is closed, and counted
    Window w;
    windowtest::RandomTypist typist(15005);
    windowtest::TypingRun run = RunOn(w, w.window.get());
    run.sequences = windowtest::TypingSequences(400);
    const QString failure = windowtest::TypeAndJudge(typist, run, 2000, closer);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void RandomTypingTest::randomTypingKeepsTheProfileDialogsSound() {
    common::MessageBoxCloser closer;
    Window w;
    QVERIFY(w.window->ProfileDialogsAvailable());
    windowtest::RandomTypist typist(15006);
    for (const char* item : {"mnustifflb", "mnustifftb", "mnustifffb", "mnustiffrhs", "mnustiffusp", "mnustiffib"}) {
        w.window->findChild<QAction*>(item)->trigger();
        QDialog* dialog = nullptr;
        QTRY_VERIFY2((dialog = [&]() -> QDialog* {
                         for (QDialog* d : w.window->findChildren<QDialog*>())
                             if (d->isVisible() && !windowtest::TypingBoxes(d).isEmpty()) return d;
                         return nullptr;
                     }()),
                     item);
        QVERIFY2(QTest::qWaitForWindowActive(dialog), item);
        windowtest::TypingRun run = RunOn(w, dialog);
        run.sequences = windowtest::TypingSequences(60);
        run.compareEvery = 10;
        const QString failure = windowtest::TypeAndJudge(typist, run, 300, closer);
        QVERIFY2(failure.isEmpty(), qPrintable(QString(item) + ": " + failure));
        dialog->close();
        QApplication::processEvents();
    }
}

// MERVANE_MEMORY_SOAK=M: M minutes of typing, New and the result views on
// one window, and the heap it keeps growing by (see MemorySoak.h).
void RandomTypingTest::longSessionReportsItsHeapGrowth() {
    const double minutes = windowtest::MemorySoakMinutes();
    if (minutes <= 0) QSKIP("MERVANE_MEMORY_SOAK=<minutes> runs the long session");
    Window w;
    const windowtest::SoakReport report = windowtest::RunMemorySoak(
        w.window.get(), w.notifier, minutes,
        {"mnunew", "optbuckling", "optyield", "Option1", "z_chbox", "shear_chbox", "chart1", "CmdResult", "mnustiffl",
         "mnustifft", "mnustifff", "mnustiffhp", "mnustifflb", "mnustiffrhs"},
        15007);
    windowtest::PrintSoakReport("KolbarS", report);
    QVERIFY2(report.startMessages.isEmpty(), qPrintable(report.startMessages));
}

QTEST_MAIN(RandomTypingTest)
#include "RandomTypingTest.moc"
