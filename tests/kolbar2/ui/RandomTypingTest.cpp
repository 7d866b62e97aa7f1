// Random typing into every box of the Kolbar2 main window: the window never
// ends, never shows a number that is none, never shows an out-of-bounds usage
// factor in green, and always shows what a fresh window shows for the same
// case.
#include "tests/common/ui/MemorySoak.h"
#include "tests/common/ui/RandomTyping.h"
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "kolbar2/ui/MainWindow.h"

#include <QDir>
#include <QTest>

#include <memory>

namespace {

struct Window {
    common::RecordingNotifier notifier;
    common::MemorySettingsStore settings;
    std::unique_ptr<kolbar2::MainWindow> window;
    Window() {
        kolbar2::MainWindowOptions options;
        options.applicationFolder = QDir::currentPath();
        options.notifier = &notifier;
        options.settings = &settings;
        options.print = [] {};
        options.openManual = [](const QUrl&) { return true; };
        window = std::make_unique<kolbar2::MainWindow>(options);
        window->show();
        window->activateWindow();
        (void)QTest::qWaitForWindowActive(window.get());
    }
    kolbar2::Plate2State& State() { return window->State(); }
    QStringList Results() {
        const auto& s = State();
        return {QString("not run %1 evaluated %2").arg(s.Status.NotRun()).arg(s.Status.Evaluated()),
                QString::fromStdString(s.Status.Reason()), windowtest::RowSnapshot(s.Values.BucklingRow)};
    }
    QString Fault(bool settled, const QString& typed) {
        const QString shown = windowtest::NonNumberShown(window.get(), typed);
        if (!shown.isEmpty()) return "shows " + shown;
        if (windowtest::ShowsNonNumber(
                windowtest::WithoutRefusedTexts(QString::fromStdString(State().Status.Reason()))))
            return "panel shows " + QString::fromStdString(State().Status.Reason());
        return windowtest::RowFault(State().Values.BucklingRow, settled ? State().Input.UF : HUGE_VAL);
    }
};

}  // namespace

class RandomTypingTest : public QObject {
    Q_OBJECT
private slots:
    void randomTypingKeepsTheWindowSound();
    void longSessionReportsItsHeapGrowth();
    void freeTextIsNoFalseAlarm();
};

void RandomTypingTest::randomTypingKeepsTheWindowSound() {
    common::MessageBoxCloser closer;  // a box that would wait for a user is closed, and counted
    Window w;
    windowtest::RandomTypist typist(15002);
    windowtest::TypingRun run;
    run.boxes = [&] { return windowtest::TypingBoxes(w.window.get()); };
    run.notifier = &w.notifier;
    run.fault = [&](bool settled, const QString& typed) { return w.Fault(settled, typed); };
    run.results = [&] { return w.Results(); };
    run.freshResults = [&] {
        Window fresh;
        fresh.State().Input = w.State().Input;
        fresh.window->InputToForm();
        fresh.window->Recalculate();
        return fresh.Results();
    };
    run.sequences = windowtest::TypingSequences(400);
    const QString failure = windowtest::TypeAndJudge(typist, run, 2000, closer);
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

// "NaN" and "Inf" are words a user may give a project or a case: the check
// that a box shows a number that is none leaves the project and
// identification boxes out, and still finds such a text in a number box.
void RandomTypingTest::freeTextIsNoFalseAlarm() {
    Window w;
    auto* project = w.window->findChild<QLineEdit*>("iproj");
    auto* ident = w.window->findChild<QLineEdit*>("iident");
    auto* t = w.window->findChild<QLineEdit*>("it");
    windowtest::TypeAndLeave(project, "NaN", ident);
    windowtest::TypeAndLeave(ident, "Inf deck", t);
    windowtest::TypeAndLeave(t, "12", project);
    QCOMPARE(w.State().Input.Project, std::string("NaN"));
    QCOMPARE(w.Fault(true, "12"), QString());
    t->setText("inf");
    QCOMPARE(windowtest::NonNumberShown(w.window.get()), QString("it: inf"));
}

// MERVANE_MEMORY_SOAK=M: M minutes of typing and the window's commands on
// one window, and the heap it keeps growing by (see MemorySoak.h).
void RandomTypingTest::longSessionReportsItsHeapGrowth() {
    const double minutes = windowtest::MemorySoakMinutes();
    if (minutes <= 0) QSKIP("MERVANE_MEMORY_SOAK=<minutes> runs the long session");
    Window w;
    const windowtest::SoakReport report =
        windowtest::RunMemorySoak(w.window.get(), w.notifier, minutes, {"mnunew"}, 15010);
    windowtest::PrintSoakReport("Kolbar2", report);
    QVERIFY2(report.startMessages.isEmpty(), qPrintable(report.startMessages));
}

QTEST_MAIN(RandomTypingTest)
#include "RandomTypingTest.moc"
