// The girder program's graphics in its windows, driven through the real main
// window: the panel sketch, the usage-factor chart, More Results, printing
// and the stock pictures.
#include "tests/common/ui/WindowTestHelp.h"
#include "tests/common/ui/PageOnPaper.h"
#include "tests/common/ui/ChartChecks.h"
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PrintCommand.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/report/ResultData.h"
#include "kolbarg/ui/GraphicsWindows.h"
#include "kolbarg/ui/MainWindow.h"
#include "common/ui/StockPictures.h"

#include <QAction>
#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFontMetrics>
#include <QCheckBox>
#include <QDialog>
#include <QDir>
#include <QScreen>
#include <QLineEdit>
#include <QLineSeries>
#include <QProcess>
#include <QRegularExpression>
#include <QPushButton>
#include <QScrollBar>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QGraphicsScene>
#include <QGraphicsTextItem>
#include <QTest>
#include <QTextDocument>
#include <QTimer>
#include <QValueAxis>
#include <QWheelEvent>

#include <cmath>
#include <map>
#include <memory>

using kolbarg::MainWindow;

namespace {

struct Fixture : windowtest::ShownMainWindow<MainWindow, kolbarg::MainWindowOptions> {
    // Types into a box and leaves it, as the user does.
    void Type(const char* name, const QString& text) {
        window->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(window.get()));
        windowtest::TypeAndLeave(Get<QLineEdit>(name), text, Get<QLineEdit>("iproj"));
    }
    kolbarg::GirderState& State() { return window->State(); }
    // z* optimised, then the chart and More Results opened by their buttons.
    std::pair<kolbarg::ChartWindow*, kolbarg::MoreResultsWindow*> OpenResultWindows() {
        Get<QCheckBox>("z_chbox")->click();
        Get<QPushButton>("chart1")->click();
        Get<QPushButton>("CmdResult")->click();
        return {window->findChild<kolbarg::ChartWindow*>("chart"),
                window->findChild<kolbarg::MoreResultsWindow*>("detailedresult")};
    }
};

// Mean x of the pure red pixels, as a share of the image width; -1 for none.
double RedCentre(const QImage& image) {
    double sum = 0;
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QColor c = image.pixelColor(x, y);
            if (c.red() > 200 && c.green() < 60 && c.blue() < 60) sum += x, ++count;
        }
    }
    return count ? sum / count / image.width() : -1;
}

// The first and last columns of the image that hold anything but its
// background (its most frequent colour).
std::pair<int, int> InkedColumns(const QImage& image) {
    std::map<QRgb, int> counts;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) ++counts[image.pixel(x, y)];
    QRgb back = 0;
    int most = 0;
    for (auto [colour, n] : counts) {
        if (n > most) back = colour, most = n;
    }
    int first = -1, last = -1;
    for (int x = 0; x < image.width(); ++x) {
        for (int y = 0; y < image.height(); ++y) {
            if (image.pixel(x, y) != back) {
                if (first < 0) first = x;
                last = x;
                break;
            }
        }
    }
    return {first, last};
}

QString RunTool(const QString& program, const QStringList& args) {
    QProcess p;
    p.start(program, args);
    if (!p.waitForFinished(30000)) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

}  // namespace

class GraphicsWindowsTest : public QObject {
    Q_OBJECT
private slots:
    void sketchShowsTheStressSide();
    void sketchStaysWholeWhenTheBoxIsRedrawn();
    void chartShowsTheScanAndFollowsTheCheck();
    void moreResultsRowsAndWheel();
    void failedCheckLeavesNoOldResults();
    void chartTitleShowsAReasonWhole();
    void printedPageHoldsHeaderResultsAndPicture();
    void printMenuSetsTheSelectionEvenWhenCancelled();
    void stockPicturesAndButtonFaces();
    void windowPictures();
};

