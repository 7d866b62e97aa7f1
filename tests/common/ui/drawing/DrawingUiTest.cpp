// The Qt back ends of the drawing surface: the picture box's image, the PDF
// page and the print command's copies. Run offscreen.
//
// Hand values used below (Arial's advance widths, which Liberation Sans
// shares, in thousandths of an em): "SmGasdfghjklpoiuytre" =
// S 667 + m 833 + G 778 + a 556 + s 500 + d 556 + f 278 + g 556 + h 556 +
// j 222 + k 500 + l 222 + p 556 + o 556 + i 222 + u 556 + y 500 + t 278 +
// r 333 + e 556 = 9781, so 9.781 em: at 10 points 97.81 pt = 1956.2 twips.
// One line of Liberation Sans is ascent 0.905 + descent 0.212 = 1.117 em:
// at 10 points 223.4 twips.
#include "common/core/ReportGrid.h"
#include "common/core/RowProgress.h"
#include "common/ui/PainterSurface.h"
#include "common/ui/PictureBox.h"
#include "common/ui/PrintCommand.h"

#include <QApplication>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QPdfWriter>
#include <QPrinter>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <atomic>
#include <cmath>
#include <functional>
#include <string>
#include <stdexcept>
#include <vector>

#include <unistd.h>

using namespace common;

