// The stiffener program's graphics in its windows, driven through the real
// main window: the panel sketch, the capacity-curve window, the usage-factor
// chart, More Results, printing and the profile dialogs' figure.
#include "tests/common/ui/WindowTestHelp.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/ChartChecks.h"
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PrintCommand.h"
#include "kolbars/report/ResultData.h"
#include "kolbars/report/StiffenerReport.h"
#include "kolbars/ui/GraphicsWindows.h"
#include "kolbars/ui/MainWindow.h"
#include "kolbars/ui/dialogs/StockPictures.h"
#include "common/core/NumberFormat.h"
#include "common/core/PlainText.h"
#include "common/core/RecordingSurface.h"
#include "tests/common/DrawnPage.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QTabWidget>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPlainTextEdit>
#include <QProcess>
#include <QPushButton>
#include <QRadioButton>
#include <QTreeWidget>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>
#include <QWheelEvent>

#include <algorithm>
#include <cmath>
#include <memory>

using kolbars::MainWindow;

namespace {

struct Fixture : windowtest::ShownMainWindow<MainWindow, kolbars::MainWindowOptions> {
    kolbars::StiffenerState& State() { return window->State(); }
    void Type(const char* name, const QString& text) {
        // The user comes back to the main window to type.
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        windowtest::TypeAndLeave(Get<QLineEdit>(name), text, Get<QLineEdit>("iproj"));
    }
};

// Pixels of a colour (red, green, blue) in an image, and the leftmost column
// holding one (-1 for none).
struct ColourHits {
    int count = 0;
    int left = -1;
};
ColourHits Find(const QImage& image, QRgb rgb) {
    ColourHits hits;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if ((image.pixel(x, y) & 0xFFFFFF) != (rgb & 0xFFFFFF)) continue;
            ++hits.count;
            if (hits.left < 0 || x < hits.left) hits.left = x;
        }
    }
    return hits;
}

int NonWhite(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    p.waitForFinished(30000);
    return QString::fromLocal8Bit(p.readAllStandardOutput());
}

// What the user's case and results are, as text, to see that nothing changed.
QString Snapshot(const kolbars::StiffenerState& st) {
    QString out;
    const kolbars::ResultRows& r = st.Results;
    for (const common::ResultRow* row : {&r.PlateBucklingRow1, &r.InteractionRowUF1s, &r.InteractionRowUF1p,
                                         &r.InteractionRowUF2s, &r.InteractionRowUF2p, &r.PlateYieldRow}) {
        out += QString::fromStdString(row->Ratio) + ";";
    }
    const kolbars::StiffenerInput& in = st.Input;
    out += QString::number(in.SigxA) + ";" + QString::number(in.SigyA) + ";" + QString::number(in.psd) + ";" +
           QString::number(in.Tau) + ";" + QString::fromStdString(st.Status.Reason());
    return out;
}

}  // namespace

class GraphicsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void sketchIsDrawnAndFollowsTheCase();
    void capacityCurveWindowsShowTheCurveAndLeaveTheCase();
    void plateCurveNeedsLateralPressure();
    void incompleteCurveAndChangedCase();
    void chartShowsTheScannedRange();
    void moreResultsRowsAndWheel();
    void printedPageHoldsHeaderAndResults();
    void pageOfACaseWithoutEffectivePlateSaysWhatTheScreenSays();
    void nsdAboveNeShowsWhatWasWorkedOutBeforeIt();
    void profileDialogFigure();
};

void GraphicsWindowsTest::sketchIsDrawnAndFollowsTheCase() {
    Fixture f;
    auto* sketch = f.Get<common::PictureBox>("pic21");
    QVERIFY(sketch);
    QApplication::processEvents();
    const QImage before = sketch->image();
    // The plate fields are drawn in the panel grey RGB(192, 192, 192) and the
    // stiffener in RGB(128, 128, 255).
    QVERIFY(Find(before, qRgb(192, 192, 192)).count > 0);
    QVERIFY(Find(before, qRgb(128, 128, 255)).count > 0);
    // A change of the longitudinal stress changes the stress diagram.
    f.Type("isigx1", "-150");
    QCOMPARE(f.State().Input.SigxA, -150.0f);
    QVERIFY(sketch->image() != before);
}

