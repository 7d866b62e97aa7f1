// Rows chosen in the batch window show their own case: the main window
// shows for a row what it shows when only that row was chosen.
#include "tests/common/ui/BatchCellsChecks.h"
#include "tests/common/ui/BatchRowChecks.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "common/core/RecordingSurface.h"
#include "kolbar1/report/PlateDrawing.h"
#include "kolbar1/ui/BatchWindow.h"
#include "tests/common/DrawnPage.h"
#include "kolbar1/ui/MainWindow.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

namespace {

using Window = windowtest::TestedWindow<kolbar1::MainWindow, kolbar1::MainWindowOptions>;

}  // namespace

class BatchWindowRowsTest : public QObject {
    Q_OBJECT
private slots:
    void chosenRowsShowOnlyTheirCase();
    void rowsAskBeforeTheyReplaceTheCase();
    void windowOpenedAgainKeepsItsFileAndRow();
    void keyboardWalksPastARefusedRow();
    void utf8BatchFileKeepsItsNames();
    void refusedRowKeepsWindowPageAndFileOnOneCase();
    void resultCellsAreWhatTheWindowShowsForTheRow();
};

void BatchWindowRowsTest::chosenRowsShowOnlyTheirCase() {
    // Every buckling case, pressure on either face, a breadth above the
    // length, other factors and rows that fail, one after the other.
    const std::string file =
        "% rows that leave something behind\r\n"
        "Deck\tcase2-p\t1\t235\t210000\t1.15\t2000\t800\t12\t0\t0\t-50\t-50\t0\t0.15\r\n"
        "Deck\tcase1\t1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\n"
        "Deck\tcase3\t1\t235\t210000\t1.15\t2000\t800\t8\t0\t0\t0\t0\t-40\t0\r\n"
        "Deck\tfault-t0\t1\t235\t210000\t1.15\t2000\t800\t0\t-100\t-100\t0\t0\t0\t0\r\n"
        "Deck\tcase4\t0.9\t355\t210000\t1.1\t2000\t800\t12\t-100\t-100\t-20\t-20\t10\t0.05\r\n"
        "Deck\tfault-no-lateral\t1\t235\t210000\t1.15\t2000\t800\t12\t-250\t-250\t0\t0\t0\t0.1\r\n"
        "Deck\tcase5\t1\t235\t210000\t1.15\t2000\t800\t8\t-100\t50\t0\t0\t0\t0\r\n"
        "Deck\ts-above-l\t0.8\t315\t200000\t1\t700\t2000\t10\t-60\t-80\t-10\t-30\t20\t-0.05\r\n"
        "Deck\tcase6\t1\t235\t210000\t1.15\t2000\t800\t12\t0\t0\t-50\t0\t0\t0\r\n"
        "Deck\tfault-s0\t1\t235\t210000\t1.15\t2000\t0\t12\t-100\t-100\t0\t0\t0\t0\r\n"
        "Deck\tcase7\t1\t235\t210000\t1.15\t2000\t800\t12\t20\t30\t-40\t-10\t0\t0\r\n"
        "End\r\n";
    windowtest::ExpectBatchRowsShowOnlyTheirCase<Window>(
        "rows.orva1i", file, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11},
        [](Window& w, const QString& path) {
            w.files.Answer(path);
            w.window->ShowBatchWindow()->OpenBatchFile();
        },
        [](Window& w, int row) { w.window->ShowBatchWindow()->ChooseRow(row); });
}

namespace {

// A batch file of two plate fields, for the window's checks.
windowtest::BatchRowProgram TwoFields() {
    return {"kbr1",
            "igm",
            "1.33",
            "iuf",
            "mnuDatabase",
            "fields.orva1i",
            "% two fields\r\n"
            "Deck\tField A\t1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\n"
            "Deck\tField B\t1\t235\t210000\t1.15\t2000\t800\t10\t-80\t-80\t0\t0\t0\t0\r\n"
            "End\r\n",
            "Field A",
            "Field B",
            "pic3"};
}

}  // namespace

void BatchWindowRowsTest::rowsAskBeforeTheyReplaceTheCase() {
    windowtest::ExpectBatchRowsAskFirst<Window>(TwoFields());
}

void BatchWindowRowsTest::windowOpenedAgainKeepsItsFileAndRow() {
    windowtest::ExpectBatchWindowKeepsItsFileAndRow<Window>(TwoFields());
}

