// The progress dialog of a run over a batch file's rows: it stays away from
// a run shorter than a moment, counts the rows of a longer one, stops the
// run when the user cancels, and names the file the run then writes, which
// Cancel stops too.
#include "common/ui/BusyWork.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <QtTest>

#include <atomic>
#include <chrono>
#include <thread>

class BusyWorkTest : public QObject {
    Q_OBJECT
private slots:
    void aShortRunShowsNoDialog() {
        QWidget window;
        window.show();
        common::RowProgressDialog progress(&window, "Save Result to File", "Checking");
        for (int row = 0; row <= 3; ++row) QVERIFY(progress.Rows(row, 3));
        bool written = false;
        progress.Writing("rows.fenko", [&](const std::atomic<bool>& stop) { written = !stop; });
        QVERIFY(written);
        QVERIFY(!progress.Shown());
        QVERIFY(QApplication::overrideCursor());
    }

    void aLongRunCountsItsRowsAndStopsOnCancel() {
        QWidget window;
        window.show();
        {
            common::RowProgressDialog progress(&window, "Open Database File", "Reading", 0);
            QVERIFY(progress.Rows(1, 9999));
            QTest::qWait(60);  // the count is brought up to date now and then
            QVERIFY(progress.Rows(1200, 9999));
            QProgressDialog* shown = progress.Shown();
            QVERIFY(shown);
            QVERIFY(shown->isModal());
            QCOMPARE(shown->findChild<QLabel*>()->text(), QString("Reading row 1200 of 9999"));
            QCOMPARE(shown->windowTitle(), QString("Open Database File"));
            auto* cancel = shown->findChild<QPushButton*>();
            QVERIFY(cancel);
            cancel->click();
            QVERIFY(!progress.Rows(1201, 9999));
            QVERIFY_THROWS_EXCEPTION(common::RowRunCancelled, common::RowsDone(&progress, 1202, 9999));
        }
        QVERIFY(!QApplication::overrideCursor());
        QVERIFY(!window.findChild<QProgressDialog*>());
    }

    // The file written after the rows: on a thread of its own while the
    // window still handles its events, the dialog naming the file; Cancel
    // sets the flag the write stops at.
    void aLongWriteShowsItselfAndStopsOnCancel() {
        QWidget window;
        window.show();
        common::RowProgressDialog progress(&window, "Save Result to File", "Checking", 0);
        QVERIFY(progress.Rows(2, 2));
        QString label;
        QTimer look;
        QObject::connect(&look, &QTimer::timeout, [&] {
            if (QProgressDialog* shown = progress.Shown()) {
                label = shown->findChild<QLabel*>()->text();
                if (auto* cancel = shown->findChild<QPushButton*>()) cancel->click();
            }
        });
        look.start(10);
        std::thread::id writer;
        bool stopSeen = false;
        progress.Writing("rows.fenko", [&](const std::atomic<bool>& stop) {
            writer = std::this_thread::get_id();
            QElapsedTimer waited;
            waited.start();
            while (!stop && waited.elapsed() < 10000) std::this_thread::sleep_for(std::chrono::milliseconds(5));
            stopSeen = stop;
        });
        QVERIFY(writer != std::this_thread::get_id());
        QVERIFY(stopSeen);
        QCOMPARE(label, QString("Writing rows.fenko"));
    }
};

QTEST_MAIN(BusyWorkTest)
#include "BusyWorkTest.moc"
