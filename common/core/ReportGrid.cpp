#include "common/core/ReportGrid.h"

#include "common/core/Rounding.h"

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
    ReportGrid grid;
    for (int size = kLargestSize; size >= kSmallestSize; --size) {
        surface.SetFontSize(size);
        const double sampleWidth = surface.TextWidth(kWidthSample);
        const double lineHeight = surface.TextHeight(spacedTitle);
        if (!(sampleWidth > 0) || !(lineHeight > 0))
            throw std::runtime_error("report grid: the printer measures no text at " + std::to_string(size) +
                                     " points");
        grid.columns_[Index(size)] = static_cast<float>(RoundHalfEven(pageWidth / sampleWidth * 20));
        grid.lines_[Index(size)] = static_cast<float>(RoundHalfEven(pageHeight / lineHeight));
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