// Down onto a row refused for its fyk (beyond its whole-number field) gives
// its message; once it is closed the keys are in the batch window's list
// again, and the next Down reaches the row after the refused one, Up from
// the refused row the row before it.
void BatchWindowRowsTest::keyboardWalksPastARefusedRow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("walk.orva1i");
    QVERIFY(common::SaveFileAtomic(path.toStdString(),
                                   "Deck\tField A\t1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\n"
                                   "Deck\tfyk\t1\t99999\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0\r\n"
                                   "Deck\tField C\t1\t235\t210000\t1.15\t2000\t800\t10\t-80\t-80\t0\t0\t0\t0\r\n"
                                   "End\r\n"));
    common::MessageBoxCloser user;
    Window w([](kolbar1::MainWindowOptions& o) { o.notifier = nullptr; });
    QVERIFY(windowtest::ShowActive(w.window.get()));
    kolbar1::BatchWindow* batch = w.window->ShowBatchWindow();
    w.files.Answer(path);
    batch->OpenBatchFile();
    QVERIFY(user.Settles());
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(batch));
    auto* list = batch->findChild<QComboBox*>("cbodatabase");
    auto* ident = w.window->findChild<QLineEdit*>("iident");
    QCOMPARE(ident->text(), QString("Field A"));
    list->setFocus();
    QApplication::processEvents();
    auto inList = [&] {
        return QApplication::focusWidget() == list || QApplication::focusWidget() == list->lineEdit();
    };
    QVERIFY(inList());

    const qsizetype before = user.shown.size();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), before + 1);
    QVERIFY2(user.shown.last().contains("could not be loaded"), qPrintable(user.shown.last()));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(batch));
    QVERIFY(inList());
    QCOMPARE(ident->text(), QString("Field A"));
    QCOMPARE(list->currentText(), QString("Field A"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), before + 1);
    QCOMPARE(ident->text(), QString("Field C"));
    QCOMPARE(list->currentText(), QString("Field C"));

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), before + 2);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(batch));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Up);
    QVERIFY(user.Settles());
    QCOMPARE(ident->text(), QString("Field A"));
    QVERIFY(inList());
}

void BatchWindowRowsTest::utf8BatchFileKeepsItsNames() {
    windowtest::ExpectUtf8BatchFileKeepsItsNames<Window>(TwoFields());
}

// A row whose t is no number after a row that was taken: the result panel,
// the sketch, the page and Save As stay on the row taken (t = 14.0).
void BatchWindowRowsTest::refusedRowKeepsWindowPageAndFileOnOneCase() {
    windowtest::BatchRowProgram p = TwoFields();
    p.batch =
        "% a refused row\r\n"
        "Deck\tField A\t1\t235\t210000\t1.15\t2000\t800\t14\t-100\t-100\t0\t0\t0\t0\r\n"
        "Deck\tField B\t1\t235\t210000\t1.15\t2000\t800\tabc\t-80\t-80\t0\t0\t0\t0\r\n"
        "End\r\n";
    windowtest::ExpectRefusedRowKeepsTheCaseWhole<Window>(p, "t = abc is not a number", [](Window& w) {
        common::RecordingSurface paper;
        kolbar1::Plate1State st = w.window->State();
        kolbar1::PrintReport(st, paper, {"12.12.2026", 10, 30});
        return drawtest::DrawnPage(paper);
    });
}

// Rows with a breadth above the length and without: the result file's cells
// are what the window shows once the row is chosen (the boxes, and the usage
// factors of the result panel), and stay so at its next check.
void BatchWindowRowsTest::resultCellsAreWhatTheWindowShowsForTheRow() {
    const auto ratio = [](int cell, common::ResultRow kolbar1::ResultPanel::*row) {
        return windowtest::ShownCell{
            cell, [row](QWidget* w) {
                return QString::fromStdString((static_cast<kolbar1::MainWindow*>(w)->State().Results.*row).Ratio);
            }};
    };
    const windowtest::BatchCellsProgram p{
        .batchName = "rows.orva1i",
        .resultName = "rows.orva1o",
        .batch =
            "Deck\tnone\t1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0.05\r\n"
            "Deck\ts\t1\t235\t210000\t1.15\t2000\t2500\t12\t-100\t-100\t0\t0\t0\t0.05\r\n"
            "Deck\ts-odd\t0.8\t315\t200000\t1\t700\t2000.25\t10\t-60\t-80\t-10\t-30\t20\t-0.05\r\n"
            "End\r\n",
        .rows = 3,
        .commentCell = 20,
        .cells = {windowtest::BoxCell(7, "ia"), windowtest::BoxCell(8, "ib"), windowtest::BoxCell(9, "it"),
                  ratio(16, &kolbar1::ResultPanel::Yield), ratio(17, &kolbar1::ResultPanel::Buckling),
                  ratio(18, &kolbar1::ResultPanel::Lateral)},
        .leftBox = "itau",
        .correctionWarning = "l >= s",
    };
    windowtest::ExpectResultCellsAsShown<Window>(p, [](Window& w) { return w.window->ShowBatchWindow(); });
}

QTEST_MAIN(BatchWindowRowsTest)
#include "BatchWindowRowsTest.moc"