namespace {

// Runs a poppler tool on a file (pdftotext writes to its standard output);
// empty when the tool is missing.
QString Poppler(const QString& tool, const QString& file) {
    if (QStandardPaths::findExecutable(tool).isEmpty()) return {};
    QStringList args{file};
    if (tool == QLatin1String("pdftotext")) args << QStringLiteral("-");
    QProcess p;
    p.start(tool, args);
    p.waitForFinished(20000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

int PdfPages(const QString& file) {
    const QString info = Poppler(QStringLiteral("pdfinfo"), file);
    for (const QString& line : info.split('\n'))
        if (line.startsWith(QLatin1String("Pages:"))) return line.mid(6).trimmed().toInt();
    return -1;
}

// A small report: the 10-point grid, a header box and two texts.
void SmallReport(DrawingSurface& s) {
    const ReportGrid grid = ReportGrid::Measure(s, ReportGrid::kTitleKolbarG);
    grid.Use(s, 11);
    s.SetFillStyle(FillStyle::Transparent);
    s.BoxStep(grid.LeftMargin(11), 2, 0.85 * grid.Columns(11), 4.8);
    s.SetFontSize(15);
    s.SetCurrent(grid.LeftMargin(11) + 0.5, 2);
    s.Print("K O L B A R G ");
    s.SetFontSize(8);
    s.Print("Version 2.2.1");
}

}  // namespace

class DrawingUiTest : public QObject {
    Q_OBJECT
private slots:
    void pictureBoxDrawsLinesAndFilledBoxesOnTheExpectedPixels();
    void everyLineStyleDrawsThePatternItNames();
    void pictureBoxKeepsItsDrawingAndClsClearsIt();
    void pictureBoxScaleModesFollowTheScreenDpi();
    void pictureBoxPicturesBorderAndAutoSize();
    void pictureBoxDrawsAtTheScreensPixelRatio();
    void arialIsMeasuredWithArialMetrics();
    void pdfReportIsOnePageWithItsText();
    void pdfFailureLeavesTheOldFileAndSaysWhy();
    void printCopiesToAFileArePagesOfOneDocument();
    void printedLineOfWidthOneIsOneSixHundredthInch();
    void cancelledPrinterDialogPrintsNothing();
    void printingOverAPdfReplacesItWhole();
};

void DrawingUiTest::pictureBoxDrawsLinesAndFilledBoxesOnTheExpectedPixels() {
    PictureBox box;
    box.setBackColour(kWhite);
    box.resize(200, 100);
    DrawingSurface& s = box.surface();
    s.Cls();
    // 200 x 100 pixels scaled 0..100 across and 50..0 up: 2 pixels per unit,
    // y = 50 at the top row, y = 0 at the bottom.
    s.Scale(0, 50, 100, 0);
    s.SetForeColor(kBlack);
    s.Line(5, 45, 75, 45);  // pixel row (50 - 45) x 2 = 10, columns 10..150
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(kRed);
    s.Box(10, 35, 30, 15);  // pixels x 20..60, y 30..70, interior red
    const QImage& img = box.image();
    QCOMPARE(img.size(), QSize(200, 100));
    QCOMPARE(img.pixelColor(80, 10), QColor(Qt::black));
    QCOMPARE(img.pixelColor(80, 13), QColor(Qt::white));
    QCOMPARE(img.pixelColor(40, 50), QColor(Qt::red));
    QCOMPARE(img.pixelColor(20, 50), QColor(Qt::black));  // outline in ForeColor
    QCOMPARE(img.pixelColor(100, 50), QColor(Qt::white));
    // DrawWidth 4: a line 4 pixels thick around row 90 (y = 5).
    s.SetDrawWidth(4);
    s.Line(50, 5, 90, 5);
    QCOMPARE(img.pixelColor(140, 89), QColor(Qt::black));
    QCOMPARE(img.pixelColor(140, 91), QColor(Qt::black));
    QCOMPARE(img.pixelColor(140, 85), QColor(Qt::white));
    // A box drawn while the fill is solid hides what lay inside it.
    s.SetDrawWidth(1);
    s.SetFillColor(kGreen);
    s.Box(5, 48, 95, 2);
    QCOMPARE(img.pixelColor(80, 10), QColor(Qt::green));
    // A circle's radius is measured across: scaled 2 pixels a unit across and
    // 1 down, a radius of 10 units is 20 pixels both ways on the device.
    s.Cls();
    s.Scale(0, 100, 100, 0);
    s.SetFillColor(kBlack);
    s.Circle(50, 50, 10);  // centre pixel (100, 50)
    for (const QPoint inside : {QPoint(117, 50), QPoint(83, 50), QPoint(100, 67), QPoint(100, 33)})
        QVERIFY2(img.pixelColor(inside) == QColor(Qt::black),
                 qPrintable(QString("%1,%2").arg(inside.x()).arg(inside.y())));
    for (const QPoint outside : {QPoint(123, 50), QPoint(77, 50), QPoint(100, 73), QPoint(100, 27)})
        QVERIFY2(img.pixelColor(outside) == QColor(Qt::white),
                 qPrintable(QString("%1,%2").arg(outside.x()).arg(outside.y())));
}

// Each line style draws what it is called, read from the inked runs along a
// line 1 pixel wide: solid one run, dashed long dashes, dotted short dots,
// dash-dot long and short in turn (never two dots or two dashes together).
void DrawingUiTest::everyLineStyleDrawsThePatternItNames() {
    PictureBox box;
    box.setBackColour(kWhite);
    box.resize(400, 40);
    DrawingSurface& s = box.surface();
    s.Scale(0, 40, 400, 0);  // one unit a pixel, y up
    const std::pair<DrawStyle, const char*> styles[] = {
        {DrawStyle::Solid, "L"}, {DrawStyle::Dashed, "LL"}, {DrawStyle::Dotted, "SS"}, {DrawStyle::DashDot, "LSLS"}};
    for (const auto& [style, expected] : styles) {
        s.Cls();
        s.SetForeColor(kBlack);
        s.SetDrawStyle(style);
        s.Line(0, 20, 400, 20);
        const QImage& img = box.image();
        // The runs of ink along the row, each long (a dash) or short (a dot),
        // the partial ones at either end left out.
        std::vector<int> runs;
        int run = 0;
        for (int x = 0; x < img.width(); ++x) {
            if (qGray(img.pixel(x, 20)) < 128) {
                ++run;
            } else if (run > 0) {
                runs.push_back(run);
                run = 0;
            }
        }
        if (run > 0) runs.push_back(run);
        QString kinds;
        if (runs.size() == 1) kinds = "L";
        for (std::size_t k = 1; k + 1 < runs.size(); ++k) kinds += runs[k] >= 4 ? "L" : "S";
        QVERIFY2(kinds.size() >= 1, expected);
        // The pattern repeats along the line.
        QString pattern = expected;
        while (pattern.size() < kinds.size() + 4) pattern += expected;
        const bool repeats = style == DrawStyle::Solid ? kinds == "L" : pattern.contains(kinds) && kinds.size() >= 8;
        QVERIFY2(repeats, qPrintable(QString(expected) + ": " + kinds));
    }
}

// On a scaled screen (QT_SCALE_FACTOR 1.25 or 1.5; the test runs under both)
// the box draws with the screen's pixels: its image has the device pixel
// ratio, lines are sharp, and a line on the last pixel column of the box is
// drawn, not lost when a one-to-one image was scaled up.
void DrawingUiTest::pictureBoxDrawsAtTheScreensPixelRatio() {
    PictureBox box;
    box.setBackColour(kWhite);
    box.resize(200, 100);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    const double ratio = box.devicePixelRatioF();
    if (ratio == 1) QSKIP("the screen is not scaled (QT_SCALE_FACTOR)");
    DrawingSurface& s = box.surface();
    s.Cls();
    // One user unit per pixel of the box.
    s.Scale(0, 0, 200, 100);
    QCOMPARE(s.ScaleWidth(), 200.0);
    s.SetForeColor(kBlack);
    s.Box(0, 0, 199, 99);  // the frame on the box's outermost pixels
    s.Line(100, 0, 100, 100);
    const QImage& img = box.image();
    QCOMPARE(img.devicePixelRatio(), ratio);
    QCOMPARE(img.size(), QSize(std::lround(200 * ratio), std::lround(100 * ratio)));
    const int middle = img.height() / 2;
    // Each frame line and the middle line: black device pixels, and no grey.
    const auto blackNear = [&](int column) {
        for (int x = std::max(0, column - 1); x <= std::min(img.width() - 1, column + 1); ++x)
            if (img.pixelColor(x, middle) == QColor(Qt::black)) return true;
        return false;
    };
    QVERIFY(blackNear(0));
    QVERIFY(blackNear(static_cast<int>(199 * ratio)));
    QVERIFY(blackNear(static_cast<int>(100 * ratio)));
    QVERIFY(img.pixelColor(0, static_cast<int>(99 * ratio)) == QColor(Qt::black) ||
            img.pixelColor(0, img.height() - 1) == QColor(Qt::black));
    for (int x = 0; x < img.width(); ++x) {
        const QColor c = img.pixelColor(x, middle);
        QVERIFY2(c == QColor(Qt::black) || c == QColor(Qt::white), qPrintable(c.name()));
    }
    // What the screen shows of the box is the image, pixel for pixel.
    const QImage shown = box.grab().toImage();
    QCOMPARE(shown.size(), img.size());
}

void DrawingUiTest::pictureBoxKeepsItsDrawingAndClsClearsIt() {
    PictureBox box;
    box.setBackColour(kWhite);
    box.resize(120, 80);
    box.show();
    QVERIFY(QTest::qWaitForWindowExposed(&box));
    DrawingSurface& s = box.surface();
    s.Cls();
    s.Scale(0, 0, 120, 80);
    s.SetFillStyle(FillStyle::Solid);
    s.SetFillColor(kBlue);
    s.Box(10, 10, 50, 50);
    // What the widget shows after a repaint (an uncovered window) is the drawing.
    const QImage shown = box.grab().toImage();
    QCOMPARE(shown.pixelColor(30, 30), QColor(Qt::blue));
    // A larger box keeps the drawing and reports the new area.
    int resized = 0;
    connect(&box, &PictureBox::areaResized, [&] { ++resized; });
    box.resize(160, 90);
    QCOMPARE(resized, 1);
    QCOMPARE(box.image().pixelColor(30, 30), QColor(Qt::blue));
    QCOMPARE(box.image().pixelColor(150, 85), QColor(Qt::white));
    s.Cls();
    QCOMPARE(box.image().pixelColor(30, 30), QColor(Qt::white));
    QCOMPARE(s.CurrentX(), 0.0);
}

void DrawingUiTest::pictureBoxScaleModesFollowTheScreenDpi() {
    PictureBox box;
    box.resize(300, 150);
    DrawingSurface& s = box.surface();
    const double dpi = box.dotsPerInch();
    QVERIFY(dpi > 0);
    // twips = pixels x 1440 / dpi (x 15 at 96 dpi); millimetres = twips x 25.4 / 1440
    QCOMPARE(TwipsToPixels(15, 96), 1.0);
    QCOMPARE(TwipsToPixels(3405, 96), 227.0);
    QVERIFY(qAbs(s.ScaleWidth() - 300 * 1440 / dpi) < 1e-6);
    s.SetScaleMode(ScaleMode::Millimetres);
    QVERIFY(qAbs(s.ScaleHeight() - 150 * 25.4 / dpi) < 1e-6);
    // A fresh box: MS Sans Serif 8.25 in the window-text colour.
    QCOMPARE(s.FontName(), std::string("MS Sans Serif"));
    QCOMPARE(s.FontSize(), 8.25);
    QCOMPARE(s.ForeColor(), SystemColour(8));
    QCOMPARE(FontFamilyFor("arial"), QStringLiteral("Liberation Sans"));
}

void DrawingUiTest::pictureBoxPicturesBorderAndAutoSize() {
    PictureBox box;
    box.setBackColour(kWhite);
    box.resize(100, 100);
    box.setPictureSource([](const QString& name) {
        if (name != QLatin1String("stock")) return QImage();
        QImage img(30, 20, QImage::Format_RGB32);
        img.fill(Qt::red);
        return img;
    });
    DrawingSurface& s = box.surface();
    // PaintPicture stretches the picture into its rectangle: 100 x 100 pixels
    // scaled 0..10, so (2, 2) 4 wide 3 high covers pixels 20..60 by 20..50.
    s.Cls();
    s.Scale(0, 0, 10, 10);
    s.PaintPicture("stock", 2, 2, 4, 3);
    s.PaintPicture("no such picture", 7, 7, 2, 2);  // draws nothing
    QCOMPARE(box.image().pixelColor(58, 48), QColor(Qt::red));
    QCOMPARE(box.image().pixelColor(62, 40), QColor(Qt::white));
    QCOMPARE(box.image().pixelColor(80, 80), QColor(Qt::white));
    // A border of one line and a box that takes its picture's size.
    s.SetBorderStyle(1);
    s.SetAutoSize(true);
    s.SetPicture("stock");
    QCOMPARE(box.size(), QSize(32, 22));
    QCOMPARE(box.image().size(), QSize(30, 20));
    QCOMPARE(box.image().pixelColor(15, 10), QColor(Qt::red));
    // The empty picture: the background alone.
    s.SetPicture("");
    QCOMPARE(box.image().pixelColor(15, 10), QColor(Qt::white));
}

void DrawingUiTest::arialIsMeasuredWithArialMetrics() {
    // On a PDF page (1200 dpi) and on a picture box, in twips at 10 points.
    QTemporaryDir dir;
    QPdfWriter writer(dir.filePath(QStringLiteral("m.pdf")));
    PagePainterSurface page(writer);
    PictureBox box;
    box.resize(100, 100);
    // On paper the widths are the design widths; on a 96-dpi screen glyph
    // advances come in whole pixels, so they may be a few per cent off.
    struct Case {
        DrawingSurface* s;
        double tolerance;
    };
    for (const Case& c : {Case{&page, 0.005}, Case{&box.surface(), 0.05}}) {
        DrawingSurface* s = c.s;
        s->SetScaleMode(ScaleMode::Twips);
        s->SetFontName("arial");
        s->SetFontSize(10);
        const double w = s->TextWidth(ReportGrid::kWidthSample);
        const double h = s->TextHeight(ReportGrid::kTitleKolbarG);
        QVERIFY2(qAbs(w - 1956.2) < c.tolerance * 1956.2, qPrintable(QString::number(w)));
        QVERIFY2(qAbs(h - 223.4) < c.tolerance * 223.4, qPrintable(QString::number(h)));
        // One height for every text; widths differ by letter.
        QCOMPARE(s->TextHeight("s"), s->TextHeight("H"));
        QVERIFY(s->TextWidth("W") > s->TextWidth("i"));
    }
    page.Abandon();
}

void DrawingUiTest::pdfReportIsOnePageWithItsText() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    const PrintRun run = PrintReportToPdf(file, SmallReport);
    QVERIFY2(!run.Failed, qPrintable(run.Error));
    QCOMPARE(run.CopiesPrinted, 1);
    QVERIFY(QFile::exists(file));
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(PdfPages(file), 1);
    const QString text = Poppler(QStringLiteral("pdftotext"), file);
    QVERIFY2(text.contains(QLatin1String("Version 2.2.1")), qPrintable(text));
    // (pdftotext may join the spaced title's letters)
    QVERIFY2(QString(text).remove(' ').contains(QLatin1String("KOLBARG")), qPrintable(text));
}

void DrawingUiTest::pdfFailureLeavesTheOldFileAndSaysWhy() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    {
        QFile old(file);
        QVERIFY(old.open(QIODevice::WriteOnly));
        old.write("old report");
    }
    const PrintRun run = PrintReportToPdf(file, [](DrawingSurface& s) {
        s.Print("half a page");
        throw std::runtime_error("Eq 7.16 has no real root here");
    });
    QVERIFY(run.Failed);
    QCOMPARE(run.CopiesPrinted, 0);
    QVERIFY(PrintFailureText(run).contains(QLatin1String("could not be printed")));
    QVERIFY(PrintFailureText(run).contains(QLatin1String("Eq 7.16 has no real root here")));
    QFile old(file);
    QVERIFY(old.open(QIODevice::ReadOnly));
    QCOMPARE(old.readAll(), QByteArray("old report"));
}

