#pragma once
// A long random session on a main window, for the heap it keeps: random
// typing into its boxes with, now and then, one of the window's own commands
// (New, a result view, a profile kind). The heap in use is sampled through
// the session; what it grows by over the second half, once the window's
// caches have filled, is reported per minute. Opt-in: MERVANE_MEMORY_SOAK=M
// runs M minutes; without it the session is skipped, so the default tests
// take no time over it.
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

inline double HeapInUseMb() { return static_cast<double>(mallinfo2().uordblks) / (1024.0 * 1024.0); }

struct SoakReport {
    double startMb = 0, halfMb = 0, endMb = 0;
    double minutes = 0;
    int sequences = 0;
    // Growth of the heap over the second half, MB a minute.
    double GrowthPerMinute() const { return minutes > 0 ? (endMb - halfMb) / (minutes / 2) : 0; }
    QString Text() const {
        return QString(
                   "%1 sequences in %2 min: heap %3 MB at start, %4 MB halfway, %5 MB at the end; "
                   "%6 MB a minute over the second half")
            .arg(sequences)
            .arg(minutes, 0, 'f', 1)
            .arg(startMb, 0, 'f', 2)
            .arg(halfMb, 0, 'f', 2)
            .arg(endMb, 0, 'f', 2)
            .arg(GrowthPerMinute(), 0, 'f', 3);
    }
};

// Types into `window`'s boxes for `minutes`; every tenth sequence triggers one
// of `actions` (object names of the window's QActions or buttons) instead.
// The messages `notifier` records for the window are let go as they come: a
// user reads a box and closes it.
inline SoakReport RunMemorySoak(QWidget* window, common::RecordingNotifier& notifier, double minutes,
                                const QStringList& actions, unsigned seed) {
    common::MessageBoxCloser closer;  // a box that would wait for a user is closed
    RandomTypist typist(seed);
    std::mt19937 rng(seed);
    SoakReport report;
    report.minutes = minutes;
    QApplication::processEvents();
    report.startMb = HeapInUseMb();
    QElapsedTimer clock;
    clock.start();
    const qint64 end = static_cast<qint64>(minutes * 60000);
    bool halfTaken = false;
    while (clock.elapsed() < end) {
        if (!halfTaken && clock.elapsed() >= end / 2) {
            QApplication::processEvents();
            report.halfMb = HeapInUseMb();
            halfTaken = true;
        }
        ++report.sequences;
        notifier.texts.clear();
        if (!actions.isEmpty() && report.sequences % 10 == 0) {
            const QString name = actions[std::uniform_int_distribution<qsizetype>(0, actions.size() - 1)(rng)];
            if (auto* action = window->findChild<QAction*>(name)) action->trigger();
            else if (auto* button = window->findChild<QAbstractButton*>(name)) button->click();
            QApplication::processEvents();
            continue;
        }
        const QList<QLineEdit*> boxes = TypingBoxes(window);
        if (boxes.isEmpty()) break;
        typist.TypeInto(typist.Choose(boxes));
    }
    QApplication::processEvents();
    report.endMb = HeapInUseMb();
    return report;
}

// Prints the report on the standard output, past the test's limit on its
// own messages (a long session's line edits warn thousands of times).
inline void PrintSoakReport(const char* program, const SoakReport& report) {
    std::printf("%s: %s\n", program, qPrintable(report.Text()));
    std::fflush(stdout);
}

}  // namespace windowtest
