// Rows chosen in the batch window show their own case: the main window
// shows for a row what it shows when only that row was chosen.
#include "tests/common/ui/BatchCellsChecks.h"
#include "tests/common/ui/BatchRowChecks.h"
#include "tests/common/ui/MessageBoxCloser.h"
#include "tests/common/ui/WindowSnapshot.h"
#include "tests/common/ui/WindowTestHelp.h"
#include "common/core/TextFile.h"
#include "common/core/RecordingSurface.h"
#include "kolbars/report/StiffenerReport.h"
#include "tests/common/DrawnPage.h"
#include "kolbars/ui/BatchWindow.h"
#include "kolbars/ui/GraphicsWindows.h"
#include "kolbars/ui/MainWindow.h"
#include "tests/kolbars/files/BatchLines.h"

#include <QAction>
#include <QRegularExpression>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTreeWidget>
#include <QDir>
#include <QFileInfo>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <map>
#include <memory>

namespace {

using Window = windowtest::TestedWindow<kolbars::MainWindow, kolbars::MainWindowOptions>;

// A data row of the default panel with its own name and fields.
std::string Row(const char* name, std::map<int, std::string> set) {
    set[1] = name;
    return kolbars::test::DataLine(set);
}

// The main window shown, the batch file at `path` opened in its batch
// window and its first row chosen.
kolbars::BatchWindow* OpenAndChooseFirst(Window& w, const QString& path) {
    w.window->show();
    w.files.Answer(path);
    kolbars::BatchWindow* batch = w.window->ShowBatchWindow();
    batch->OpenBatchFile();
    batch->ChooseRow(0);
    return batch;
}

}  // namespace

class BatchWindowRowsTest : public QObject {
    Q_OBJECT
private slots:
    void chosenRowsShowOnlyTheirCase();
    void rowsAskBeforeTheyReplaceTheCase();
    void windowOpenedAgainKeepsItsFileAndRow();
    void utf8BatchFileKeepsItsNames();
    void savingResultsKeepsTheChosenRow();
    void openMoreResultsFollowsTheChosenRow();
    void refusedRowLeavesTheCaseBeforeWhole();
    void refusedRowAfterAFailedRowKeepsItsReason();
    void refusedRowKeepsWindowPageAndFileOnOneCase();
    void batchRunLeavesTheWindowAsItWas();
    void failedRowGivesOneBoxAndOneList();
    void rowWithARefusedDimensionShowsNoVerdict();
    void keyboardWalksPastARefusedRowInTheBatchWindow();
    void keysStayInTheBatchWindowAfterAFailedSave();
    void resultCellsAreWhatTheWindowShowsForTheRow();
};

void BatchWindowRowsTest::chosenRowsShowOnlyTheirCase() {
    const std::vector<std::string> lines = {
        "% rows that leave something behind",
        // clang-format off
        Row("own-zstar", {{8, "1"}, {10, "1"}, {11, "2500"}, {12, "20"}, {13, "10"}, {16, "LR"}, {17, "200x100x10x10"}, {29, "-0.03"}}),
        // clang-format on
        Row("recommended", {}),
        Row("sniped-own-bf",
            {{9, "1"}, {10, "1"}, {11, "2800"}, {12, "10"}, {13, "99"}, {16, "BF"}, {17, "200x10"}, {29, "-0.02"}}),
        Row("wsd-tg-shear", {{2, "1"}, {3, "0.8"}, {7, "1"}, {14, "1"}, {15, "1"}, {16, "TG"}, {17, "250x100x10x15"}}),
        Row("eq716-rhs", {{16, "RHS"}, {17, "200x100x8"}, {26, "-300"}, {27, "-300"}}), Row("t-zero", {{20, "0"}}),
        Row("tpz-no-pressure", {{16, "TPZ"}, {17, "200x150x50x8"}, {29, "0"}}),
        Row("sniped-rec-fb", {{9, "1"}, {16, "FB"}, {17, "200x12"}, {29, "0.02"}}), "End"};
    windowtest::ExpectBatchRowsShowOnlyTheirCase<Window>(
        "rows.tolmi", common::JoinLines(lines), {1, 2, 3, 4, 5, 6, 7, 8},
        [](Window& w, const QString& path) {
            w.files.Answer(path);
            w.window->ShowBatchWindow()->OpenBatchFile();
        },
        [](Window& w, int row) { w.window->ShowBatchWindow()->ChooseRow(row); });
}