void DrawingUiTest::printCopiesToAFileArePagesOfOneDocument() {
    // The printer of the print command, set to write a PDF file: the copies
    // are the pages of one document, each drawn from a fresh surface (jobs of
    // their own would each write the file anew, leaving one page).
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("printer.pdf"));
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    printer.setCopyCount(3);
    QVERIFY(PrintsToFile(printer));

    int calls = 0;
    std::vector<double> frameWidths;
    const PrintRun three = PrintCopies(printer, 3, [&](DrawingSurface& s) {
        ++calls;
        frameWidths.push_back(s.DrawWidth());  // every copy starts fresh
        SmallReport(s);
        s.SetDrawWidth(4);
        s.SetFontSize(20);
    });
    QVERIFY2(!three.Failed, qPrintable(three.Error));
    QCOMPARE(three.CopiesPrinted, 3);
    QCOMPARE(calls, 3);
    QCOMPARE(frameWidths, (std::vector<double>{1, 1, 1}));
    QCOMPARE(printer.copyCount(), 1);  // the driver is not asked for copies
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        QSKIP("pdfinfo (poppler-utils) is not installed");
    QCOMPARE(PdfPages(file), 3);
    // Every page carries the whole report in the same type.
    const QString text = Poppler(QStringLiteral("pdftotext"), file);
    QCOMPARE(text.count(QLatin1String("Version 2.2.1")), 3);

    // None asked: nothing printed.
    calls = 0;
    QCOMPARE(PrintCopies(printer, 0, [&](DrawingSurface&) { ++calls; }).CopiesPrinted, 0);
    QCOMPARE(calls, 0);

    // A failure inside the second copy: the document is dropped, no copy is
    // counted as printed and the copies after it are not drawn.
    calls = 0;
    const PrintRun failed = PrintCopies(printer, 3, [&](DrawingSurface& s) {
        ++calls;
        SmallReport(s);
        if (calls == 2) throw std::runtime_error("printer out of paper");
    });
    QVERIFY(failed.Failed);
    QCOMPARE(failed.CopiesPrinted, 0);
    QCOMPARE(calls, 2);
    QCOMPARE(failed.Error, QStringLiteral("printer out of paper"));
    QVERIFY(!PrintFailureText(failed).contains(QLatin1String("copies printed")));
}