// Each curve button computes its curve and draws it: the stiffener curve in
// red RGB(255, 0, 0), the plate curve in blue RGB(0, 0, 255), each starting
// on the Sigy axis at 20 of the diagram's 200 units across.
void GraphicsWindowsTest::capacityCurveWindowsShowTheCurveAndLeaveTheCase() {
    Fixture f;
    QVERIFY(f.State().Input.psd != 0);  // the new project has a lateral pressure
    const QString before = Snapshot(f.State());
    struct Case {
        const char* button;
        bool stiffener, plate;
        const char* title;  // names the curve shown
    };
    const Case cases[] = {{"Command7", true, false, "KolbarS - Capacity Curve: Stiffener"},
                          {"Command6", false, true, "KolbarS - Capacity Curve: Plate"},
                          {"Command4", true, true, "KolbarS - Capacity Curve: Plate/Stiffener"}};
    for (const Case& c : cases) {
        f.Get<QPushButton>(c.button)->click();
        kolbars::CapacityCurveWindow* w = f.window->CurveWindow();
        QVERIFY2(w && w->isVisible(), c.button);
        QCOMPARE(w->windowTitle(), QString(c.title));
        const kolbars::StiffenerState& st = f.State();
        if (c.stiffener) QVERIFY(st.Capacity.Stiffener.Computed && st.Capacity.Stiffener.Points.size() > 1);
        if (c.plate) QVERIFY(st.Capacity.Plate.Computed && st.Capacity.Plate.Points.size() > 1);
        const QImage image = w->Picture()->image();
        const int expectedLeft = static_cast<int>(20.0 / 200 * image.width());
        const ColourHits red = Find(image, qRgb(255, 0, 0)), blue = Find(image, qRgb(0, 0, 255));
        QCOMPARE(red.count > 0, c.stiffener);
        if (c.stiffener) QVERIFY2(std::abs(red.left - expectedLeft) <= 3, c.button);
        if (c.plate) QVERIFY(std::abs(blue.left - expectedLeft) <= 3);
        // The title block stands under the picture, with the case's project.
        QVERIFY(w->TitleBlock()->toPlainText().contains("Project"));
        // Pressing another button reuses the one window.
        const QWidgetList tops = QApplication::topLevelWidgets();
        QCOMPARE(std::count_if(tops.begin(), tops.end(),
                               [](QWidget* t) { return t->objectName() == "CapCurve1" && t->isVisible(); }),
                 1);
        // The user's case and results are as they were.
        QCOMPARE(Snapshot(f.State()), before);
        // A picture of the window beside the programs, for a look by eye.
        w->grab().save(
            QDir(QCoreApplication::applicationDirPath()).filePath(QString("kolbars-curve-%1.png").arg(c.button)));
    }
    QVERIFY(f.notifier.texts.empty());
    // A click on the window's free margin closes it; a click into the picture
    // does not.
    kolbars::CapacityCurveWindow* w = f.window->CurveWindow();
    QTest::mouseClick(w->Picture(), Qt::LeftButton, {}, QPoint(10, 10));
    QVERIFY(w->isVisible());
    QTest::mouseClick(w, Qt::LeftButton, {}, QPoint(2, 2));
    QTRY_VERIFY(!f.window->CurveWindow());

    // A click on another curve button while a curve window is open: the
    // main window's activation closes the window first (its deletion still
    // waits in the queue), then the click shows the new diagram in a window
    // that stays when that deletion is done.
    for (const Case& c : cases) {
        f.Get<QPushButton>("Command7")->click();
        f.window->CurveWindow()->close();  // as the main window's activation does
        f.Get<QPushButton>(c.button)->click();
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        w = f.window->CurveWindow();
        QVERIFY2(w && w->isVisible(), c.button);
        QCOMPARE(w->windowTitle(), QString(c.title));
        w->close();
    }
}

