#pragma once
// The stiffener program's figures, drawn on any DrawingSurface: the panel
// sketch beside the result list and on the report page, the section of the
// stiffener with its effective plate (to scale or as the stock picture of its
// kind), and the capacity-curve diagrams in their window and on the page.
//
// A surface's state is not saved or restored: what a routine sets stays in
// force for the next one. No routine divides by a zero extent: a surface or
// an outline without size draws nothing.
#include <string>
#include <string_view>

#include "common/core/DrawingSurface.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// Colours of the sketch (red + 256 green + 65536 blue).
inline constexpr common::Colour kPanelGrey = 0xC0C0C0;
inline constexpr common::Colour kStiffenerBlue = 0xFF8080;  // RGB 128, 128, 255
inline constexpr common::Colour kPressureBlue = 0xFF0000;   // RGB 0, 0, 255
inline constexpr common::Colour kSigxRed = 0x0000FF;
inline constexpr common::Colour kSigyGreen = 0x00FF00;

// The schematic stiffened panel: plan view with the stiffener of the case,
// section view, dimensions, plate fields, check points, shear arrows and the
// pressure and stress diagrams. Every point is an offset from (x0, y0) in the
// surface's user units, which must have y growing upwards (the main window's
// box: 0..100 across, 0..75 up, origin (0, 2)). Reads SigxA, SigxB, SigyA,
// SigyC, Tau and psd only. Leaves a transparent white fill.
void DrawPanelSketch(common::DrawingSurface& surface, const StiffenerInput& in, double x0, double y0);

// Which outline procedure draws a profile kind (0, 6, 8 polygon; 1-5, 7, 9
// rectangles).
enum class OutlineForm { Rectangles, Polygon, None };
OutlineForm OutlineFormOf(int profileType);

// The stock picture of a profile kind ("pic_l" ...); empty outside 0 to 9.
std::string_view StockPictureOf(int profileType);

// True when the outline can be drawn: positive finite width and height and
// row numbers within the table.
bool OutlineDrawable(const SectionOutline& o, OutlineForm form);

// The outline to scale with the Y and Z axes from the neutral axis and the
// dimensions "se" and "H"; outline point (x, y) is drawn at (x0 + x, y0 + y)
// in a user scale of millimetres with y downwards. Sets the font size 11.
// Draws nothing for an outline that is not drawable.
void DrawSectionOutline(common::DrawingSurface& surface, const SectionOutline& o, double x0, double y0);
void DrawSectionOutlineB(common::DrawingSurface& surface, const SectionOutline& o, double x0, double y0);
// The procedure of the kind; false when nothing was drawn.
bool DrawOutlineOfKind(common::DrawingSurface& surface, const SectionOutline& o, int profileType, double x0, double y0);

// True when the section and its outline belong to the last check: its
// section step and every step before it ran, and the plate has an effective
// width (a step that failed leaves them as an earlier run wrote them).
bool SectionIsCurrent(const StiffenerState& st);

// What a profile dialog's figure box was given (the surface has had the same
// through SetPicture, SetBorderStyle and SetAutoSize).
struct ProfileFigure {
    std::string Caption;  // "Figure not to Scale" / "Figure to Scale"; empty: nothing done
    std::string Picture;  // the stock picture; "pic_blank" under a to-scale drawing
    bool Border = false;
    bool Drawn = false;  // an outline was drawn
};

// The figure of a profile dialog on its box `pic1`: the stock picture of the
// kind when FigureNotToScale is not 0, else the outline to scale in the square
// user scale 1.8 M (M the larger of width and height). A section of no size,
// or one the last check did not reach, leaves the blank box.
ProfileFigure DrawProfileFigure(common::DrawingSurface& surface, const StiffenerState& st);

// ---- capacity curves ------------------------------------------------------

enum class CurveDiagram { Stiffener, Plate, Both };

// The profile label of the curve title block ("L 200x90x9.0x12.0").
std::string CurveProfileLabel(const StiffenerState& st);

// The title block of a diagram (lines joined by CR LF, none after the last),
// and below it, for a curve whose search stopped at its bound, the engine's
// note on it.
std::string CurveTitleBlock(const StiffenerState& st, CurveDiagram which);

// The Sigx and Sigy ranges a diagram is scaled by (the combined diagram takes
// the more negative range of each pair; the plate curve counts only when it
// was computed).
struct CurveRanges {
    double Sigx = 0;
    double Sigy = 0;
};
CurveRanges DiagramRanges(const StiffenerState& st, CurveDiagram which);

// The diagram (200 x 200 units from (x, y), y downwards). Mode 0 is the
// capacity-curve window: the routine sets the user scale (0, 0)-(200, 200)
// and clears the surface first; any other mode draws into the scale the
// caller set. A curve that was not computed is not drawn and the title says
// so; a curve whose search stopped at its bound is drawn as far as it got,
// dashed, with "(incomplete)" in its legend. Returns the title block (the
// window shows it under the picture).
std::string DrawCapacityDiagram(common::DrawingSurface& surface, const StiffenerState& st, CurveDiagram which, double x,
                                double y, int mode);
inline std::string DrawStiffenerCurve(common::DrawingSurface& s, const StiffenerState& st, double x, double y,
                                      int mode) {
    return DrawCapacityDiagram(s, st, CurveDiagram::Stiffener, x, y, mode);
}
inline std::string DrawPlateCurve(common::DrawingSurface& s, const StiffenerState& st, double x, double y, int mode) {
    return DrawCapacityDiagram(s, st, CurveDiagram::Plate, x, y, mode);
}
inline std::string DrawPlateStiffenerCurves(common::DrawingSurface& s, const StiffenerState& st, double x, double y,
                                            int mode) {
    return DrawCapacityDiagram(s, st, CurveDiagram::Both, x, y, mode);
}

}  // namespace kolbars
