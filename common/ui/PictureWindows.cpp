/*
 * Draws fixed reference tables into pixmaps in code and shows each one in an explanation window,
 * whose text label holds the picture. UsageFactorTable paints a small two-row table with a note
 * below it. MomentFactorTable makes a pixmap of MomentFactorTableSize and passes its painter to
 * DrawMomentFactorTable. That function draws the grid and headings, and then one row for each
 * entry of kMomentFactorCases, with its factor texts and a sketch of beam, load and supports. The
 * window functions pair each pixmap with a caption and turn on SetBackgroundCloses.
 */
#include "common/ui/PictureWindows.h"

#include "common/ui/ExplanationWindow.h"
#include "common/ui/MomentFactors.h"

#include <QLabel>
#include <QPainter>
#include <QPolygon>

namespace common {

// A QPixmap's contents start uninitialised, so it is filled white before drawing.
QPixmap Blank(int w, int h) {
    QPixmap pixmap(w, h);
    pixmap.fill(Qt::white);
    return pixmap;
}

// Sized in pixels, not points, so the pictures keep their size whatever the screen dpi.
QFont PictureFont(int pixels, bool bold) {
    QFont font("Liberation Sans");
    font.setPixelSize(pixels);
    font.setBold(bold);
    return font;
}

// Reuses the window's text label to hold the image: word wrap off, minimum width 0, and fixed at
// the picture's size.
ExplanationWindow* PictureWindow(const QString& caption, const QPixmap& picture, QWidget* owner) {
    auto* window = new ExplanationWindow(caption, QString(), owner);
    QLabel* label = window->Text();
    label->setObjectName("Picture1");
    label->setMinimumWidth(0);
    label->setWordWrap(false);
    label->setPixmap(picture);
    label->setFixedSize(picture.size());
    return window;
}

// The table of basic usage factors of the WSD format.
QPixmap UsageFactorTable() {
    // The layout is fixed in pixels. A heading row and a value row are 22 each, and the first
    // column of 130 plus five cells of 52 make the grid 390 wide, from x 8 to 398 in the 401-wide
    // pixmap.
    QPixmap pixmap = Blank(401, 205);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    p.setFont(PictureFont(12, true));
    p.drawText(QRect(8, 6, 385, 18), Qt::AlignLeft, "DNV-OS-C201, Sec 2, E201");
    p.setFont(PictureFont(12));
    p.drawText(QRect(8, 26, 385, 18), Qt::AlignLeft, "Table E1  Basic usage factor n0");
    const char* conditions[] = {"a)", "b)", "c)", "d)", "e)"};
    const char* factors[] = {"0.60", "0.80", "1.00", "1.00", "1.00"};
    const int left = 8, top = 52, first = 130, cell = 52, row = 22;
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(left, top, first + 5 * cell, 2 * row);
    p.drawLine(left, top + row, left + first + 5 * cell, top + row);
    p.drawText(QRect(left + 4, top, first - 8, row), Qt::AlignVCenter, "Loading condition");
    p.drawText(QRect(left + 4, top + row, first - 8, row), Qt::AlignVCenter, "n0");
    // The left line of each cell, with the condition above its factor; index i pairs the two
    // arrays.
    for (int i = 0; i < 5; ++i) {
        const int x = left + first + i * cell;
        p.drawLine(x, top, x, top + 2 * row);
        p.drawText(QRect(x, top, cell, row), Qt::AlignCenter, conditions[i]);
        p.drawText(QRect(x, top + row, cell, row), Qt::AlignCenter, factors[i]);
    }
    p.setFont(PictureFont(11));
    p.drawText(QRect(8, 110, 385, 90), Qt::TextWordWrap,
               "The footnotes of the table give raised factors for loading conditions with environmental "
               "loads, and the 0.75 factor below which environmental loads may be disregarded: see the "
               "standard.");
    return pixmap;
}

ExplanationWindow* UsageFactorWindow(QWidget* owner) {
    ExplanationWindow* window = PictureWindow("Basic Usage factor", UsageFactorTable(), owner);
    window->SetBackgroundCloses(true);
    return window;
}

namespace {

// Text with a subscript ("k" and "m"), centred in the rect.
void DrawSubscripted(QPainter& p, const QRect& rect, const QString& base, const QString& sub) {
    // Relies on the painter's font having a pixel size, as PictureFont sets it. The small font is
    // three quarters of it (12 gives 9). Both parts are measured so the pair is centred as one,
    // the small text sits a quarter of the base size lower, and the painter's font is restored at
    // the end.
    const QFont font = p.font();
    QFont small = font;
    small.setPixelSize(font.pixelSize() * 3 / 4);
    const int wBase = QFontMetrics(font).horizontalAdvance(base);
    const int wSub = QFontMetrics(small).horizontalAdvance(sub);
    const int x = rect.center().x() - (wBase + wSub) / 2;
    // The baseline is half the ascent below the rect's centre, so the letters sit across the
    // centre line.
    const int baseline = rect.center().y() + QFontMetrics(font).ascent() / 2 - 1;
    p.drawText(x, baseline, base);
    p.setFont(small);
    p.drawText(x + wBase, baseline + font.pixelSize() / 4, sub);
    p.setFont(font);
}

// A fixed end: the wall at x with its hatching on the outer side (`outward`
// -1 to the left, +1 to the right).
void DrawFixedEnd(QPainter& p, int x, int y, int outward) {
    // A thick wall 24 pixels tall centred on y, then five hatch strokes 5 apart from y-10 to y+10,
    // each running 6 outward and 6 down.
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(x, y - 12, x, y + 12);
    p.setPen(QPen(Qt::black, 1));
    for (int k = 0; k < 5; ++k) {
        const int yk = y - 10 + 5 * k;
        p.drawLine(x, yk, x + 6 * outward, yk + 6);
    }
}

// A simple support: a triangle under the beam end at x, on its ground line.
void DrawSimpleEnd(QPainter& p, int x, int y) {
    // The triangle's tip is one pixel under the beam and its base is 12 wide and 10 lower; the
    // ground line lies 2 below the base and is 18 wide. The white fill hides grid lines behind it,
    // and the brush is reset afterwards.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygon({QPoint(x, y + 1), QPoint(x - 6, y + 11), QPoint(x + 6, y + 11)}));
    p.drawLine(x - 9, y + 13, x + 9, y + 13);
    p.setBrush(Qt::NoBrush);
}

}  // namespace

// The sketch of one case: the beam from x1 (end 1) to x3 (end 3) at height
// y, its line load above it and its two supports.
void DrawMomentFactorSketch(QPainter& p, const MomentFactorCase& c, int x1, int x3, int y) {
    // The grey load is drawn before the beam so the beam line lies over it. A uniform load is an
    // 11-high band ending 2 above the beam; any other load is a triangle rising from nothing at
    // end 1 to 18 high at end 3.
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(QColor(215, 215, 215));
    if (c.load == LineLoad::Uniform) {
        p.drawRect(x1, y - 13, x3 - x1, 11);
    } else {
        p.drawPolygon(QPolygon({QPoint(x1, y - 2), QPoint(x3, y - 2), QPoint(x3, y - 20)}));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(Qt::black, 2));
    p.drawLine(x1, y, x3, y);
    // Fixed ends hatch outward: end 1 to the left, end 3 to the right.
    if (c.end1 == BeamEnd::Fixed) DrawFixedEnd(p, x1, y, -1);
    else DrawSimpleEnd(p, x1, y);
    if (c.end3 == BeamEnd::Fixed) DrawFixedEnd(p, x3, y, 1);
    else DrawSimpleEnd(p, x3, y);
}

// The table of bending-moment and shear-force factors of a single-span beam,
// one row with its sketch per load and support case.
namespace {
constexpr int kTableLeft = 8, kTableTop = 32, kCaseW = 34, kSketchW = 176, kCell = 62, kHead = 20, kRow = 50;
// 34 + 176 + 5 * 62 = 520 pixels.
constexpr int kTableW = kCaseW + kSketchW + 5 * kCell;
// Two 20-pixel heading rows under the top of 32 give 72, plus 50 per case.
constexpr int kTableBottom = kTableTop + 2 * kHead + int(kMomentFactorCases.size()) * kRow;
}  // namespace

// The table with an 8-pixel margin on each side, and 72 pixels below it for the note.
QSize MomentFactorTableSize() { return QSize(kTableW + 2 * kTableLeft, kTableBottom + 72); }

// Draws the same table that DrawMomentFactorTable can paint on another painter, in these pixel
// coordinates.
QPixmap MomentFactorTable() {
    QPixmap pixmap = Blank(MomentFactorTableSize().width(), MomentFactorTableSize().height());
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawMomentFactorTable(p);
    return pixmap;
}

void DrawMomentFactorTable(QPainter& p) {
    const int left = kTableLeft, top = kTableTop, caseW = kCaseW, sketchW = kSketchW, cell = kCell, head = kHead;
    const int row = kRow, tableW = kTableW, bottom = kTableBottom;
    p.setPen(Qt::black);
    p.setFont(PictureFont(13, true));
    p.drawText(QRect(left, 6, tableW, 20), Qt::AlignLeft | Qt::AlignVCenter,
               "Bending-moment and shear-force factors, single span under a line load");

    // The sketch supports stand 34 pixels in from each side of the sketch column; the headings 1,
    // 2 and 3 are centred on them and on their midpoint.
    const int xSketch = left + caseW, xFactors = xSketch + sketchW;
    const int sketch1 = xSketch + 34, sketch3 = xSketch + sketchW - 34;
    p.setFont(PictureFont(12));
    p.setPen(QPen(Qt::black, 1));
    p.drawRect(left, top, tableW, bottom - top);
    p.drawLine(left, top + 2 * head, left + tableW, top + 2 * head);
    p.drawLine(xFactors, top + head, left + tableW, top + head);
    p.drawLine(xSketch, top, xSketch, bottom);
    // Full-height lines at factor cells 0 and 3 set the three moment cells apart from the two
    // shear cells; the other lines start under the first heading row.
    for (int k = 0; k < 5; ++k) {
        const int x = xFactors + k * cell;
        p.drawLine(x, k == 0 || k == 3 ? top : top + head, x, bottom);
    }
    p.drawText(QRect(left, top, caseW, 2 * head), Qt::AlignCenter, "Case");
    p.drawText(QRect(xSketch, top, sketchW, head), Qt::AlignCenter, "Load and supports");
    p.drawText(QRect(sketch1 - 10, top + head, 20, head), Qt::AlignCenter, "1");
    p.drawText(QRect((sketch1 + sketch3) / 2 - 10, top + head, 20, head), Qt::AlignCenter, "2");
    p.drawText(QRect(sketch3 - 10, top + head, 20, head), Qt::AlignCenter, "3");
    DrawSubscripted(p, QRect(xFactors, top, 3 * cell, head), "k", "m");
    DrawSubscripted(p, QRect(xFactors + 3 * cell, top, 2 * cell, head), "k", QString::fromUtf8("\u03c4"));
    // The moment factors are at positions 1, 2 and 3, the shear factors at the two ends.
    const char* positions[] = {"1", "2", "3", "1", "3"};
    for (int k = 0; k < 5; ++k) {
        p.drawText(QRect(xFactors + k * cell, top + head, cell, head), Qt::AlignCenter, positions[k]);
    }

    int y = top + 2 * head;
    // Rows are numbered from 1; the first row has no line of its own because the heading's lower
    // line already bounds it.
    for (std::size_t i = 0; i < kMomentFactorCases.size(); ++i, y += row) {
        const MomentFactorCase& c = kMomentFactorCases[i];
        p.setPen(QPen(Qt::black, 1));
        if (i > 0) p.drawLine(left, y, left + tableW, y);
        p.drawText(QRect(left, y, caseW, row), Qt::AlignCenter, QString::number(i + 1));
        // Same order as the position headings: three moment texts, then two shear texts.
        const std::string texts[] = {MomentFactorText(c.km1), MomentFactorText(c.km2), MomentFactorText(c.km3),
                                     ShearFactorText(c.kTau1), ShearFactorText(c.kTau3)};
        for (int k = 0; k < 5; ++k) {
            p.drawText(QRect(xFactors + k * cell, y, cell, row), Qt::AlignCenter, QString::fromStdString(texts[k]));
        }
        // With the beam 31 below the row's top, the tallest load reaches up to 11 below it and a
        // simple support's ground line down to 44, both inside the 50-pixel row.
        DrawMomentFactorSketch(p, c, sketch1, sketch3, y + 31);
    }

    p.setPen(Qt::black);
    p.setFont(PictureFont(11));
    // The note is wrapped to the table's width, 6 pixels under the grid.
    p.drawText(QRect(left, bottom + 6, tableW, 100), Qt::TextWordWrap,
               QString::fromUtf8("M = q l\u00b2 / km,  V = k\u03c4 q l\n"
                                 "q = mean intensity of the line load over the span l (total load q l); linear load: "
                                 "0 at end 1, 2 q at end 3.\n"
                                 "Positions: 1 = support at end 1, 2 = field, 3 = support at end 3;  "
                                 "- = no support moment.\n"
                                 "Worked from elementary beam theory for the load and support cases drawn."));
}

ExplanationWindow* MomentFactorWindow(QWidget* owner) {
    ExplanationWindow* window = PictureWindow("Moment factors DNV-OS-C101, Sec 5, G 604", MomentFactorTable(), owner);
    window->SetBackgroundCloses(true);
    return window;
}

}  // namespace common