// The Sigx diagram stands on the axis at dx = 6 and reaches 6 + 4 Sigx/|Sigx|max:
// both stresses -100 put it at dx 2..6, both +100 at dx 6..10. On the box
// (x from 0 to 100, origin (0, 5) after a check) that is 2 % to 6 % and 6 % to
// 10 % of the width.
void GraphicsWindowsTest::sketchShowsTheStressSide() {
    Fixture f;
    auto* box = f.Get<common::PictureBox>("pic21");
    QVERIFY(box);
    const QImage compressed = box->image().copy();
    const double left = RedCentre(compressed);
    QVERIFY2(left > 0.02 && left < 0.06, qPrintable(QString::number(left)));
    f.Type("isigx1", "100");
    f.Type("isigx3", "100");
    const QImage tension = box->image().copy();
    QVERIFY(tension != compressed);
    const double right = RedCentre(tension);
    QVERIFY2(right > 0.06 && right < 0.10, qPrintable(QString::number(right)));
    // No longitudinal stress, no Sigx diagram.
    f.Type("isigx1", "0");
    f.Type("isigx3", "0");
    QCOMPARE(RedCentre(box->image()), -1.0);
}

// Leaving the project box gives the sketch box its border, and the box
// draws the sketch again: in the same place as the check drew it, the Lt
// dimension at the right whole and clear of the edge.
void GraphicsWindowsTest::sketchStaysWholeWhenTheBoxIsRedrawn() {
    Fixture f;
    auto* box = f.Get<common::PictureBox>("pic21");
    const auto [left, right] = InkedColumns(box->image());
    QVERIFY(right < box->image().width() - 2);
    windowtest::TypeAndLeave(f.Get<QLineEdit>("iproj"), "Deck 3", f.Get<QLineEdit>("iident"));
    QCOMPARE(box->frameWidth(), 1);
    const QImage after = box->image();
    const auto [leftAfter, rightAfter] = InkedColumns(after);
    QVERIFY2(rightAfter < after.width() - 2, qPrintable(QString("%1 of %2").arg(rightAfter).arg(after.width())));
    QVERIFY2(std::abs(leftAfter - left) <= 2, qPrintable(QString("%1 -> %2").arg(left).arg(leftAfter)));
    windowtest::SaveScreenshot(box, "kolbarg-sketch-after-project", 2);
}

// Default case: built-up T, H = 600, t = 20, so H + t/2 = 610 mm. The scan runs
// i = -zlo .. zhi - 1 with zhi = Int(zp), zlo = Int(610 - zp): for a zp that is
// not whole, zhi + zlo = 609 steps.
void GraphicsWindowsTest::chartShowsTheScanAndFollowsTheCheck() {
    Fixture f;
    auto* button = f.Get<QPushButton>("chart1");
    QVERIFY(!button->isEnabled());  // z* not optimised
    f.Get<QCheckBox>("z_chbox")->click();
    QCOMPARE(f.State().Input.OptimiseZStar, std::int16_t(1));
    QVERIFY(button->isEnabled());
    button->click();
    auto* chart = f.window->findChild<kolbarg::ChartWindow*>("chart");
    QVERIFY(chart && chart->isVisible());
    QCOMPARE(chart->windowTitle(), QString("Diagram of Usage Factors"));
    const char* names[] = {"UF1g", "UF1p", "UF2g", "UF2p"};
    const kolbarg::UsageFactorCurves& curves = f.State().Curves;
    for (int k = 0; k < 4; ++k) {
        QLineSeries* s = chart->Series(k);
        QCOMPARE(s->name(), QString(names[k]));
        QCOMPARE(s->count(), 609);
        QCOMPARE(s->at(0).x(), double(curves.ScanFirst));
        QCOMPARE(s->at(608).x(), double(curves.ScanLast));
    }
    windowtest::ChartIsReadable(chart, "kolbarg-chart", 0);
    // The curve UF1g at z* step 0, rounded to 3 decimals.
    auto shown = [&] { return chart->Series(0)->at(-curves.ScanFirst).y(); };
    auto stored = [&] {
        return std::nearbyint(double(curves.CurveUF1g[kolbarg::UsageFactorCurves::kOffset]) * 1000) / 1000;
    };
    QCOMPARE(shown(), stored());
    const double before = shown();
    f.Type("isigx1", "-150");
    QVERIFY(chart->isVisible());
    QVERIFY(shown() != before);
    QCOMPARE(shown(), stored());
    // A click on the chart closes it; the z* box closes an open chart.
    QTest::mouseClick(chart->findChild<QChartView*>("MSChart1")->viewport(), Qt::LeftButton);
    QTRY_VERIFY(!f.window->findChild<kolbarg::ChartWindow*>("chart"));
    button->click();
    QVERIFY(f.window->findChild<kolbarg::ChartWindow*>("chart"));
    f.Get<QCheckBox>("z_chbox")->click();
    QTRY_VERIFY(!f.window->findChild<kolbarg::ChartWindow*>("chart"));
    QVERIFY(!button->isEnabled());
}

