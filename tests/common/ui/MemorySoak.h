#pragma once
// A long random session on a main window, for the heap it keeps: random
// typing into its boxes with, now and then, one of the window's own commands
// (New, a result view, a profile kind), into the main window's boxes and
// those of the dialogs the commands opened. A box is typed into as a user
// would: in the active window, which the click on the box makes its own.
// The heap in use is sampled ten times through the session; the samples and
// what the heap grows by over the second half, once the window's caches have
// filled, are reported per minute. Opt-in: MERVANE_MEMORY_SOAK=M runs M
// minutes; without it the session is skipped, so the default tests take no
// time over it.
#include "tests/common/ui/RandomTyping.h"

#include <malloc.h>

#include <QAbstractButton>
#include <QAction>
#include <QElapsedTimer>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <random>

namespace windowtest {

// The minutes MERVANE_MEMORY_SOAK asks for; 0 when it is not set.
inline double MemorySoakMinutes() {
    const char* minutes = std::getenv("MERVANE_MEMORY_SOAK");
    return minutes ? std::max(0.0, std::atof(minutes)) : 0.0;
}

// Qt Test ends a test function that runs over five minutes as a fatal error;
// a longer session asks for its own minutes and two more, before the test
// runner reads the limit.
inline const bool kSoakTimeLimitSet = [] {
    const double minutes = MemorySoakMinutes();
    if (minutes > 0 && !qEnvironmentVariableIsSet("QTEST_FUNCTION_TIMEOUT"))
        qputenv("QTEST_FUNCTION_TIMEOUT", QByteArray::number(static_cast<qint64>((minutes + 2) * 60000)));
    return true;
}();

// The heap in use: the allocator's arenas and the large blocks it maps on
// their own. Both count: the allocator moves its limit for mapping a block
// on its own as blocks are freed, so a picture's pixels may come from either.
inline double HeapInUseMb() {
    const struct mallinfo2 info = mallinfo2();
    return static_cast<double>(info.uordblks + info.hblkhd) / (1024.0 * 1024.0);
}

struct SoakReport {
    double startMb = 0, halfMb = 0, endMb = 0;
    double minutes = 0;
    int sequences = 0;
    QStringList samples;  // "minute: MB" at each tenth of the session
    // What the window said as it started (a table it could not read): the
    // session would then measure a window that checks nothing.
    QString startMessages;
    // Growth of the heap over the second half, MB a minute.
    double GrowthPerMinute() const { return minutes > 0 ? (endMb - halfMb) / (minutes / 2) : 0; }
    QString Text() const {
        return QString(
                   "%1 sequences in %2 min: heap %3 MB at start, %4 MB halfway, %5 MB at the end; "
                   "%6 MB a minute over the second half\n  heap through the session (min: MB): %7")
            .arg(sequences)
            .arg(minutes, 0, 'f', 1)
            .arg(startMb, 0, 'f', 2)
            .arg(halfMb, 0, 'f', 2)
            .arg(endMb, 0, 'f', 2)
            .arg(GrowthPerMinute(), 0, 'f', 3)
            .arg(samples.join(", "));
    }
};

// Types into `window`'s boxes for `minutes`; every tenth sequence triggers one
// of `actions` (object names of the window's QActions or buttons) instead.
// The messages and questions `notifier` records for the window are let go as they come: a
// user reads a box and closes it.
inline SoakReport RunMemorySoak(QWidget* window, common::RecordingNotifier& notifier, double minutes,
                                const QStringList& actions, unsigned seed) {
    common::MessageBoxCloser closer;  // a box that would wait for a user is closed
    RandomTypist typist(seed);
    std::mt19937 rng(seed);
    SoakReport report;
    report.minutes = minutes;
    QApplication::processEvents();
    if (!notifier.texts.empty()) {
        for (const auto& text : notifier.texts) report.startMessages += QString::fromStdString(text) + "\n";
        report.startMessages =
            "the window started with a message (run the session where its tables are, "
            "as ctest does):\n" +
            report.startMessages;
        return report;
    }
    report.startMb = HeapInUseMb();
    QElapsedTimer clock;
    clock.start();
    const qint64 end = static_cast<qint64>(minutes * 60000);
    int tenthsTaken = 0;
    while (clock.elapsed() < end) {
        if (clock.elapsed() >= end * (tenthsTaken + 1) / 10) {
            QApplication::processEvents();
            const double heap = HeapInUseMb();
            if (++tenthsTaken == 5) report.halfMb = heap;
            report.samples << QString("%1: %2").arg(clock.elapsed() / 60000.0, 0, 'f', 1).arg(heap, 0, 'f', 2);
        }
        ++report.sequences;
        notifier.texts.clear();
        notifier.questions.clear();
        if (!actions.isEmpty() && report.sequences % 10 == 0) {
            const QString name = actions[std::uniform_int_distribution<qsizetype>(0, actions.size() - 1)(rng)];
            if (auto* action = window->findChild<QAction*>(name)) action->trigger();
            else if (auto* button = window->findChild<QAbstractButton*>(name)) button->click();
            QApplication::processEvents();
            continue;
        }
        const QList<QLineEdit*> boxes = TypingBoxes(window);  // the open dialogs' boxes too
        if (boxes.isEmpty()) break;
        QLineEdit* box = typist.Choose(boxes);
        if (QApplication::activeWindow() != box->window()) {
            box->window()->activateWindow();
            QApplication::processEvents();
        }
        typist.TypeInto(box);
    }
    QApplication::processEvents();
    report.endMb = HeapInUseMb();
    return report;
}

// Prints the report on the standard output, past the test's limit on its
// own messages (a long session's line edits warn thousands of times).
inline void PrintSoakReport(const char* program, const SoakReport& report) {
    if (!report.startMessages.isEmpty()) return;  // no session ran
    std::printf("%s: %s\n", program, qPrintable(report.Text()));
    std::fflush(stdout);
}

}  // namespace windowtest
