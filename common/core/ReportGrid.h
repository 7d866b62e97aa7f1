#pragma once
// The character grid of a printed report page. For each font size 8, 9, 10
// and 11 (points, Arial) the page is so many columns wide and so many lines
// high: the column count is how many mean-width letters fit across the paper,
// the line count how many text lines of the program's spaced title fit down it.
// Report text and frame lines are placed in these grid units (x in columns
// from the left edge, y in lines from the top edge).
//
// Measurement (every report page does it first, anew for every copy, so the
// grid follows the printer):
//   scale mode twips, font name "arial"; then for s = 11, 10, 9, 8 in that
//   order: font size s,
//     columns(s) = nearest(PageWidth / TextWidth("SmGasdfghjklpoiuytre") x 20)
//     lines(s)   = nearest(PageHeight / TextHeight(spaced title))
//   with PageWidth and PageHeight the paper size in whole twips and nearest()
//   rounding halves to even (108.5 -> 108, 109.5 -> 110). The surface is left
//   in twips at font size 8.
// Any font: the pages are laid out for a font whose sample letters are at
//   most half an em wide on average and whose line is at most 1.2 em high
//   (Liberation Sans, metric-compatible with Arial: 0.49 and 1.15). Measured
//   at 11 points first, a wider or taller font puts a type scale in force
//   (DrawingSurface::SetTypeScale) that brings it to that measure; the page
//   then prints all its type in that scale. The columns are counted in the
//   type scale, as if the letters were at least 0.4 em wide; the lines by
//   the font's own line, as if it were between 1 and 1.2 em high (a bitmap
//   font that keeps its pixel size counts as 0.4 em letters and 1 em lines).
// The counts are kept as single-precision numbers, as the pages use them.
#include "common/core/DrawingSurface.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace common {

class ReportGrid {
public:
    static constexpr int kSmallestSize = 8;
    static constexpr int kLargestSize = 11;
    static constexpr std::string_view kWidthSample = "SmGasdfghjklpoiuytre";
    // The font measure the layout holds for, in ems (see above).
    static constexpr double kWidestMeanWidth = 0.5, kNarrowestMeanWidth = 0.4;
    static constexpr double kTallestLine = 1.2, kLowestLine = 1.0;

    // Spaced titles of the programs (the trailing blank belongs to them).
    static constexpr std::string_view kTitleKolbarG = "K O L B A R G ";
    static constexpr std::string_view kTitleKolbarS = "K O L B A R S ";
    static constexpr std::string_view kTitleKolbar1 = "K O L B A R 1 ";
    static constexpr std::string_view kTitleKolbar2 = "K O L B A R 2 ";

    // The plate pages' sketch scale: millimetres, 200 wide, 282 high, y up.
    static constexpr double kSketchWidthMm = 200;
    static constexpr double kSketchHeightMm = 282;

    ReportGrid() = default;

    static ReportGrid Measure(DrawingSurface& surface, std::string_view spacedTitle);

    // The counts of a font size 8 to 11; any other size throws std::out_of_range.
    float Columns(int fontSize) const;
    float Lines(int fontSize) const;
    // 0.1 x columns, to the nearest whole number (halves to even).
    std::int16_t LeftMargin(int fontSize) const;

    // User scale (0, 0)-(columns, lines) of that size: the whole drawable area
    // becomes the grid.
    void Use(DrawingSurface& surface, int fontSize) const;

    // The plate pages' sketch scale: scale mode millimetres, then left 0,
    // top 282, width 200, height -282 (x 0..200 left to right, y 0 at the
    // bottom, 282 at the top of the page).
    static void UseSketchMillimetres(DrawingSurface& surface);

private:
    static std::size_t Index(int fontSize);
    std::array<float, 4> columns_{};
    std::array<float, 4> lines_{};
};

}  // namespace common
