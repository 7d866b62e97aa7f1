// Random typing into every box of the Kolbar1 main window: the window never
// ends, never shows a number that is none, never shows an out-of-bounds usage
// factor in green, and always shows what a fresh window shows for the same
// case.
#include "tests/common/ui/MemorySoak.h"
#include "tests/common/ui/RandomTyping.h"
#include "kolbar1/ui/MainWindow.h"

#include <QTest>

namespace {

using Window = windowtest::ShownMainWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions>;

// Every text the result panel writes, with the colours of its rows.
QStringList PanelTexts(const kolbar1::Plate1State& st) {
    const kolbar1::ResultPanel& p = st.Results;
    const common::Evaluation& status = st.Status;
    QStringList texts = {QString("written %1 evaluated %2").arg(p.Written).arg(status.Evaluated()),
                         QString::fromStdString(status.NotEvaluated() ? status.Message() : std::string()),
                         windowtest::RowSnapshot(p.Yield),
                         QString("check box %1 buckling row %2 lateral %3")
                             .arg(p.CheckBoxShown)
                             .arg(p.BucklingRowShown)
                             .arg(p.LateralShown),
                         windowtest::RowSnapshot(p.Buckling),
                         QString::fromStdString(p.SigjText),
                         windowtest::RowSnapshot(p.Lateral)};
    for (const auto& run : p.NotNecessaryLine) texts << QString::fromStdString(run.Text);
    return texts;
}

QString Fault(Window& w, bool settled, const QString& typed) {
    const QString shown = windowtest::NonNumberShown(w.window.get(), typed);
    if (!shown.isEmpty()) return "shows " + shown;
    const auto& state = w.window->State();
    for (const QString& text : PanelTexts(state))
        if (windowtest::ShowsNonNumber(windowtest::WithoutRefusedTexts(text))) return "panel shows " + text;
    for (const auto* row : {&state.Results.Yield, &state.Results.Buckling, &state.Results.Lateral}) {
        const QString fault = windowtest::RowFault(*row, settled ? state.Input.UF : HUGE_VAL);
        if (!fault.isEmpty()) return fault;
    }
    return {};
}

}  // namespace

class RandomTypingTest : public QObject {
    Q_OBJECT
private slots:
    void randomTypingKeepsTheWindowSound();
    void longSessionReportsItsHeapGrowth();
};

void RandomTypingTest::randomTypingKeepsTheWindowSound() {
    common::MessageBoxCloser closer;  // a box that would wait for a user is closed, and counted
    Window w;
    windowtest::RandomTypist typist(15001);
    windowtest::TypingRun run;
    run.boxes = [&] { return windowtest::TypingBoxes(w.window.get()); };
    run.notifier = &w.notifier;
    run.fault = [&](bool settled, const QString& typed) { return Fault(w, settled, typed); };
    run.results = [&] { return PanelTexts(w.window->State()); };
    run.freshResults = [&] {
        Window fresh;
        fresh.window->State().Input = w.window->State().Input;
        fresh.window->Recalculate();
        fresh.window->InputToForm();
        return PanelTexts(fresh.window->State());
    };
    run.sequences = windowtest::TypingSequences(400);
    const QString failure = windowtest::TypeAndJudge(typist, run, 2000, closer);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// MERVANE_MEMORY_SOAK=M: M minutes of typing and the window's commands on
// one window, and the heap it keeps growing by (see MemorySoak.h).
void RandomTypingTest::longSessionReportsItsHeapGrowth() {
    const double minutes = windowtest::MemorySoakMinutes();
    if (minutes <= 0) QSKIP("MERVANE_MEMORY_SOAK=<minutes> runs the long session");
    Window w;
    const windowtest::SoakReport report =
        windowtest::RunMemorySoak(w.window.get(), w.notifier, minutes, {"mnunew"}, 15009);
    windowtest::PrintSoakReport("Kolbar1", report);
    QVERIFY2(report.startMessages.isEmpty(), qPrintable(report.startMessages));
}

QTEST_MAIN(RandomTypingTest)
#include "RandomTypingTest.moc"