namespace {

// A batch file of two panels, for the window's checks.
windowtest::BatchRowProgram TwoPanels() {
    return {"kbrs",
            "igm",
            "1.33",
            "iufa",
            "mnuDatabase",
            "panels.tolmi",
            common::JoinLines({"% two panels", Row("Deck C", {}), Row("Deck D", {{24, "-120"}, {25, "-120"}}), "End"}),
            "Deck C",
            "Deck D"};
}

}  // namespace

void BatchWindowRowsTest::rowsAskBeforeTheyReplaceTheCase() {
    windowtest::ExpectBatchRowsAskFirst<Window>(TwoPanels());
}

void BatchWindowRowsTest::windowOpenedAgainKeepsItsFileAndRow() {
    windowtest::ExpectBatchWindowKeepsItsFileAndRow<Window>(TwoPanels());
}

void BatchWindowRowsTest::utf8BatchFileKeepsItsNames() {
    windowtest::ExpectUtf8BatchFileKeepsItsNames<Window>(TwoPanels());
}

// The results run goes through every row; the window still shows the row
// the list names, never the last row of the file.
void BatchWindowRowsTest::savingResultsKeepsTheChosenRow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("three.tolmi");
    // clang-format off
    const std::vector<std::string> lines = {
        "% three stiffeners", Row("first", {}),
        Row("second", {{8, "1"}, {10, "1"}, {11, "2500"}, {12, "20"}, {13, "10"}, {16, "LR"}, {17, "200x100x10x10"}, {29, "-0.03"}}),
        Row("third", {{9, "1"}, {16, "FB"}, {17, "200x12"}, {29, "0.02"}}), "End"};
    // clang-format on
    QVERIFY(common::SaveFileAtomic(path.toStdString(), common::JoinLines(lines)));
    windowtest::ExpectSavingShowsTheChosenRow<Window>(
        {2, 0},
        [&](Window& w) {
            w.files.Answer(path);
            w.window->ShowBatchWindow()->OpenBatchFile();
        },
        [&](Window& w) {
            w.window->ShowBatchWindow()->findChild<QAction*>("mnufilesave")->trigger();
            QVERIFY(QFileInfo::exists(dir.filePath("three.tolmo")));
        });
}

// More Results open beside the windows shows the values of the row chosen
// last. With SigxA = SigxB = Sigxsd and no tension field Nsd = -Sigx * (s * t
// + Ax) / 1000 (Eq 7.1): the row at -120 MPa has 1.2 times the Nsd of the row
// at -100 MPa.
void BatchWindowRowsTest::openMoreResultsFollowsTheChosenRow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("sigx.tolmi");
    QVERIFY(common::SaveFileAtomic(
        path.toStdString(),
        common::JoinLines({Row("sigx-100", {}), Row("sigx-120", {{24, "-120"}, {25, "-120"}}), "End"})));
    Window w;
    kolbars::BatchWindow* batch = OpenAndChooseFirst(w, path);
    kolbars::MoreResultsWindow* more = w.window->ShowMoreResults();
    more->Fill();  // as when it is first activated
    const double nsd100 = more->Grid()->item(1, 1)->text().toDouble();
    QVERIFY(nsd100 > 1000);
    batch->ChooseRow(1);
    QVERIFY(more->isVisible());
    QCOMPARE(more->Grid()->item(1, 1)->text(), QString::number(1.2 * nsd100, 'f', 3));
}