void GraphicsWindowsTest::moreResultsRowsAndWheel() {
    Fixture f;
    f.Get<QPushButton>("CmdResult")->click();
    auto* more = f.window->findChild<kolbarg::MoreResultsWindow*>("detailedresult");
    QVERIFY(more && more->isVisible());
    QTableWidget* grid = more->Grid();
    QCOMPARE(grid->columnCount(), 4);
    QCOMPARE(grid->rowCount(), 29);  // grid rows 1 to 29 under the header
    QCOMPARE(grid->horizontalHeaderItem(0)->text(), QString(" Parameter"));
    QCOMPARE(grid->horizontalHeaderItem(3)->text(), QString(" Reference"));
    const std::pair<int, const char*> texts[] = {{0, " Ch 8.2 Girder forces"},
                                                 {1, " Q"},
                                                 {6, " Ch 8.3 Resistance parameters"},
                                                 {23, " Le"},
                                                 {26, " fTG"},
                                                 {27, ""}};
    for (auto [row, text] : texts) QCOMPARE(grid->item(row, 0)->text(), QString(text));
    QVERIFY(grid->item(0, 0)->font().bold());
    QCOMPARE(grid->item(23, 3)->text(), QString("Eq 8.18"));
    QCOMPARE(grid->item(23, 2)->text(), QString(" mm"));
    // The rows shown are the state's, and follow a change of the case.
    const QString le = grid->item(23, 1)->text();
    QCOMPARE(le.toStdString(), kolbarg::MoreResultsRows(f.State()).Rows[23].Cells[1]);
    f.Type("is1", "700");
    QVERIFY(grid->item(23, 1)->text() != le);
    QCOMPARE(grid->item(23, 1)->text().toStdString(), kolbarg::MoreResultsRows(f.State()).Rows[23].Cells[1]);

    // At its opening size every row with a text is in view (it opened 427 x
    // 308 pixels, a dozen rows), where the screen has room.
    QVERIFY(QTest::qWaitForWindowExposed(more));
    const int room = more->screen()->availableGeometry().height();
    int inView = 0;
    for (int row = 0; row < 27; ++row)
        inView += grid->viewport()->rect().contains(grid->visualItemRect(grid->item(row, 0)));
    const int rowHeight = grid->rowHeight(1);
    QVERIFY2(
        inView >= std::min(27, (room - 150) / rowHeight),
        qPrintable(QString("%1 rows of %2 px in view on a screen %3 px high").arg(inView).arg(rowHeight).arg(room)));
    QVERIFY(grid->viewport()->width() >= grid->fontMetrics().horizontalAdvance(" Ch 8.3 Resistance parameters") * 2);
    windowtest::SaveScreenshot(more, "kolbarg-more-results");

    // One notch, one row: up at the top stays at row 1, then down and up
    // (in a window made small enough to scroll).
    more->resize(more->width(), 300);
    QTest::qWait(50);
    auto wheel = [&](int delta) {
        QWheelEvent event(QPointF(20, 20), grid->viewport()->mapToGlobal(QPointF(20, 20)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(grid->viewport(), &event);
    };
    // Rows counted from 1, the first under the header.
    auto top = [more] { return more->TopRow() + 1; };
    QCOMPARE(top(), 1);
    wheel(120);
    QCOMPARE(top(), 1);
    const int steps[][2] = {{-120, 2}, {-120, 3}, {-120, 4}, {120, 3}, {-480, 4}};  // a big delta is still one notch
    for (auto [delta, row] : steps) {
        wheel(delta);
        QCOMPARE(top(), row);
    }
    for (int i = 0; i < 40; ++i) wheel(-120);
    const int bottom = top();
    QVERIFY(bottom > 4 && bottom <= 29);
    QCOMPARE(bottom, grid->verticalScrollBar()->maximum() + 1);
    more->findChild<QPushButton*>("ok")->click();
    QTRY_VERIFY(!f.window->findChild<kolbarg::MoreResultsWindow*>("detailedresult"));
}

// UF 12 is refused "(0.5 < UF < 1.5)": the chart's title, set as rich text,
// shows the reason whole on one line and wrapped, "<" and all (it used to
// stop at "(0.5").
void GraphicsWindowsTest::chartTitleShowsAReasonWhole() {
    Fixture f;
    auto [chart, more] = f.OpenResultWindows();
    QVERIFY(chart && more);
    f.Type("iufa", "12");
    f.notifier.texts.clear();
    const QString reason = QString::fromStdString(f.State().Status.Reason());
    QVERIFY2(reason.contains("0.5 < UF < 1.5"), qPrintable(reason));
    for (int width : {3000, 500}) {
        chart->resize(width, chart->height());
        QApplication::processEvents();
        QTextDocument shown;
        shown.setHtml(chart->Chart()->title());
        const QString text = shown.toPlainText().replace(QChar(0x2028), ' ').replace('\n', ' ');
        QVERIFY2(text.contains(reason), qPrintable(QString::number(width) + ": " + text));
    }
}

// t = 0 cannot be checked: the open windows say so instead of showing the
// values of the case before.
void GraphicsWindowsTest::failedCheckLeavesNoOldResults() {
    Fixture f;
    auto [chart, more] = f.OpenResultWindows();
    QVERIFY(chart && more);
    QVERIFY(chart->Series(0)->count() > 0);
    f.Type("it", "0");
    f.notifier.texts.clear();
    QVERIFY(f.State().Status.NotEvaluated());
    QVERIFY(chart->isVisible());
    for (int k = 0; k < 4; ++k) QCOMPARE(chart->Series(k)->count(), 0);
    QVERIFY(chart->Chart()->title().contains("no usage factors"));
    QVERIFY(!chart->Chart()->title().contains("did not scan"));
    QCOMPARE(more->Grid()->item(1, 1)->text(), QString("not evaluated"));
    QCOMPARE(more->Grid()->item(23, 1)->text(), QString("not evaluated"));

    // Sigy = -300 leaves Eq 7.16 without a real root: the check runs to its
    // end, but no curve rests on the plate flange it could not find, and the
    // empty chart names that reason, not a scan left out.
    f.Type("it", "20");
    QVERIFY(chart->Series(0)->count() > 0);
    f.Type("isigy1", "-300");
    f.notifier.texts.clear();
    QVERIFY(f.State().EffectivePlateStatus.NotEvaluated());
    for (int k = 0; k < 4; ++k) QCOMPARE(chart->Series(k)->count(), 0);
    const QString title(
        "Diagram of Usage Factors: no usage factors (Cy neg root for plate: 2 , "
        "ref eq 7.16. Decrease Sigy-stress)");
    QCOMPARE(chart->Title(), title);
    // The chart draws that title whole, on lines within its width.
    QApplication::processEvents();
    QGraphicsTextItem* drawn = nullptr;
    for (QGraphicsItem* item : chart->Chart()->scene()->items()) {
        auto* text = dynamic_cast<QGraphicsTextItem*>(item);
        if (text && text->toPlainText().startsWith("Diagram of Usage Factors")) drawn = text;
    }
    QVERIFY(drawn);
    const QStringList lines = drawn->toPlainText().split(QRegularExpression("[\\n\\x{2028}]"));
    QCOMPARE(lines.join(' '), title);
    const QFontMetrics metrics(chart->Chart()->titleFont());
    for (const QString& line : lines)
        QVERIFY2(metrics.horizontalAdvance(line) <= chart->Chart()->size().width(), qPrintable(line));
    QVERIFY(drawn->sceneBoundingRect().left() >= 0);
    QVERIFY(drawn->sceneBoundingRect().right() <= chart->Chart()->size().width());
    windowtest::SaveScreenshot(chart, "kolbarg-chart-long-title");
}

// The default case printed through the print routine of the menu, into a PDF:
// one page with the header, a buckling result row and the girder's stock
// picture (the figure is not to scale by default).
void GraphicsWindowsTest::printedPageHoldsHeaderResultsAndPicture() {
    Fixture f;
    QTemporaryDir dir;
    const QString pdf = dir.filePath("report.pdf");
    f.State().Input.PrintSelection = 2;
    // Every line inside the page's frame (a negative usage factor, -0.01 for
    // Eq 7.51 here, ran past it).
    const pagetest::PrintedPage page =
        pagetest::PrintInspected(pdf, [&](common::DrawingSurface& s) { f.window->PrintPage(s); });
    QVERIFY2(!page.failed, qPrintable(page.error));
    const QStringList faults = pagetest::OutsideTheFrame(page);
    QVERIFY2(faults.isEmpty(), qPrintable(faults.join('\n')));
    // The girder's figure, as the paper shows it: 1.1 times as wide as high
    // (w = 1.1 h in millimetres across and down), beside the girder block,
    // left of "Girder property:" and below the "Girder:" caption.
    const auto pictures = page.Of(common::DrawOp::Kind::Picture);
    QCOMPARE(pictures.size(), size_t(1));
    const QRectF figure = pictures[0].paper;
    QVERIFY2(std::abs(figure.width() / figure.height() - 1.1) < 1e-6,
             qPrintable(QString("%1 x %2 twips").arg(figure.width()).arg(figure.height())));
    const QRectF property = page.Text("Girder property:").paper;
    const QRectF caption = page.Text("Girder:").paper;
    QVERIFY(!property.isEmpty() && !caption.isEmpty());
    QVERIFY2(figure.left() >= caption.left() - 1 && figure.right() < property.left() && figure.top() > caption.bottom(),
             qPrintable(QString("figure (%1, %2)-(%3, %4)")
                            .arg(figure.left())
                            .arg(figure.top())
                            .arg(figure.right())
                            .arg(figure.bottom())));
    QVERIFY(RunTool("pdfinfo", {pdf}).contains(QRegularExpression("Pages:\\s+1\\n")));
    const QString text = RunTool("pdftotext", {"-layout", pdf, "-"});
    for (const char* expected : {"KOLBARG", "Girder check based on DNV-RP-C201/OS-C101", "Version 2.2.1",
                                 "GIRDER BUCKLING CONTROL:", "GIRDER YIELD CHECK:"}) {
        QVERIFY2(text.contains(expected), expected);
    }
    // The girder's shear force from the lateral pressure: psd (L1 + L2)/2 Lg/2
    // = 0.05 MPa x 2500 mm x 3000 mm = 375 000 N = 375.0 kN.
    QVERIFY(text.contains(QRegularExpression("Shear control\\s+Vsd/Vrd = 375\\.0/")));
    // pdfimages lists one line per image after its two heading lines: the
    // stock picture of the built-up T, 227 by 228 pixels.
    const QStringList images = RunTool("pdfimages", {"-list", pdf}).split('\n', Qt::SkipEmptyParts);
    QCOMPARE(images.size(), 3);
    QVERIFY2(images[2].contains(QRegularExpression("image\\s+227\\s+228")), qPrintable(images[2]));
}

void GraphicsWindowsTest::printMenuSetsTheSelectionEvenWhenCancelled() {
    Fixture f;
    QTimer closer;
    closer.setInterval(50);
    QObject::connect(&closer, &QTimer::timeout, [] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) dialog->reject();
    });
    closer.start();
    const std::pair<const char*, int> items[] = {{"mnupryi", 1}, {"mnuprbuyi", 2}, {"mnuprbu", 0}};
    for (auto [name, selection] : items) {
        f.window->findChild<QAction*>(name)->trigger();
        QCOMPARE(f.State().Input.PrintSelection, std::int16_t(selection));
    }
    QVERIFY(f.notifier.texts.empty());  // a cancel prints nothing and says nothing
}

