// Random typing into every box of the girder main window and of its built-up
// profile dialogs: the program never ends, never shows a number that is
// none, never shows an out-of-bounds usage factor in green, and always shows
// what a fresh window shows for the same case.
#include "tests/common/ui/MemorySoak.h"
#include "tests/common/ui/RandomTyping.h"
#include "kolbarg/ui/MainWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"

#include <QAction>
#include <QTest>

namespace {

using Window = windowtest::ShownMainWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions>;

windowtest::TypingRun RunOn(Window& w, QWidget* typedInto) {
    return windowtest::ListWindowRun<Window>(
        w, typedInto, [&w] { return w.window->State().Input.UF; },
        [](Window& fresh, Window& from) {
            fresh.window->State().Input = from.window->State().Input;
            fresh.window->InputToForm();
            fresh.window->ShowCheckOptions();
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
    windowtest::RandomTypist typist(15003);
    windowtest::TypingRun run = RunOn(w, w.window.get());
    run.sequences = windowtest::TypingSequences(400);
    const QString failure = windowtest::TypeAndJudge(typist, run, 2000, closer);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

void RandomTypingTest::randomTypingKeepsTheProfileDialogsSound() {
    common::MessageBoxCloser closer;
    Window w;
    windowtest::RandomTypist typist(15004);
    const struct {
        const char* item;
        bool girder;
        int kind;
    } dialogs[] = {{"mnugirderlb", true, kolbarg::kBuiltUpL},       {"mnugirdertb", true, kolbarg::kBuiltUpT},
                   {"mnugirderfb", true, kolbarg::kBuiltUpFlatBar}, {"mnugirderrhs", true, kolbarg::kRhs},
                   {"mnugirderusp", true, kolbarg::kTrapezoid},     {"mnustiffenerlb", false, kolbarg::kBuiltUpL},
                   {"mnustiffenertb", false, kolbarg::kBuiltUpT},   {"mnustiffenerfb", false, kolbarg::kBuiltUpFlatBar},
                   {"mnustiffenerrhs", false, kolbarg::kRhs},       {"mnustiffenerusp", false, kolbarg::kTrapezoid},
                   {"mnustiffenerib", false, kolbarg::kBuiltUpI}};
    for (const auto& d : dialogs) {
        w.window->findChild<QAction*>(d.item)->trigger();
        QWidget* dialog = w.window->Dialogs().Open(d.girder, d.kind);
        QVERIFY2(dialog && QTest::qWaitForWindowActive(dialog), d.item);
        windowtest::TypingRun run = RunOn(w, dialog);
        run.sequences = windowtest::TypingSequences(40);
        run.compareEvery = 10;
        const QString failure = windowtest::TypeAndJudge(typist, run, 200, closer);
        QVERIFY2(failure.isEmpty(), qPrintable(QString(d.item) + ": " + failure));
        dialog->close();
        QApplication::processEvents();
    }
}

// MERVANE_MEMORY_SOAK=M: M minutes of typing and the window's commands on
// one window, and the heap it keeps growing by (see MemorySoak.h).
void RandomTypingTest::longSessionReportsItsHeapGrowth() {
    const double minutes = windowtest::MemorySoakMinutes();
    if (minutes <= 0) QSKIP("MERVANE_MEMORY_SOAK=<minutes> runs the long session");
    Window w;
    const windowtest::SoakReport report =
        windowtest::RunMemorySoak(w.window.get(), w.notifier, minutes,
                                  {"mnunew", "optbuckling", "optyield", "Option1", "z_chbox", "shear_chbox", "chart1",
                                   "CmdResult", "mnugirderl", "mnugirderhp", "mnustiffenerl", "mnustiffenerhp"},
                                  15008);
    windowtest::PrintSoakReport("KolbarG", report);
    QVERIFY2(report.startMessages.isEmpty(), qPrintable(report.startMessages));
}

QTEST_MAIN(RandomTypingTest)
#include "RandomTypingTest.moc"