// A good row with z* optimised (its chart has curves), then rows the file
// refuses: a sniped flag of 2, an unknown profile code, and an L and a bulb
// flat that their tables do not hold (no other row stands in). Each refused
// row is not taken: the message names the reason, and the list, the chart
// and More Results show the good row's case whole, as before.
void BatchWindowRowsTest::refusedRowLeavesTheCaseBeforeWhole() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("refused.tolmi");
    QVERIFY(common::SaveFileAtomic(
        path.toStdString(), common::JoinLines({Row("good", {{8, "1"}}), Row("flag", {{9, "2"}}),
                                               Row("code", {{16, "XX"}}), Row("lr", {{16, "LR"}, {17, "210x95x9x12"}}),
                                               Row("bf", {{16, "BF"}, {17, "205x10"}}), "End"})));
    const struct {
        int row;
        const char* reason;
    } refused[] = {{1, "line 2"},
                   {2, "line 3"},
                   {3, "line 4: the profile L 210x95x9.0x12.0 is not in the L table"},
                   {4, "line 5: the profile BF 205x10.0 is not in the bulb-flat table"}};
    const auto grid = [](kolbars::MoreResultsWindow* more) {
        more->Fill();  // as when it is activated again
        QStringList cells;
        for (int i = 1; i < more->Grid()->rowCount(); ++i)
            if (const QTableWidgetItem* value = more->Grid()->item(i, 1)) cells << value->text();
        return cells;
    };
    for (const auto& r : refused) {
        Window w;
        kolbars::BatchWindow* batch = OpenAndChooseFirst(w, path);
        auto* list = w.window->findChild<QTreeWidget*>("ListView1");
        const QString listedBefore = windowtest::ListColumn(list, 0).join(' ');
        QVERIFY(listedBefore.contains("UF"));
        kolbars::MoreResultsWindow* more = w.window->ShowMoreResults();
        const QStringList valuesBefore = grid(more);
        QVERIFY(more->Grid()->item(1, 1)->text().toDouble() > 1000);  // Nsd of the good row
        kolbars::ChartWindow* chart = w.window->ShowChart();
        const int points = chart->Series(0)->count();
        QVERIFY(points > 0);
        w.notifier.texts.clear();

        batch->ChooseRow(r.row);
        QCOMPARE(windowtest::ListColumn(list, 0).join(' '), listedBefore);
        QCOMPARE(w.notifier.texts.size(), std::size_t{1});
        QVERIFY(QString::fromStdString(w.notifier.texts[0]).contains(r.reason));
        QVERIFY(more->isVisible());
        QCOMPARE(grid(more), valuesBefore);
        QVERIFY(chart->isVisible());
        QCOMPARE(chart->Series(0)->count(), points);
        QVERIFY(w.window->State().Status.Evaluated());
    }
}

// A refused row chosen after a row whose check could not be evaluated: the
// case kept is checked again, and what reads it next (the printout, the
// profile dialog) gives its own reason; the message gives the refusal's.
void BatchWindowRowsTest::refusedRowAfterAFailedRowKeepsItsReason() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("failed.tolmi");
    QVERIFY(common::SaveFileAtomic(path.toStdString(), common::JoinLines({Row("eq716", {{26, "-300"}, {27, "-300"}}),
                                                                          Row("flag", {{9, "2"}}), "End"})));
    Window w;
    kolbars::BatchWindow* batch = OpenAndChooseFirst(w, path);
    const common::Evaluation& status = w.window->State().Status;
    QVERIFY(status.NotEvaluated());
    const std::string reason = status.Reason();
    QVERIFY2(reason.find("ref eq 7.16") != std::string::npos, reason.c_str());
    w.notifier.texts.clear();
    batch->ChooseRow(1);
    QCOMPARE(status.Reason(), reason);
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});
    QVERIFY2(w.notifier.texts[0].rfind("This stiffener is not checked: ", 0) == 0 &&
                 w.notifier.texts[0].find("line 2, sniped") != std::string::npos,
             w.notifier.texts[0].c_str());
}

