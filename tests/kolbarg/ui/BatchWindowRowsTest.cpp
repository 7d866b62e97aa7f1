// Rows chosen in the batch window show their own case: the main window
// shows for a row what it shows when only that row was chosen.
#include "tests/common/ui/BatchCellsChecks.h"
#include "tests/common/ui/BatchRowChecks.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "common/core/RecordingSurface.h"
#include "kolbarg/report/GirderReport.h"
#include "kolbarg/ui/BatchWindow.h"
#include "kolbarg/ui/dialogs/BracketWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialogs.h"
#include "tests/common/DrawnPage.h"
#include "kolbarg/ui/MainWindow.h"
#include "tests/kolbarg/files/BatchLines.h"

#include <QAction>
#include <QComboBox>
#include <QLineEdit>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>
#include <QTreeWidget>

#include <map>

namespace {

using Window = windowtest::TestedWindow<kolbarg::MainWindow, kolbarg::MainWindowOptions>;

kolbarg::BatchWindow* Batch(Window& w) {
    w.window->findChild<QAction*>("mnudatabase")->trigger();
    return w.window->findChild<kolbarg::BatchWindow*>();
}

}  // namespace

class BatchWindowRowsTest : public QObject {
    Q_OBJECT
private slots:
    void chosenRowsShowOnlyTheirCase();
    void rowsAskBeforeTheyReplaceTheCase();
    void windowOpenedAgainKeepsItsFileAndRow();
    void utf8BatchFileKeepsItsNames();
    void batchWindowSaysWhatItDid();
    void savingResultsKeepsTheChosenRow();
    void keyboardWalksPastARefusedRow();
    void refusedRowKeepsWindowPageAndFileOnOneCase();
    void resultCellsAreWhatTheWindowShowsForTheRow();
};

void BatchWindowRowsTest::chosenRowsShowOnlyTheirCase() {
    // Every row with a rolled L of the shipped table, but the refused one.
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    const std::string file =
        "% rows that leave something behind\r\n" +
        line({{1, "own-10-20"}, {11, "1"}, {12, "5000"}, {13, "20"}, {14, "10"}, {30, "-90"}}) +
        line({{1, "recommended"}}) + line({{1, "sniped-zstar"}, {10, "1"}, {8, "1"}, {21, "BF"}, {22, "300x11"}}) +
        line({{1, "wsd-tg-no-class4"}, {2, "1"}, {3, "0.7"}, {7, "1"}, {20, "1"}, {19, "900x200x10x20"}}) +
        line({{1, "eq716"}, {32, "-300"}}) + line({{1, "own-km1-0"}, {11, "1"}, {12, "6000"}, {13, "24"}, {14, "0"}}) +
        line({{1, "rhs-shear"}, {18, "RHS"}, {19, "1185x219x8"}, {16, "1"}, {34, "0.3"}}) +
        line({{1, "refused-code"}, {18, "XX"}}) + "End\r\n";
    windowtest::ExpectBatchRowsShowOnlyTheirCase<Window>(
        "rows.fenki", file, {1, 2, 3, 4, 5, 6, 7},
        [](Window& w, const QString& path) {
            w.files.Answer(path);
            Batch(w)->OpenBatch();
        },
        [](Window& w, int row) { Batch(w)->ChooseRow(row); });

    // A refused row is not taken: the case in force stays whole in the main
    // window and in the bracket guideline left open, and the message says
    // why.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("rows.fenki");
    QVERIFY(common::SaveFileAtomic(path.toStdString(), file));
    Window w;
    (void)windowtest::ShowActive(w.window.get());
    w.files.Answer(path);
    Batch(w)->OpenBatch();
    Batch(w)->ChooseRow(2);
    QTreeWidget* list = w.window->findChild<QTreeWidget*>("ListView1");
    QVERIFY(list->topLevelItemCount() > 3);  // the recommended row's results
    w.window->findChild<QPushButton*>("bracket_pic")->click();
    QWidget* bracket = w.window->Dialogs().Bracket();
    QVERIFY(bracket);
    QApplication::processEvents();
    const QStringList shown = windowtest::WindowSnapshot(w.window.get());
    const QStringList guideline = windowtest::WindowSnapshot(bracket);
    QVERIFY2(guideline.filter("/c1 \" OK\"").size() == 1, qPrintable(guideline.join('\n')));
    w.notifier.texts.clear();
    Batch(w)->ChooseRow(8);
    QApplication::processEvents();
    QVERIFY2(
        w.notifier.texts.size() == 1 && w.notifier.texts[0].find("unknown girder profile code") != std::string::npos,
        w.notifier.texts.empty() ? "no message" : w.notifier.texts[0].c_str());
    QCOMPARE(windowtest::SnapshotDifference(shown, windowtest::WindowSnapshot(w.window.get()), "row 8"),
             QString("row 8"));
    QCOMPARE(windowtest::SnapshotDifference(guideline, windowtest::WindowSnapshot(bracket), "guideline"),
             QString("guideline"));
}

