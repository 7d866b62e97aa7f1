#pragma once
// What the main windows of the two plate programs share beyond the input
// boxes: the window size at start-up, the layout every activation applies to
// the input frame, the sketch frame and the output frame, and the opening of
// a manual from the program's Documentation folder.
#include "common/ui/FormParts.h"
#include "common/ui/TwipsLayout.h"

#include <QRect>
#include <QSize>
#include <QString>

class QGroupBox;
class QWidget;

namespace common {

class PictureBox;

// One of the three outer frames of a plate window: its caption in Arial
// 9.75 point and blue. What it holds keeps the window's font and colours, so
// a disabled box inside still looks disabled.
QGroupBox* MakePlateFrame(const QString& title, const char* name, QWidget* parent);
// The panel inside a frame (the input panel) back to the window's font and
// colours.
void UseWindowLook(QWidget* inner, const QWidget* window);
// The sketch and result pictures of a plate window: white, with a border.
void SetUpPlatePicture(PictureBox* picture);
// Where a caption is wider in the window's font than its design place, the
// label grows to the right as far as the next control on its line and no
// further; a caption that still does not fit takes a smaller font until it
// does, so no character hides behind a box or is cut.
void FitLabels(QWidget* container);

// The start-up size of a plate window in pixels at `dpi` logical dots per
// inch: dpi / 96 x 1024 across and dpi / 96 x 0.95 x 768 down.
QSize PlateWindowSize(double dpi);

// The factors in which the two plate windows' layouts differ.
struct PlateLayoutFactors {
    double sketchGap;    // the sketch frame is (FW - W1) - sketchGap x FW wide
    double outputWidth;  // the output frame is outputWidth x FW wide
    double outputGap;    // and (FH - H2) - outputGap x FH high
    double outputTop;    // its top lies at outputTop x H1
};
inline constexpr PlateLayoutFactors kPlate1Layout{0.04, 0.97, 0.09, 1.01};
inline constexpr PlateLayoutFactors kPlate2Layout{0.03, 0.98, 0.08, 1.0};

// The design size of both plate windows' input frame and the result
// picture's left edge in its frame, in twips; the layout keeps them.
inline constexpr int kPlateInputFrameWidth = 5775;
inline constexpr int kPlateInputFrameHeight = 5385;
inline constexpr int kPlateResultPictureLeft = 135;

// Rectangles in twips: the frames relative to the window's client area, the
// picture boxes relative to their frames.
struct PlateLayout {
    QRect fr1, fr2, pic2, fr3, pic3;
};

// The activation layout from the window's outer width and height FW and FH,
// the input frame's size W1 x H1 and the result picture's left edge inside
// its frame (which the layout keeps), all in twips. Intermediate sizes are
// taken as whole twips, rounded, as the layout reads them back.
PlateLayout LayOutPlateWindow(int FW, int FH, int W1, int H1, int pic3Left, const PlateLayoutFactors& factors);

// The five widgets the activation layout places.
struct PlateFrames {
    QWidget *fr1, *fr2, *pic2, *fr3, *pic3;
};
// Places them at `layout` (twips) on a screen of `dpi` dots per inch.
void PlacePlateFrames(const PlateFrames& frames, const PlateLayout& layout, double dpi);

// Twips to logical pixels at `dpi` dots per inch (15 twips a pixel at 96)
// and pixels to twips.
inline int TwipsToPx(double twips, double dpi = 96) { return static_cast<int>(twips * dpi / 1440.0 + 0.5); }
QRect TwipsToPx(const QRect& twips, double dpi = 96);
inline int PxToTwips(int pixels, double dpi = 96) { return static_cast<int>(pixels * 1440.0 / dpi + 0.5); }

}  // namespace common