void GraphicsWindowsTest::plateCurveNeedsLateralPressure() {
    Fixture f;
    // A plate curve of the case with pressure, then the pressure taken away.
    f.Get<QPushButton>("Command6")->click();
    QVERIFY(f.State().Capacity.Plate.Computed);
    f.window->CurveWindow()->close();
    f.Type("ip1", "0");
    QCOMPARE(f.State().Input.psd, 0.0f);
    f.notifier.texts.clear();
    f.Get<QPushButton>("Command6")->click();
    QCOMPARE(f.notifier.texts, std::vector<std::string>{" No plate capacity curve if psd = 0 "});
    QTRY_VERIFY(!f.window->CurveWindow());
    // Both curves: the message, then the stiffener curve alone; the plate
    // curve of the earlier case is not drawn as this one's.
    f.notifier.texts.clear();
    f.Get<QPushButton>("Command4")->click();
    QCOMPARE(f.notifier.texts, std::vector<std::string>{" No plate capacity curve for tmin if psd = 0 "});
    QVERIFY(!f.State().Capacity.Plate.Computed);
    const QImage image = f.window->CurveWindow()->Picture()->image();
    QVERIFY(Find(image, qRgb(255, 0, 0)).count > 0);
    QCOMPARE(Find(image, qRgb(0, 0, 255)).count, 0);
}

// A curve whose search stopped at its bound is shown as such: its note under
// the picture, "(incomplete)" in the legend. A change of the case takes the
// window of the earlier curve away.
void GraphicsWindowsTest::incompleteCurveAndChangedCase() {
    Fixture f;
    f.Get<QPushButton>("Command7")->click();
    kolbars::StiffenerState shown = f.State();
    QVERIFY(shown.Capacity.Stiffener.Computed);
    shown.Capacity.Stiffener.Complete = false;
    shown.Capacity.Stiffener.Message = "Sigy search met its bound";
    kolbars::CapacityCurveWindow* w = f.window->CurveWindow();
    w->Draw(shown, kolbars::CurveDiagram::Stiffener);
    QVERIFY(w->TitleBlock()->toPlainText().contains("Sigy search met its bound"));
    QVERIFY(w->TitleBlock()->toPlainText().contains("incomplete"));
    f.Type("isigx1", "-120");
    QTRY_VERIFY(!f.window->CurveWindow());
}

void GraphicsWindowsTest::chartShowsTheScannedRange() {
    Fixture f;
    // The z* scan is switched on by its check box.
    auto* z = f.Get<QCheckBox>("z_chbox");
    if (!z->isChecked()) z->click();
    QCOMPARE(f.State().Input.OptimiseZStar, std::int16_t(1));
    QVERIFY(f.Get<QPushButton>("chart1")->isEnabled());
    f.Get<QPushButton>("chart1")->click();
    kolbars::ChartWindow* chart = f.window->Chart();
    QVERIFY(chart && chart->isVisible());
    // The rows run from -zhi to zlo - 1, one per millimetre.
    const kolbars::EffectiveStiffenerSection& sec = f.State().Section;
    const int first = -sec.zhi, last = static_cast<int>(std::floor(sec.zlo - 1));
    QVERIFY(last > first);
    for (int k = 0; k < 4; ++k) {
        QCOMPARE(chart->Series(k)->count(), last - first + 1);
        QCOMPARE(chart->Series(k)->at(0).x(), double(first));
        QCOMPARE(chart->Series(k)->at(last - first).x(), double(last));
    }
    QCOMPARE(chart->Series(0)->name(), QString("UF1s"));
    windowtest::ChartIsReadable(chart, "kolbars-chart-opening");
    chart->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("kolbars-chart.png"));
    // A check that could not be evaluated leaves no curves looking current.
    f.Type("it", "0");
    f.notifier.texts.clear();
    QVERIFY(f.State().Status.NotEvaluated());
    for (int k = 0; k < 4; ++k) QCOMPARE(chart->Series(k)->count(), 0);
    // Switching the z* option off closes the chart.
    f.Type("it", "20");
    f.notifier.texts.clear();
    f.window->ShowChart();
    QCOMPARE(chart->Series(0)->count(), last - first + 1);
    // A sniped stiffener has no z* scan: the open chart shows no curves of
    // the continuous case checked before, and takes them up again with it.
    auto* kind = f.Get<QTabWidget>("sstabcont");
    kind->setCurrentIndex(1);
    f.notifier.texts.clear();
    QCOMPARE(f.State().Input.SnipedStiffener, std::int16_t(1));
    for (int k = 0; k < 4; ++k) QCOMPARE(chart->Series(k)->count(), 0);
    kind->setCurrentIndex(0);
    f.notifier.texts.clear();
    QCOMPARE(chart->Series(0)->count(), last - first + 1);
    f.Get<QCheckBox>("z_chbox")->click();
    QTRY_VERIFY(!f.window->Chart());
}