namespace {

// A batch file of two girders, for the window's checks.
windowtest::BatchRowProgram TwoGirders() {
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    return {"kbrg",
            "igm",
            "1.33",
            "iufa",
            "mnudatabase",
            "girders.fenki",
            "% two girders\r\n" + line({{1, "Deck A"}}) + line({{1, "Deck B"}, {32, "-60"}}) + "End\r\n",
            "Deck A",
            "Deck B"};
}

}  // namespace

void BatchWindowRowsTest::rowsAskBeforeTheyReplaceTheCase() {
    windowtest::ExpectBatchRowsAskFirst<Window>(TwoGirders());
}

void BatchWindowRowsTest::windowOpenedAgainKeepsItsFileAndRow() {
    windowtest::ExpectBatchWindowKeepsItsFileAndRow<Window>(TwoGirders());
}

void BatchWindowRowsTest::utf8BatchFileKeepsItsNames() {
    windowtest::ExpectUtf8BatchFileKeepsItsNames<Window>(TwoGirders());
}

// Save Result to File without a batch file says so and writes nothing; a
// run writes why a row fails in its Comment cell without a box per row;
// "Output file:" names only a file written for the batch shown. The row of
// psd 1000 has no plate flange: kp = 1 - 0.75 (1000 / 355 - 2 (20 / 600)^2)
// is below 0, so sigma_yR = 0 (Eq 7.16 cannot be worked).
void BatchWindowRowsTest::batchWindowSaysWhatItDid() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    const QString failing = dir.filePath("failing.fenki"), other = dir.filePath("other.fenki");
    QVERIFY(common::SaveFileAtomic(failing.toStdString(), "% a failing row\r\n" + line({{1, "good"}}) +
                                                              line({{1, "no-flange"}, {34, "1000"}}) + "End\r\n"));
    QVERIFY(common::SaveFileAtomic(other.toStdString(), line({{1, "other"}}) + "End\r\n"));
    Window w;  // its tables are read in the programs' folder
    (void)windowtest::ShowActive(w.window.get());
    kolbarg::BatchWindow* batch = Batch(w);
    auto* output = batch->findChild<QLabel*>("outputfile");
    QVERIFY(output);
    // Whatever a save without a batch file might write beside the current
    // folder lands in this test's own folder, which goes with it: a failure
    // here leaves nothing behind for the next run.
    struct BackTo {
        QString folder;
        ~BackTo() { QDir::setCurrent(folder); }
    } back{QDir::currentPath()};
    QVERIFY(QDir::setCurrent(dir.path()));

    batch->findChild<QAction*>("mnufilesave")->trigger();
    QCOMPARE(windowtest::TakeWarnings(w.notifier), std::vector<std::string>{"Open a database file first"});
    QCOMPARE(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
             QStringList({"failing.fenki", "other.fenki"}));
    QVERIFY(output->text().isEmpty());

    w.files.Answer(failing);
    batch->OpenBatch();
    (void)windowtest::TakeWarnings(w.notifier);
    batch->findChild<QAction*>("mnufilesave")->trigger();
    QCOMPARE(windowtest::TakeWarnings(w.notifier), std::vector<std::string>{});
    QCOMPARE(output->text(), dir.filePath("failing.fenko"));
    QFile result(dir.filePath("failing.fenko"));
    QVERIFY(result.open(QIODevice::ReadOnly));
    const QList<QByteArray> lines = result.readAll().split('\n');
    QCOMPARE(lines.size(), 5);  // header, comment, two rows, nothing after the last CR LF
    QCOMPARE(lines[1], QByteArray("% a failing row\r"));
    const QList<QByteArray> cells = lines[3].trimmed().split('\t');
    QCOMPARE(cells[1], QByteArray("no-flange"));
    QVERIFY2(cells[66].contains("effective width"), cells[66].constData());

    w.files.Answer(other);
    batch->OpenBatch();
    QVERIFY(output->text().isEmpty());
}

// The results run goes through every row; the window still shows the row
// the list names, never the last row of the file.
void BatchWindowRowsTest::savingResultsKeepsTheChosenRow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("three.fenki");
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    const std::string file = "% three girders\r\n" + line({{1, "first"}}) +
                             line({{1, "second"}, {11, "1"}, {12, "5000"}, {13, "20"}, {14, "10"}, {30, "-90"}}) +
                             line({{1, "third"}, {10, "1"}, {21, "BF"}, {22, "300x11"}, {32, "-60"}}) + "End\r\n";
    QVERIFY(common::SaveFileAtomic(path.toStdString(), file));
    windowtest::ExpectSavingShowsTheChosenRow<Window>(
        {2, 0},
        [&](Window& w) {
            w.files.Answer(path);
            Batch(w)->OpenBatch();
        },
        [&](Window& w) {
            Batch(w)->findChild<QAction*>("mnufilesave")->trigger();
            QVERIFY(QFileInfo::exists(dir.filePath("three.fenko")));
        });
    // A results file that cannot be written (a folder stands in its place):
    // the run went through every row all the same, and nothing of it stays,
    // neither on screen nor in the case a print or a save would take.
    const QString blocked = dir.filePath("blocked.fenki");
    QVERIFY(common::SaveFileAtomic(blocked.toStdString(), file));
    QVERIFY(QDir(dir.path()).mkdir("blocked.fenko"));
    windowtest::ExpectSavingShowsTheChosenRow<Window>(
        {1},  // "second"

        [&](Window& w) {
            w.files.Answer(blocked);
            Batch(w)->OpenBatch();
        },
        [&](Window& w) {
            (void)windowtest::TakeWarnings(w.notifier);
            Batch(w)->findChild<QAction*>("mnufilesave")->trigger();
            const std::vector<std::string> warnings = windowtest::TakeWarnings(w.notifier);
            QVERIFY(!warnings.empty() && warnings.back().rfind("can't save file - ", 0) == 0);
            QCOMPARE(w.window->State().Input.Identification, std::string("second"));
        });
}