// A batch run leaves the main window as it was, also when the last row's
// check could not be evaluated or its capacity check could not run.
void BatchWindowRowsTest::batchRunLeavesTheWindowAsItWas() {
    for (const auto& last :
         {Row("t-zero", {{20, "0"}}), Row("eq716-rhs", {{16, "RHS"}, {17, "200x100x8"}, {26, "-300"}, {27, "-300"}})}) {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("run.tolmi");
        QVERIFY(common::SaveFileAtomic(
            path.toStdString(),
            common::JoinLines({Row("own-zstar", {{8, "1"}, {10, "1"}, {11, "2500"}}), last, "End"})));
        Window w;
        (void)windowtest::ShowActive(w.window.get());
        w.files.Answer(path);
        w.window->ShowBatchWindow()->OpenBatchFile();
        const QStringList before = windowtest::WindowSnapshot(w.window.get());
        w.window->ShowBatchWindow()->SaveResults();
        QApplication::processEvents();
        const QString when = QString::fromStdString(last.substr(5, last.find('\t', 5) - 5));
        QCOMPARE(windowtest::SnapshotDifference(before, windowtest::WindowSnapshot(w.window.get()), when), when);
    }
}

// A row whose built-up RHS has tw = 0.06 mm (its dialog's box takes tw >=
// 0.1; the section can be built) is shown as not evaluated, naming the
// dimension and its rule, with no ratio; the row before it is checked.
void BatchWindowRowsTest::rowWithARefusedDimensionShowsNoVerdict() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("thin.tolmi");
    QVERIFY(common::SaveFileAtomic(
        path.toStdString(),
        common::JoinLines({Row("plain", {}), Row("thin walls", {{16, "RHS"}, {17, "200x90x0.06"}}), "End"})));
    Window w;
    kolbars::BatchWindow* batch = OpenAndChooseFirst(w, path);
    QVERIFY(!w.window->State().Status.NotEvaluated());
    w.notifier.texts.clear();
    batch->ChooseRow(1);
    QApplication::processEvents();
    const std::string refusal = "tw = 0.06 is refused (tw >= 0.1)";
    QCOMPARE(QString::fromStdString(w.window->State().Status.Reason()), QString::fromStdString(refusal));
    auto* list = w.window->findChild<QTreeWidget*>("ListView1");
    QVERIFY(windowtest::ListColumn(list, 0).join('|').contains(QString::fromStdString(refusal)));
    for (const QString& ratio : windowtest::ListColumn(list, 1))
        QVERIFY2(!ratio.contains(QRegularExpression("[0-9]")), qPrintable(ratio));
    windowtest::SaveScreenshot("kolbars-batch-refused-dimension");
}

// A row whose check cannot be evaluated (a plate thickness of 0, which its
// box refuses) gives one error box and one list, and the window shows the same when the same case
// is checked again: the click on "Plate Curve" that leaves the focused SigxA
// box reaches its button, with no second box, and the list keeps its rows.
// The capacity-curve window says that neither curve could be computed.
void BatchWindowRowsTest::failedRowGivesOneBoxAndOneList() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("panels.tolmi");
    QVERIFY(QFile::copy(QString(MERVANE_TEST_DIR) + "/../batch/golden/panels.tolmi", path));
    Window w;
    kolbars::BatchWindow* batch = OpenAndChooseFirst(w, path);
    const auto& rows = w.window->Batch().Rows;
    const auto zero = std::find_if(rows.begin(), rows.end(), [](const kolbars::BatchRow& r) {
        return r.Identification == "Zero plate thickness";
    });
    QVERIFY(zero != rows.end());
    w.notifier.texts.clear();
    batch->ChooseRow(static_cast<int>(zero - rows.begin()));
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});
    const QString box = QString::fromStdString(w.notifier.texts[0]);
    QVERIFY2(box.contains("t = 0.0 is refused (0.1 <= t)"), qPrintable(box));
    QApplication::processEvents();

    // The user comes back to the main window and clicks the button while
    // the box SigxA has the focus. The window is compared with itself with
    // the keyboard on the button, as the click leaves it (only the box with
    // the keyboard is yellow).
    w.window->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(w.window.get()));
    auto* plateCurve = w.window->findChild<QPushButton*>("Command6");
    auto* sigxA = w.window->findChild<QLineEdit*>("isigx1");
    sigxA->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    plateCurve->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    const QStringList shown = windowtest::WindowSnapshot(w.window.get());
    sigxA->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    QTest::mouseClick(plateCurve, Qt::LeftButton);
    QApplication::processEvents();
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});
    QCOMPARE(windowtest::SnapshotDifference(shown, windowtest::WindowSnapshot(w.window.get()), "checked again"),
             QString("checked again"));
    kolbars::CapacityCurveWindow* curves = w.window->CurveWindow();
    QVERIFY(curves && curves->isVisible());
    QVERIFY2(curves->TitleBlock()->toPlainText().contains("Plate curve not computed"),
             qPrintable(curves->TitleBlock()->toPlainText()));

    w.window->ShowCapacityCurve(kolbars::CurveDiagram::Both);
    const QString both = curves->TitleBlock()->toPlainText();
    QVERIFY2(both.contains("Stiffener curve not computed: The capacity curve could not be computed") &&
                 both.contains("Plate curve not computed"),
             qPrintable(both));
    QCOMPARE(w.notifier.texts.size(), std::size_t{1});
}

