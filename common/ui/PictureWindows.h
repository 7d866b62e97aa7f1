#pragma once
// Explanation windows that show a picture, and the pictures that the girder
// and stiffener programs both show: the table of basic usage factors of the
// WSD format and the table of moment factors.
#include <QFont>
#include <QPixmap>
#include <QString>

class QPainter;
class QWidget;

namespace common {

struct MomentFactorCase;

class ExplanationWindow;

// A white picture of the given size in pixels, to draw an explanation on.
QPixmap Blank(int w, int h);
// The font the explanation pictures are lettered in, its size in pixels.
QFont PictureFont(int pixels, bool bold = false);

// A modeless explanation window showing the picture (label "Picture1"), owned
// by the owner; it closes on a click on the picture.
ExplanationWindow* PictureWindow(const QString& caption, const QPixmap& picture, QWidget* owner);

// The table of basic usage factors n0 by loading condition (WSD).
QPixmap UsageFactorTable();

// The "Basic Usage factor" window: the table, closing also on a click on
// the window's background.
ExplanationWindow* UsageFactorWindow(QWidget* owner);

// The table of bending-moment and shear-force factors km and ktau of a
// single-span beam for six load and support cases (kMomentFactorCases), each
// row with a sketch of its case.
QPixmap MomentFactorTable();
// The same table painted on `p` at its size, MomentFactorTableSize(): the
// title in bold, the rest in the plain type.
void DrawMomentFactorTable(QPainter& p);
QSize MomentFactorTableSize();
// The sketch of one case of that table: the beam from x1 (end 1) to x3
// (end 3) at height y, its line load above it and its two supports.
void DrawMomentFactorSketch(QPainter& p, const MomentFactorCase& c, int x1, int x3, int y);

// The "Moment factors" window: that table, closing also on a click on the
// window's background.
ExplanationWindow* MomentFactorWindow(QWidget* owner);

}  // namespace common