void DrawingUiTest::cancelledPrinterDialogPrintsNothing() {
    bool dialogSeen = false;
    QTimer::singleShot(0, [&] {
        if (auto* dialog = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
            dialogSeen = true;
            dialog->reject();
        }
    });
    int calls = 0;
    const PrintOutcome outcome =
        PrintReportCopies(nullptr, QStringLiteral("KolbarG"), {}, [&](DrawingSurface&) { ++calls; });
    QVERIFY(dialogSeen);
    QCOMPARE(outcome, PrintOutcome::Cancelled);
    QCOMPARE(calls, 0);
}

namespace {
// Stops every file work it is given at once, as the user's Cancel does.
struct StopAtOnce : common::RowProgress {
    bool Rows(int, int) override { return true; }
    void Working(const std::string&, const std::function<void(const std::atomic<bool>&)>& work) override {
        const std::atomic<bool> stop{true};
        work(stop);
    }
};
}  // namespace

// Printing to a PDF already there draws the document elsewhere and puts it in
// the file's place as a case file is saved: the old document stays whole
// until then (another name for it, a hard link, still holds it), no other
// file is left beside it, and a print stopped before leaves it as it was.
void DrawingUiTest::printingOverAPdfReplacesItWhole() {
    QTemporaryDir dir;
    const QString file = dir.filePath(QStringLiteral("report.pdf"));
    const QString link = dir.filePath(QStringLiteral("kept.pdf"));
    const QByteArray old = "%PDF-1.4 the report printed before\n";
    {
        QFile f(file);
        QVERIFY(f.open(QIODevice::WriteOnly));
        f.write(old);
    }
    QCOMPARE(::link(file.toLocal8Bit().constData(), link.toLocal8Bit().constData()), 0);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(file);
    auto contents = [](const QString& path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    };
    {
        StopAtOnce stopper;
        const common::FileCallsThrough through(stopper);
        QVERIFY_THROWS_EXCEPTION(common::RowRunCancelled, PrintCopies(printer, 1, SmallReport));
    }
    QCOMPARE(contents(file), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
    const PrintRun run = PrintCopies(printer, 2, SmallReport);
    QVERIFY2(!run.Failed, qPrintable(run.Error));
    QCOMPARE(run.CopiesPrinted, 2);
    QCOMPARE(printer.outputFileName(), file);
    QVERIFY(contents(file).startsWith("%PDF-"));
    QVERIFY(contents(file) != old);
    QCOMPARE(contents(link), old);
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 2);
}

