#pragma once
// A drawing surface for tests: it draws nothing, keeps every drawing
// operation with its arguments and the state it was drawn with, and measures
// text with fixed metrics so that no result depends on an installed font.
//
// Fixed metrics (any font name, bold or not):
//   width of a text  = its number of characters (UTF-8 code points)
//                      x FontSize x 10 twips   (half an em per character)
//   height of a line = FontSize x 23 twips     (1.15 em)
// So at 10 points "Ab" is 200 twips wide and one line 230 twips high; in a
// user scale these are divided by the twips per user unit as on any surface.
//
// The page defaults to A4 portrait: 11906 x 16838 twips (210 x 297 mm), and
// the drawable area is the whole page.
#include "common/core/DrawingSurface.h"

#include <vector>

namespace common {

inline constexpr double kA4WidthTwips = 11906;
inline constexpr double kA4HeightTwips = 16838;

class RecordingSurface : public DrawingSurface {
public:
    static constexpr double kCharWidthPerPoint = 10;   // twips per point per character
    static constexpr double kLineHeightPerPoint = 23;  // twips per point

    explicit RecordingSurface(double widthTwips = kA4WidthTwips, double heightTwips = kA4HeightTwips,
                              SurfaceState initial = {})
        : DrawingSurface(std::move(initial)), width_(widthTwips), height_(heightTwips) {}

    // Another font's measure (twips per point for one character's width and
    // for a line's height), to see a layout hold in a font wider or narrower
    // than the fixed one; the type scale in force applies to both.
    void SetMetrics(double charWidthPerPoint, double lineHeightPerPoint) {
        charWidth_ = charWidthPerPoint;
        lineHeight_ = lineHeightPerPoint;
    }

    const std::vector<DrawOp>& Ops() const { return ops_; }
    void ClearRecord() { ops_.clear(); }
    // The operations of one kind, in order.
    std::vector<DrawOp> OpsOf(DrawOp::Kind kind) const;
    // The texts printed, in order.
    std::vector<std::string> Texts() const;

    // A later Render throws std::runtime_error (to test the callers' failure
    // paths): after `count` more operations, or never with a negative count.
    void FailAfter(int count) { failAfter_ = count; }

    // Where a text operation's ink lies on the drawable area, in twips from
    // its top left corner (y down), whatever scale it was drawn in: its box
    // without the blanks at either end of the text (a text of blanks only has
    // a box of no width).
    struct TextBox {
        double Left = 0, Top = 0, Right = 0, Bottom = 0;
    };
    TextBox InkBoxOf(const DrawOp& op) const;

    double WidthTwips() const { return width_; }
    double HeightTwips() const { return height_; }
    // Resizes the drawable area, like a picture box whose window is resized.
    void Resize(double widthTwips, double heightTwips) {
        width_ = widthTwips;
        height_ = heightTwips;
    }

protected:
    double AreaWidthTwips() const override { return width_; }
    double AreaHeightTwips() const override { return height_; }
    Extent MeasureText(std::string_view text) const override;
    void Render(const DrawOp& op) override;

private:
    double width_, height_;
    double charWidth_ = kCharWidthPerPoint, lineHeight_ = kLineHeightPerPoint;
    int failAfter_ = -1;
    std::vector<DrawOp> ops_;
};

// Number of UTF-8 code points of a text (continuation bytes not counted).
std::size_t CodePointCount(std::string_view text);

}  // namespace common
