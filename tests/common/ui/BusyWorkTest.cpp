// The progress dialog of a run over a batch file's rows: it stays away from
// a run shorter than a moment, counts the rows of a longer one, stops the
// run when the user cancels, and cannot stop it once the rows are through
// (the file is then written whole).
#include "common/ui/BusyWork.h"

#include <QApplication>
#include <QCursor>
#include <QLabel>
#include <QProgressDialog>
#include <QPushButton>
#include <QWidget>
#include <QtTest>

class BusyWorkTest : public QObject {
    Q_OBJECT
private slots:
    void aShortRunShowsNoDialog() {
        QWidget window;
        window.show();
        common::RowProgressDialog progress(&window, "Save Result to File", "Checking");
        for (int row = 0; row <= 3; ++row) QVERIFY(progress.Rows(row, 3));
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

    void theLastRowTakesCancelAway() {
        QWidget window;
        window.show();
        common::RowProgressDialog progress(&window, "Save Result to File", "Checking", 0);
        QVERIFY(progress.Rows(1, 2));
        QVERIFY(progress.Rows(2, 2));
        QVERIFY(progress.Shown());
        QVERIFY(!progress.Shown()->findChild<QPushButton*>());
    }
};

QTEST_MAIN(BusyWorkTest)
#include "BusyWorkTest.moc"