// A line drawn 1 wide on the printer is 1/600 inch thick on paper, and one
// drawn 3 wide 3/600 inch, whatever the printer's resolution: the page goes
// through the print command's copies to a printer writing a PDF file, which
// poppler renders at 1200 dots per inch, where 1/600 inch is 2 dots. The
// thickness is the darkness summed across the line (its edges may be grey).
void DrawingUiTest::printedLineOfWidthOneIsOneSixHundredthInch() {
    if (QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) QSKIP("poppler's pdftoppm is missing");
    for (const int dpi : {600, 1200}) {
        QTemporaryDir dir;
        const QString file = dir.filePath(QStringLiteral("lines.pdf"));
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(file);
        printer.setResolution(dpi);
        const PrintRun run = PrintCopies(printer, 1, [](DrawingSurface& s) {
            // Twips: one inch is 1440. A horizontal line 1 wide at 1 inch
            // down, one 3 wide at 2 inches, each from 1 to 3 inches across.
            s.SetDrawWidth(1);
            s.Line(1440, 1440, 4320, 1440);
            s.SetDrawWidth(3);
            s.Line(1440, 2880, 4320, 2880);
        });
        QVERIFY2(!run.Failed, qPrintable(run.Error));
        QProcess render;
        render.start(QStringLiteral("pdftoppm"),
                     {QStringLiteral("-r"), QStringLiteral("1200"), QStringLiteral("-gray"), QStringLiteral("-png"),
                      QStringLiteral("-x"), QStringLiteral("2000"), QStringLiteral("-y"), QStringLiteral("0"),
                      QStringLiteral("-W"), QStringLiteral("100"), QStringLiteral("-H"), QStringLiteral("4800"),
                      QStringLiteral("-singlefile"), file, dir.filePath(QStringLiteral("page"))});
        QVERIFY(render.waitForFinished(60000));
        const QImage page(dir.filePath(QStringLiteral("page.png")));
        QVERIFY(!page.isNull());
        // Down a column through both lines (the rendered strip is 100 dots
        // wide from 1.67 inches across and 4 inches tall; the printable
        // area's margins move the lines), the darkness of each dark run, in
        // dots of 1/1200 inch.
        std::vector<double> runs;
        bool inRun = false;
        for (int y = 0; y < page.height(); ++y) {
            const double dark = (255 - qGray(page.pixel(page.width() / 2, y))) / 255.0;
            if (dark > 0.02 && !inRun) runs.push_back(0);
            inRun = dark > 0.02;
            if (inRun) runs.back() += dark;
        }
        QCOMPARE(runs.size(), std::size_t(2));
        const double one = runs[0], three = runs[1];
        QVERIFY2(std::abs(one - 2) < 0.6,
                 qPrintable(QString("%1 dpi: width 1 is %2 dots of 1/1200 inch").arg(dpi).arg(one)));
        QVERIFY2(std::abs(three - 6) < 0.8,
                 qPrintable(QString("%1 dpi: width 3 is %2 dots of 1/1200 inch").arg(dpi).arg(three)));
    }
}

QTEST_MAIN(DrawingUiTest)
#include "DrawingUiTest.moc"