void GraphicsWindowsTest::stockPicturesAndButtonFaces() {
    for (const char* name : {"pic_l", "pic_lb", "pic_t", "pic_f", "pic_hp", "pic_rhs", "pic_usp", "pic_l_stiff",
                             "pic_i_stiff", "pic_rhs_Stiff"}) {
        const QImage image = common::StockPicture(name);
        QCOMPARE(image.size(), QSize(227, 228));
        // The same picture in the resources, where picture boxes look.
        QCOMPARE(QImage(QString(":/pictures/%1.png").arg(name)).size(), QSize(227, 228));
        int steel = 0;  // the profile's walls across the line y = 100, below the plate
        for (int x = 60; x < 170; ++x) steel += image.pixelColor(x, 100) != QColor(Qt::white);
        QVERIFY2(steel >= 10, name);
    }
    for (const char* name : {"pic_gird_small_l", "pic_gird_small_u", "pic_small_i", "pic_small_fb"}) {
        QCOMPARE(common::StockPicture(name).size(), QSize(40, 40));
    }
    for (const char* name : {"pic_blank", "pic_gird_small_i", "pic_x", "", "pic_fb"}) {
        QVERIFY2(common::StockPicture(name).isNull(), name);
    }
    // The button faces follow the profile kinds: a T girder and an L stiffener
    // at start, a bulb flat after a change of the girder kind.
    Fixture f;
    auto* girder = f.Get<QPushButton>("cmdpic_gird");
    QCOMPARE(f.State().Hints.GirderPicture, std::string("pic_gird_small_t"));
    QVERIFY(!girder->icon().isNull());
    QVERIFY(!f.Get<QPushButton>("cmdpic_stiff")->icon().isNull());
    const QImage t = girder->icon().pixmap(QSize(40, 40), 1.0).toImage();
    f.State().Input.GirderType = 6;
    f.window->Recalculate();
    QCOMPARE(f.State().Hints.GirderPicture, std::string("pic_gird_small_hp"));
    QVERIFY(girder->icon().pixmap(QSize(40, 40), 1.0).toImage() != t);
    QCOMPARE(girder->icon().pixmap(QSize(40, 40), 1.0).toImage().convertToFormat(QImage::Format_ARGB32_Premultiplied),
             common::StockPicture("pic_gird_small_hp"));
    // The girder dialog's figure box finds the stock picture of its kind (the
    // figure is not to scale in a new project).
    f.State().Input.GirderType = 3;
    f.window->Recalculate();
    girder->click();
    common::PictureBox* figure = nullptr;
    QTRY_VERIFY((figure = f.window->findChild<common::PictureBox*>("pic1")) && figure->isVisible());
    // On a scaled screen the box holds the picture at the screen's pixels:
    // compared pixel for pixel only at one pixel a dot.
    const qreal ratio = figure->image().devicePixelRatio();
    if (ratio == 1) {
        QTRY_COMPARE(figure->image().copy(0, 0, 227, 228), common::StockPicture("pic_t"));
    } else {
        QTRY_VERIFY([&] {  // the T's walls across the line y = 100, below the plate
            const QImage shown = figure->image();
            int steel = 0;
            for (int x = qRound(60 * ratio); x < qRound(170 * ratio); ++x)
                steel += shown.pixelColor(x, qRound(100 * ratio)) != QColor(Qt::white);
            return steel >= 10;
        }());
    }
}

// Pictures of the chart and More Results windows beside the tests, to look at;
// on a real display (QT_QPA_PLATFORM=xcb) also the screen.
void GraphicsWindowsTest::windowPictures() {
    Fixture f;
    auto [chart, more] = f.OpenResultWindows();
    QVERIFY(chart && more);
    const QDir folder(QCoreApplication::applicationDirPath());
    QVERIFY(chart->grab().save(folder.filePath("kolbarg-chart-window.png")));
    QVERIFY(more->grab().save(folder.filePath("kolbarg-more-results.png")));
    if (QGuiApplication::platformName() == "xcb") {
        QTest::qWait(500);
        QVERIFY(f.window->screen()->grabWindow(0).save(folder.filePath("kolbarg-graphics-screen.png")));
    }
}

QTEST_MAIN(GraphicsWindowsTest)
#include "GraphicsWindowsTest.moc"
