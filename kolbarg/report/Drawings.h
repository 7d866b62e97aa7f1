#pragma once
// The girder program's figures, drawn on any DrawingSurface: the panel sketch
// beside the result list and on the report page, and the section of the
// girder with its effective plate flange (to scale or as the stock picture of
// its profile kind) on a girder dialog's figure box and on the report page.
//
// A surface's state is not saved or restored: what a routine sets stays in
// force for the next one (the report relies on that order).
#include <string>
#include <string_view>

#include "common/core/DrawingSurface.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

// False for a surface whose drawable area has no size (a picture box shrunk
// to nothing, a page of zero size): text on it would measure as infinite, so
// the figures draw nothing there.
bool HasDrawableArea(const common::DrawingSurface& surface);

// Orange of the girder under check, RGB(255, 128, 0).
inline constexpr common::Colour kGirderOrange = 0x0080FF;

// The schematic panel with five girders, the girder under check in orange,
// the dimension names, check points, side view and the stress and pressure
// diagrams. Every point is an offset from (x0, y0) in the surface's user
// units, which must have y growing upwards (the main window's box: scale
// (0, 75)-(100, 0), origin (0, 5) after a recalculation, (4, 2) on a
// repaint; the report page sets its own). Reads Sigx1, Sigx3, Sigy and psd.
// Leaves black foreground, solid white fill, solid lines one pixel wide.
void DrawPanelSketch(common::DrawingSurface& surface, const GirderInput& in, double x0, double y0);

// Which outline procedure draws a girder kind.
enum class OutlineForm { Rectangles, Polyline, None };
OutlineForm OutlineFormOf(int girderType);

// The stock picture of a girder kind ("pic_t" ...); empty for a kind outside
// 0 to 8.
std::string_view StockPictureOf(int girderType);

// True when the outline can be drawn: positive, finite width and depth and
// point indexes within the table. A zero-size section draws nothing.
bool OutlineDrawable(const SectionOutline& o, OutlineForm form);

// The to-scale outline with the axes Z and Y through the neutral axis and the
// dimensions Le and H, each section point (x, y) drawn at (x0 + x, y0 + y).
// The caller's user scale has one unit per millimetre, y downwards. Labels in
// 11-point text. Draws nothing for an outline that is not drawable.
void DrawSectionOutline(common::DrawingSurface& surface, const SectionOutline& o, double x0, double y0);
void DrawSectionOutlineB(common::DrawingSurface& surface, const SectionOutline& o, double x0, double y0);
// The procedure of the girder kind; false when nothing was drawn.
bool DrawOutlineOfKind(common::DrawingSurface& surface, const SectionOutline& o, int girderType, double x0, double y0);

// True when the state's section (outline, effective section values) belongs
// to the last check: it ran clean, or it failed only after the yield check.
bool SectionIsCurrent(const GirderState& st);
// The girder with its effective plate flange is this run's: the section is
// current and Eq 7.16 had a real root.
bool EffectiveSectionIsCurrent(const GirderState& st);

// What a girder dialog's figure box was given (the surface has had the same
// through SetPicture, SetBorderStyle and SetAutoSize).
struct ProfileFigure {
    std::string Caption;  // the label beside the box
    std::string Picture;  // the box's stock picture; empty when drawn to scale
    bool Border = false;  // a single-line border (to-scale drawing)
    bool Drawn = false;   // an outline was drawn
};

// The figure of a girder dialog on its figure box: with FigureNotToScale the
// stock picture of the kind ("Figure not to Scale"), else the section to
// scale on a square user scale (0, 0)-(D, D), D = 1.8 x the larger of width
// and depth ("Figure to Scale"). A section of zero size, or one the last
// check did not reach, leaves the box empty. Nothing for a kind outside 0-8.
ProfileFigure DrawProfileFigure(common::DrawingSurface& surface, const GirderState& st);

}  // namespace kolbarg