void GraphicsWindowsTest::moreResultsRowsAndWheel() {
    Fixture f;
    f.Get<QPushButton>("Command5")->click();
    kolbars::MoreResultsWindow* more = f.window->MoreResults();
    QVERIFY(more && more->isVisible());
    QTableWidget* grid = more->Grid();
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString(" Parameter"));
    QCOMPARE(grid->item(0, 0)->text(), QString(" Ch 7.2 Forces"));
    QCOMPARE(grid->item(1, 0)->text(), QString(" Nsd"));
    QCOMPARE(grid->item(1, 2)->text(), QString(" kN"));
    QCOMPARE(grid->item(45, 0)->text(), QString(" lk"));
    QVERIFY(grid->item(47, 0)->text().isEmpty());  // rows 48 and 49 stay empty
    // lT is the input's lt of the new project, 3000 mm, written "#0.000".
    QCOMPARE(grid->item(35, 0)->text(), QString(" lT"));
    QCOMPARE(grid->item(35, 1)->text(), QString("3000.000"));
    more->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("kolbars-more-results.png"));
    // The 47 rows are one text line high, and the window shows as many of
    // them as its screen has room for (all where it can), inside the screen.
    const int rowHeight = grid->rowHeight(1);
    QVERIFY2(rowHeight <= grid->fontMetrics().height() + 8, qPrintable(QString::number(rowHeight)));
    const QRect area = more->screen()->availableGeometry();
    const int fit = (area.height() - 40 - 100) / rowHeight;
    const int shown = grid->viewport()->height() / rowHeight;
    QVERIFY2(shown >= std::min(47, fit), qPrintable(QString("%1 rows shown, %2 fit").arg(shown).arg(fit)));
    QVERIFY(shown >= 20);
    QVERIFY(area.contains(more->frameGeometry().topLeft()));
    // One wheel notch, one row, down and back up; two half notches of a fine
    // wheel make one row.
    grid->resize(grid->width(), 200);
    QApplication::processEvents();
    const int top = more->TopRow();
    for (auto [delta, expected] : {std::pair{-120, top + 1}, {-120, top + 2}, {240, top}, {-60, top}, {-60, top + 1}}) {
        QWheelEvent wheel(QPointF(10, 10), grid->viewport()->mapToGlobal(QPointF(10, 10)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &wheel);
        QCOMPARE(more->TopRow(), expected);
    }
    // Open beside the main window it follows every check. With SigxA = SigxB
    // = Sigxsd and no tension field Nsd = -Sigx * (s * t + Ax) / 1000 (Eq 7.1):
    // Sigx -100 -> -120 makes it 1.2 times as large.
    const double nsd100 = grid->item(1, 1)->text().toDouble();
    QVERIFY(nsd100 > 1000);
    f.Type("isigx1", "-120");
    f.Type("isigx2", "-120");
    QVERIFY(more->isVisible());
    QCOMPARE(grid->item(1, 1)->text(), QString::number(1.2 * nsd100, 'f', 3));
    // After a check that could not be evaluated no value of the old run stands.
    f.Type("it", "0");
    QVERIFY(f.State().Status.NotEvaluated());
    QCOMPARE(grid->item(1, 1)->text(), QString("not evaluated"));
    // While the box still refuses its text, More Results is not shown: the
    // box's warning again, the focus stays in the box.
    more->hide();
    f.notifier.texts.clear();
    f.Get<QPushButton>("Command5")->click();
    QCOMPARE(f.notifier.texts.size(), std::size_t(1));
    QVERIFY(!more->isVisible());
    QCOMPARE(f.window->focusWidget(), f.Get<QLineEdit>("it"));
}