namespace {

// The main window with real message boxes, closed by `user`, and its batch
// window active with the batch file at `path` open and its first row chosen.
kolbars::BatchWindow* OpenActiveBatch(Window& w, const QString& path) {
    if (!windowtest::ShowActive(w.window.get())) return nullptr;
    kolbars::BatchWindow* batch = w.window->ShowBatchWindow();
    w.files.Answer(path);
    batch->OpenBatchFile();
    QTest::qWait(100);  // the main window's own activations are over
    batch->activateWindow();
    if (!QTest::qWaitForWindowActive(batch)) return nullptr;
    QTest::qWait(100);
    return QApplication::activeWindow() == batch ? batch : nullptr;
}

// What the keyboard reaches: the active window's box with the focus.
QWidget* KeysGoTo() { return QApplication::focusWidget(); }

}  // namespace

// Down onto a refused row gives its message; once it is closed the batch
// window is active with the list in focus, the case before stays (its shear
// check box not offered, as no shear ratio was worked out for the row), and
// the next Down reaches the row after the refused one; Up from the refused
// row comes back to the row before it.
void BatchWindowRowsTest::keyboardWalksPastARefusedRowInTheBatchWindow() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("walk.tolmi");
    QVERIFY(common::SaveFileAtomic(
        path.toStdString(),
        common::JoinLines({Row("first", {{29, "0.3"}}), Row("flag", {{9, "2"}}), Row("third", {}), "End"})));
    common::MessageBoxCloser user;
    Window w([](kolbars::MainWindowOptions& o) { o.notifier = nullptr; });
    kolbars::BatchWindow* batch = OpenActiveBatch(w, path);
    QVERIFY(batch);
    QVERIFY(user.Settles());
    auto* list = batch->RowList();
    auto* ident = w.window->findChild<QLineEdit*>("iident");
    auto* shear = w.window->findChild<QCheckBox*>("shear_chbox");
    QCOMPARE(ident->text(), QString("first"));
    QVERIFY(shear->isEnabled());  // psd 0.3: Vsd/Vrd above 0.5
    list->setFocus();
    QCOMPARE(KeysGoTo(), list);

    const qsizetype before = user.shown.size();
    QTest::keyClick(list, Qt::Key_Down);
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), before + 1);
    QVERIFY2(user.shown.last().contains("This stiffener is not checked"), qPrintable(user.shown.last()));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(batch));
    QCOMPARE(KeysGoTo(), list);
    QCOMPARE(ident->text(), QString("first"));
    QCOMPARE(list->currentText(), QString("first"));
    QVERIFY(shear->isEnabled());  // the case kept, checked again

    QTest::keyClick(KeysGoTo(), Qt::Key_Down);
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), before + 1);
    QCOMPARE(ident->text(), QString("third"));
    QCOMPARE(list->currentText(), QString("third"));

    QTest::keyClick(KeysGoTo(), Qt::Key_Up);
    QVERIFY(user.Settles());
    QCOMPARE(user.shown.size(), before + 2);
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(batch));
    QCOMPARE(list->currentText(), QString("third"));
    QTest::keyClick(KeysGoTo(), Qt::Key_Up);
    QVERIFY(user.Settles());
    QCOMPARE(ident->text(), QString("first"));
    QCOMPARE(KeysGoTo(), list);
}