// Down onto a row of an unknown profile code gives its message and keeps
// the case; the next Down reaches the row after it, and Up from the refused
// row the row before it.
void BatchWindowRowsTest::keyboardWalksPastARefusedRow() {
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("walk.fenki");
    QVERIFY(common::SaveFileAtomic(path.toStdString(), line({{1, "Deck A"}}) + line({{1, "code"}, {18, "XX"}}) +
                                                           line({{1, "Deck C"}, {32, "-60"}}) + "End\r\n"));
    Window w;
    QVERIFY(windowtest::ShowActive(w.window.get()));
    w.files.Answer(path);
    kolbarg::BatchWindow* batch = Batch(w);
    batch->OpenBatch();
    auto* list = batch->findChild<QComboBox*>("cbodatabase");
    auto* ident = w.window->findChild<QLineEdit*>("iident");
    QCOMPARE(ident->text(), QString("Deck A"));
    list->setFocus();
    w.notifier.texts.clear();
    const auto key = [&](Qt::Key k) {
        QTest::keyClick(list, k);
        QApplication::processEvents();
    };
    key(Qt::Key_Down);
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});
    QCOMPARE(ident->text(), QString("Deck A"));
    QCOMPARE(list->currentText(), QString("Deck A"));
    key(Qt::Key_Down);
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});
    QCOMPARE(ident->text(), QString("Deck C"));
    key(Qt::Key_Up);
    QCOMPARE(w.notifier.texts.size(), std::size_t{2});
    QCOMPARE(list->currentText(), QString("Deck C"));
    key(Qt::Key_Up);
    QCOMPARE(ident->text(), QString("Deck A"));
}

// A row of an unknown girder code after a row that was taken: the window,
// the page and Save As stay on the row taken.
void BatchWindowRowsTest::refusedRowKeepsWindowPageAndFileOnOneCase() {
    windowtest::BatchRowProgram p = TwoGirders();
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    p.batch = "% a refused row\r\n" + line({{1, "Deck A"}}) + line({{1, "code"}, {18, "XX"}}) + "End\r\n";
    p.second = "code";
    windowtest::ExpectRefusedRowKeepsTheCaseWhole<Window>(p, "unknown girder profile code", [](Window& w) {
        common::RecordingSurface paper;
        kolbarg::PrintReport(paper, w.window->State(), {"12.12.2026", 10, 30});
        return drawtest::DrawnPage(paper);
    });
}

// Rows with each correction of the lengths (Lp below L1 + L2 = 5000, Lg
// below 2 s = 1200), with both and with none: the result file's cells are
// what the window shows once the row is chosen, and stay so at its next
// check.
void BatchWindowRowsTest::resultCellsAreWhatTheWindowShowsForTheRow() {
    auto line = [](std::map<int, std::string> set) {
        set.emplace(22, "150x90x9x9");
        return kolbarg::test::DataLine(set);
    };
    const windowtest::BatchCellsProgram p{
        .batchName = "rows.fenki",
        .resultName = "rows.fenko",
        .batch = line({{1, "none"}}) + line({{1, "Lp"}, {26, "4000"}}) + line({{1, "Lp-odd"}, {26, "4999.5"}}) +
                 line({{1, "Lg"}, {25, "1000"}}) + line({{1, "Lp-Lg"}, {26, "4000"}, {25, "1000"}}) + "End\r\n",
        .rows = 5,
        .commentCell = 67,
        .cells = {windowtest::BoxCell(21, "il1"), windowtest::BoxCell(22, "il2"), windowtest::BoxCell(23, "ilg"),
                  windowtest::BoxCell(24, "ilpp"), windowtest::BoxCell(26, "is1"), windowtest::BoxCell(13, "ilkc"),
                  windowtest::ListCell(56, "UF1g="), windowtest::ListCell(57, "UF1p="),
                  windowtest::ListCell(58, "UF2g="), windowtest::ListCell(59, "UF2p=")},
        .leftBox = "it",
        .correctionWarning = "Program corrects the value",
    };
    windowtest::ExpectResultCellsAsShown<Window>(p, Batch);
}

QTEST_MAIN(BatchWindowRowsTest)
#include "BatchWindowRowsTest.moc"