// The default case printed through the print routine of the menu into a
// PDF: one page with the header and the buckling results; the interaction
// row prints the ratio the result list shows.
void GraphicsWindowsTest::printedPageHoldsHeaderAndResults() {
    Fixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    const QString olkBefore = f.Get<QLabel>("olk")->text();
    f.State().Input.PrintSelection = 0;
    // Every line of each page inside its frame.
    const auto print = [&f](const QString& file) {
        return pagetest::PrintAndCheckLayout(file, [&](common::DrawingSurface& s) { f.window->PrintPage(s); });
    };
    QStringList faults = print(pdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    QVERIFY(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    for (const char* expected : {"KOLBARS", "Plate/Stiff check based on DNV-RP-C201", "Version 2.2",
                                 "STIFFENER BUCKLING CHECK (DNV-RP-C201):"}) {
        QVERIFY2(text.contains(expected), expected);
    }
    const QString uf1s = QString::fromStdString(f.State().Results.InteractionRowUF1s.Ratio);
    QVERIFY(!uf1s.isEmpty());
    QVERIFY2(text.contains(uf1s), qPrintable(uf1s));
    // Buckling/Yield: the section modulus check's plate flange stands whole on
    // the paper (behind its heading it ran off at "full width: no shear-").
    f.State().Input.PrintSelection = 2;
    const QString bothPdf = dir.filePath("both.pdf");
    faults = print(bothPdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    const QString bothText = RunTool("pdftotext", {"-layout", bothPdf, "-"});
    QVERIFY2(bothText.contains("full width: no shear-lag reduction after DNV OS C101, sec 5, G400"),
             qPrintable(bothText));
    // The yield heading reads as on screen: the check points, then the width.
    QVERIFY2(bothText.contains(QRegularExpression("STIFFENER YIELD CHECK: \\(check at points 1-3, plate\\(p\\) and "
                                                  "stiffener\\(s\\)\\)\\. Plate flange s = \\d+\\.\\d mm")),
             qPrintable(bothText));
    // The stiffener curve selection: the curve is computed first, on a copy
    // of the case, and printed in the result area.
    const QString before = Snapshot(f.State());
    f.State().Input.PrintSelection = 32;
    kolbars::ComputeReportCurves(f.State());
    QCOMPARE(Snapshot(f.State()), before);
    const QString curvePdf = dir.filePath("curve.pdf");
    faults = print(curvePdf);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    const QString curveText = RunTool("pdftotext", {"-layout", curvePdf, "-"});
    QVERIFY(curveText.contains("Capacity Curve"));
    QVERIFY(curveText.contains("Stiffener: Buckling, ref DNV-RP"));
    QVERIFY(!curveText.contains("STIFFENER BUCKLING CHECK"));
    // Printing changes nothing on screen: the lk label keeps its caption,
    // also after File > New.
    QCOMPARE(f.Get<QLabel>("olk")->text(), olkBefore);
    f.window->findChild<QAction*>("mnunew")->trigger();
    QCOMPARE(f.Get<QLabel>("olk")->text(), olkBefore);
    // The File menu's yield print without lateral pressure warns and prints nothing.
    f.Type("ip1", "0");
    f.notifier.texts.clear();
    f.window->findChild<QAction*>("mnupryi")->trigger();
    QCOMPARE(f.notifier.texts, std::vector<std::string>{"No lateral pressure ==> No main scantling calculations"});
    QCOMPARE(f.State().Input.PrintSelection, std::int16_t(1));
}

// Eq 7.16 without a real root (Sigy = -300 on both plate fields) in the
// Buckling + Yield view: the capacity is not evaluated, the yield checks are.
// The page says what the list says, laid out without one text over another,
// and no line that was not evaluated shows "<" before its limit.
void GraphicsWindowsTest::pageOfACaseWithoutEffectivePlateSaysWhatTheScreenSays() {
    Fixture f;
    f.Get<QRadioButton>("Option1")->click();
    f.Type("isigy1", "-300");
    f.Type("isigy3", "-300");
    QVERIFY(f.State().CapacityStatus.NotEvaluated());
    QVERIFY(f.State().UFs.UFyp != common::kNotComputed);
    // The yield checks work with the full plate flange s = (s1 + s2) / 2.
    const kolbars::StiffenerInput& in = f.State().Input;
    const std::string flange =
        "Plate flange s = " + common::FormatNumber((double(in.s1) + double(in.s2)) / 2, "#0.0") + " mm";
    auto* list = f.Get<QTreeWidget>("ListView1");
    QStringList screen;
    for (int i = 0; i < list->topLevelItemCount(); ++i) {
        const QTreeWidgetItem* item = list->topLevelItem(i);
        screen << item->text(0);
        if (item->text(1) == "n/a") QVERIFY2(!item->text(2).contains('<'), qPrintable(item->text(2)));
    }
    const auto onScreen = [&](const std::string& part) {
        return std::any_of(screen.begin(), screen.end(),
                           [&](const QString& t) { return t.contains(QString::fromStdString(part)); });
    };
    QVERIFY2(onScreen(flange), qPrintable(screen.join("\n")));
    QVERIFY(!onScreen("Effective width se"));

    f.State().Input.PrintSelection = 2;
    common::RecordingSurface page;
    f.window->PrintPage(page);
    const std::vector<std::string> texts = page.Texts();
    const auto onPage = [&](const std::string& part) {
        return std::count_if(texts.begin(), texts.end(),
                             [&](const std::string& t) { return t.find(part) != std::string::npos; });
    };
    QCOMPARE(onPage(flange), 2);  // the yield heading and the section-modulus line
    QCOMPARE(onPage("se = not evaluated"), 0);
    QCOMPARE(onPage("Effective width se"), 0);
    const std::vector<std::string> over = drawtest::Overprints(page, "not evaluated");
    std::string all;
    for (const std::string& o : over) all += o + "\n";
    QVERIFY2(over.empty(), all.c_str());
    // The buckling length was not worked out: "Lk", "=", "not evaluated", no unit.
    const auto lk = std::find(texts.begin(), texts.end(), "Lk");
    QVERIFY(lk != texts.end() && texts.end() - lk > 3);
    QCOMPARE(lk[1], std::string("="));
    QCOMPARE(lk[2], std::string("not evaluated"));
    QVERIFY(lk[3].find("mm") == std::string::npos);
    // The interaction lines read "n/a", with no "<" on their line.
    int notAvailable = 0;
    for (const common::DrawOp& na : page.OpsOf(common::DrawOp::Kind::Text)) {
        if (na.Text != "n/a") continue;
        ++notAvailable;
        for (const common::DrawOp& op : page.OpsOf(common::DrawOp::Kind::Text))
            if (std::fabs(op.Y1 - na.Y1) < 0.01 && op.X1 > na.X1)
                QVERIFY2(op.Text.find('<') == std::string::npos, op.Text.c_str());
    }
    QVERIFY(notAvailable >= 4);
}

// The new project with l = 14000: Nsd >= Ne (Eq 7.72), so the interaction
// has no value, while the forces, the effective width and the section were
// worked out before it. The list, More Results and the page give each of
// those one value (se, p0) and "not evaluated" only for what was not
// worked out; the section block of the page is the case's.
void GraphicsWindowsTest::nsdAboveNeShowsWhatWasWorkedOutBeforeIt() {
    Fixture f;
    f.Type("il", "14000");
    QVERIFY(f.State().Status.NotEvaluated());
    QVERIFY2(f.State().Status.Reason().find("Nsd >= Ne") != std::string::npos, f.State().Status.Reason().c_str());
    f.Get<QPushButton>("Command5")->click();
    kolbars::MoreResultsWindow* more = f.window->MoreResults();
    QVERIFY(more && more->isVisible());
    more->Fill();
    QTableWidget* grid = more->Grid();
    const auto valueOf = [grid](const char* name) {
        for (int i = 1; i < grid->rowCount(); ++i)
            if (grid->item(i, 0) && grid->item(i, 0)->text() == name && grid->item(i, 1))
                return grid->item(i, 1)->text();
        return QString("(no row)");
    };
    bool number = false;
    for (const char* name : {" Nsd", " Taucrg", " p0", " Cx1", " se", " Ne", " Wep", " ie"}) {
        (void)valueOf(name).toDouble(&number);
        QVERIFY2(number, qPrintable(QString(name) + " = " + valueOf(name)));
    }
    QVERIFY(valueOf(" Nsd").toDouble() >= valueOf(" Ne").toDouble());
    const double se = valueOf(" se").toDouble();
    const double p0 = valueOf(" p0").toDouble();
    const std::string seText = common::FormatNumber(se, "#0.0"), p0Text = common::FormatNumber(p0, "#0.000");

    QStringList listed = windowtest::ListColumn(f.Get<QTreeWidget>("ListView1"), 0);
    const QString summary = listed.filter("se = ").value(0);
    QVERIFY2(summary.contains(QString::fromStdString("se = " + seText + " mm")) &&
                 summary.contains(QString::fromStdString("p0 = " + p0Text + " MPa")),
             qPrintable(summary + " / More Results se " + QString::number(se) + ", p0 " + QString::number(p0)));

    f.State().Input.PrintSelection = 2;
    common::RecordingSurface page;
    f.window->PrintPage(page);
    const std::vector<std::string> texts = page.Texts();
    const auto header =
        std::find_if(texts.begin(), texts.end(), [](const std::string& t) { return t.rfind("se = ", 0) == 0; });
    QVERIFY(header != texts.end());
    QVERIFY2(header->find("se = " + seText + " mm") != std::string::npos, header->c_str());
    const auto block = std::find(texts.begin(), texts.end(), "se");
    QVERIFY(block != texts.end() && texts.end() - block > 2);
    QCOMPARE(block[1], std::string("="));
    QCOMPARE(std::string(common::TrimBlanks(block[2])), common::FormatNumber(se, "##0.0"));
}

void GraphicsWindowsTest::profileDialogFigure() {
    Fixture f;
    // The profile button shows the picture of the kind in force.
    auto* button = f.Get<QPushButton>("cmdpic");
    for (auto [type, picture] : {std::pair{kolbars::kBulbFlat, kolbars::ProfilePicture::BulbFlat},
                                 std::pair{kolbars::kRolledL, kolbars::ProfilePicture::L}}) {
        f.State().Input.ProfileType = type;
        f.window->Recalculate();
        QCOMPARE(button->iconSize(), QSize(32, 32));
        QCOMPARE(
            button->icon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
            kolbars::ProfileButtonPicture(picture));
    }
    // A built-up T without a web cannot be built; the button and the label
    // show that T all the same, not the L checked before it.
    f.State().Input.ProfileType = kolbars::kBuiltUpT;
    f.State().Input.BuiltUpT.tw = 0;
    f.window->Recalculate();
    QCOMPARE(button->icon().pixmap(QSize(32, 32), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             kolbars::ProfileButtonPicture(kolbars::ProfilePicture::T));
    QCOMPARE(f.Get<QLabel>("stiffprof")->text(), QString("Built-up: T 200x90x0.0x12.0"));
    f.State().Input.ProfileType = kolbars::kRolledL;
    f.window->Recalculate();
    f.window->findChild<QAction*>("mnustiffl")->trigger();
    QDialog* dialog = nullptr;
    QTRY_VERIFY((dialog = f.window->findChild<QDialog*>()) != nullptr && dialog->isVisible());
    auto* figure = dialog->findChild<common::PictureBox*>("pic1");
    auto* caption = dialog->findChild<QLabel*>("figtoscale");
    QVERIFY(figure && caption);
    const bool notToScale = f.State().Input.FigureNotToScale != 0;
    QTRY_COMPARE(caption->text(), QString(notToScale ? "Figure not to Scale" : "Figure to Scale"));
    const QImage first = figure->image();
    dialog->grab().save(QDir(QCoreApplication::applicationDirPath()).filePath("kolbars-dialog-figure.png"));
    QVERIFY(NonWhite(first) > 200);
    // A click switches the figure mode, its caption and what is drawn.
    QTest::mouseClick(figure, Qt::LeftButton, {}, QPoint(20, 20));
    QCOMPARE(f.State().Input.FigureNotToScale != 0, !notToScale);
    // (the click handler's own caption, with a small "s")
    QCOMPARE(caption->text(), QString(!notToScale ? "Figure not to scale" : "Figure to scale"));
    QVERIFY(figure->image() != first);
    QVERIFY(NonWhite(figure->image()) > 200);
    // Every kind's stock picture exists; the blank one and unknown names give none.
    for (const char* name : {"pic_l", "pic_lb", "pic_t", "pic_f", "pic_hp", "pic_rhs", "pic_usp", "pic_i"})
        QVERIFY2(!kolbars::StockPicture(name).isNull(), name);
    QVERIFY(kolbars::StockPicture("pic_blank").isNull());
    QVERIFY(kolbars::StockPicture("pic_x").isNull());
}

QTEST_MAIN(GraphicsWindowsTest)
#include "GraphicsWindowsTest.moc"