// Save Result to File where the results file's name is a folder: after OK
// on "can't save file - ..." the keys go to the batch window, not to the
// main window's Project name.
void BatchWindowRowsTest::keysStayInTheBatchWindowAfterAFailedSave() {
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString path = dir.filePath("deck.tolmi");
    QVERIFY(common::SaveFileAtomic(path.toStdString(), common::JoinLines({Row("Deck 4", {}), "End"})));
    QVERIFY(QDir(dir.path()).mkdir("deck.tolmo"));
    common::MessageBoxCloser user;
    Window w([](kolbars::MainWindowOptions& o) { o.notifier = nullptr; });
    kolbars::BatchWindow* batch = OpenActiveBatch(w, path);
    QVERIFY(batch);
    auto* project = w.window->findChild<QLineEdit*>("iproj");
    const QString projectBefore = project->text();
    batch->RowList()->setFocus();
    batch->findChild<QAction*>("mnufilesave")->trigger();
    QVERIFY(user.Settles());
    QVERIFY2(!user.shown.isEmpty() && user.shown.last().contains("can't save file"), qPrintable(user.shown.join('|')));
    QTRY_COMPARE(QApplication::activeWindow(), static_cast<QWidget*>(batch));
    QCOMPARE(KeysGoTo(), static_cast<QWidget*>(batch->RowList()));
    QTest::keyClicks(KeysGoTo(), "X");
    QCOMPARE(project->text(), projectBefore);
}

// Kolbar S, a row whose L the table does not hold after a row that was
// taken: the window, the page and Save As stay on the row taken.
void BatchWindowRowsTest::refusedRowKeepsWindowPageAndFileOnOneCase() {
    windowtest::BatchRowProgram p = TwoPanels();
    p.batch =
        common::JoinLines({"% a refused row", Row("Deck C", {}), Row("lr", {{16, "LR"}, {17, "210x95x9x12"}}), "End"});
    p.second = "lr";
    windowtest::ExpectRefusedRowKeepsTheCaseWhole<Window>(
        p, "line 3: the profile L 210x95x9.0x12.0 is not in the L table", [](Window& w) {
            common::RecordingSurface paper;
            kolbars::StiffenerState st = w.window->State();
            st.Input.PrintSelection = 2;
            kolbars::PrintReport(paper, st, {"12.12.2026", 10, 30});
            return drawtest::DrawnPage(paper);
        });
}

// Rows with each correction of the lengths (s1 or s2 above l 3000, Lg below
// s1 + s2), with pairs of them and all three, and with none: the result
// file's cells are what the window shows once the row is chosen, and stay
// so at its next check.
void BatchWindowRowsTest::resultCellsAreWhatTheWindowShowsForTheRow() {
    const windowtest::BatchCellsProgram p{
        .batchName = "rows.tolmi",
        .resultName = "rows.tolmo",
        .batch = common::JoinLines(
            {Row("none", {}), Row("s1", {{21, "4000"}, {19, "4000"}}), Row("s2", {{22, "3200.5"}, {19, "4000"}}),
             Row("Lg", {{19, "1000"}}), Row("s1-Lg", {{21, "4000"}}),
             Row("s1-s2", {{21, "4000"}, {22, "5000"}, {19, "9000"}}), Row("s2-Lg", {{22, "5000"}, {19, "1000"}}),
             Row("all", {{21, "4000"}, {22, "5000"}, {19, "1000"}}), "End"}),
        .rows = 8,
        .commentCell = 68,
        .cells = {windowtest::BoxCell(18, "il"), windowtest::BoxCell(19, "ilg"), windowtest::BoxCell(20, "it"),
                  windowtest::BoxCell(21, "is1"), windowtest::BoxCell(22, "is2"), windowtest::BoxCell(12, "ilkc"),
                  windowtest::ListCell(55, "UF1s="), windowtest::ListCell(56, "UF1p="),
                  windowtest::ListCell(57, "UF2s="), windowtest::ListCell(58, "UF2p=")},
        .leftBox = "it",
        .correctionWarning = "Program corrects the value",
    };
    windowtest::ExpectResultCellsAsShown<Window>(p, [](Window& w) { return w.window->ShowBatchWindow(); });
}

QTEST_MAIN(BatchWindowRowsTest)
#include "BatchWindowRowsTest.moc"
