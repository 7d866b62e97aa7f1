#include "common/core/ReportGrid.h"

#include "common/core/Rounding.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace common {

std::size_t ReportGrid::Index(int fontSize) {
    if (fontSize < kSmallestSize || fontSize > kLargestSize)
        throw std::out_of_range("report grid: no grid for font size " + std::to_string(fontSize));
    return static_cast<std::size_t>(fontSize - kSmallestSize);
}

ReportGrid ReportGrid::Measure(DrawingSurface& surface, std::string_view spacedTitle) {
    surface.SetScaleMode(ScaleMode::Twips);
    surface.SetFontName("arial");
    const double pageWidth = RoundHalfEven(surface.PageWidth());
    const double pageHeight = RoundHalfEven(surface.PageHeight());
    const auto fail = [](int size) {
        return std::runtime_error("report grid: the printer measures no text at " + std::to_string(size) + " points");
    };
    // A font wider or taller than the pages are laid out for (DejaVu Sans
    // where Liberation Sans is missing) sets all the page's type smaller, so
    // that its letters take the room of the layout's: the columns of the
    // title block and the value fields stay on the paper.
    surface.SetTypeScale(1);
    surface.SetFontSize(kLargestSize);
    const double em = kLargestSize * kTwipsPerPoint;
    const double meanWidth = surface.TextWidth(kWidthSample) / 20 / em;
    const double lineHeight = surface.TextHeight(spacedTitle) / em;
    if (!(meanWidth > 0) || !(lineHeight > 0)) throw fail(kLargestSize);
    const double scale = std::min({1.0, kWidestMeanWidth / meanWidth, kTallestLine / lineHeight});
    ReportGrid grid;
    for (int size = kLargestSize; size >= kSmallestSize; --size) {
        const double sizeTwips = size * kTwipsPerPoint;
        // The lines by the font's own line, kept between 1 and 1.2 em: the
        // figures placed by lines keep their places, and a font far lower
        // (a bitmap font that keeps its pixel size) spreads the page over
        // the paper, not into a strip at its top.
        surface.SetTypeScale(1);
        surface.SetFontSize(size);
        const double line = surface.TextHeight(spacedTitle);
        // The columns by the letters in the type scale, counted as no
        // narrower than 0.4 em.
        surface.SetTypeScale(scale);
        const double sampleWidth = surface.TextWidth(kWidthSample);
        if (!(sampleWidth > 0) || !(line > 0)) throw fail(size);
        const double columns =
            std::min(pageWidth / sampleWidth * 20, pageWidth / (kNarrowestMeanWidth * sizeTwips * scale));
        const double lines = pageHeight / std::clamp(line, kLowestLine * sizeTwips, kTallestLine * sizeTwips);
        grid.columns_[Index(size)] = static_cast<float>(RoundHalfEven(columns));
        grid.lines_[Index(size)] = static_cast<float>(RoundHalfEven(lines));
    }
    return grid;
}

float ReportGrid::Columns(int fontSize) const { return columns_[Index(fontSize)]; }
float ReportGrid::Lines(int fontSize) const { return lines_[Index(fontSize)]; }

std::int16_t ReportGrid::LeftMargin(int fontSize) const {
    return static_cast<std::int16_t>(RoundHalfEven(0.1 * static_cast<double>(Columns(fontSize))));
}

void ReportGrid::Use(DrawingSurface& surface, int fontSize) const {
    surface.Scale(0, 0, Columns(fontSize), Lines(fontSize));
}

void ReportGrid::UseSketchMillimetres(DrawingSurface& surface) {
    surface.SetScaleMode(ScaleMode::Millimetres);
    surface.SetScaleLeft(0);
    surface.SetScaleTop(kSketchHeightMm);
    surface.SetScaleWidth(kSketchWidthMm);
    surface.SetScaleHeight(-kSketchHeightMm);
}

}  // namespace common
