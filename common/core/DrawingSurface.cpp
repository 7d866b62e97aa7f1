#include "common/core/DrawingSurface.h"

#include "common/core/NumberFormat.h"
#include "common/core/Rounding.h"

#include <array>
#include <cmath>
#include <limits>
#include <stdexcept>

namespace common {

Colour PaletteColour(int index) {
    static constexpr std::array<Colour, 16> kPalette = {0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080,
                                                        0x008080, 0xC0C0C0, 0x808080, 0xFF0000, 0x00FF00, 0xFFFF00,
                                                        0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    if (index < 0 || index > 15) return kBlack;
    return kPalette[static_cast<std::size_t>(index)];
}

namespace {

template <typename T>
std::string FieldText(T value, char sep) {
    const std::string digits = GeneralText(value, sep);
    return (digits.empty() || digits[0] == '-' ? digits : " " + digits) + " ";
}

}  // namespace

std::string NumberFieldText(double value, char decimalSeparator) { return FieldText(value, decimalSeparator); }
std::string NumberFieldText(float value, char decimalSeparator) { return FieldText(value, decimalSeparator); }

namespace {

void RequireExtent(double v, const char* what) {
    if (!std::isfinite(v) || v == 0)
        throw std::invalid_argument(std::string("drawing scale: ") + what + " must be a non-zero number");
}

void RequireFinite(double v, const char* what) {
    if (!std::isfinite(v)) throw std::invalid_argument(std::string("drawing scale: ") + what + " must be a number");
}

}  // namespace

void DrawingSurface::SetUserScale(double left, double top, double width, double height) {
    RequireFinite(left, "left");
    RequireFinite(top, "top");
    RequireExtent(width, "width");
    RequireExtent(height, "height");
    s_.Mode = ScaleMode::User;
    s_.ScaleLeft = left;
    s_.ScaleTop = top;
    s_.ScaleWidth = width;
    s_.ScaleHeight = height;
}

void DrawingSurface::Scale(double x1, double y1, double x2, double y2) { SetUserScale(x1, y1, x2 - x1, y2 - y1); }

void DrawingSurface::SetScaleLeft(double v) { SetUserScale(v, ScaleTop(), ScaleWidth(), ScaleHeight()); }
void DrawingSurface::SetScaleTop(double v) { SetUserScale(ScaleLeft(), v, ScaleWidth(), ScaleHeight()); }
void DrawingSurface::SetScaleWidth(double v) { SetUserScale(ScaleLeft(), ScaleTop(), v, ScaleHeight()); }
void DrawingSurface::SetScaleHeight(double v) { SetUserScale(ScaleLeft(), ScaleTop(), ScaleWidth(), v); }

void DrawingSurface::SetScaleMode(ScaleMode mode) {
    if (mode == ScaleMode::User) {
        SetUserScale(ScaleLeft(), ScaleTop(), ScaleWidth(), ScaleHeight());
        return;
    }
    if (mode != ScaleMode::Twips && mode != ScaleMode::Millimetres)
        throw std::invalid_argument("drawing scale: unknown scale mode");
    s_.Mode = mode;
}

double DrawingSurface::ScaleLeft() const { return s_.Mode == ScaleMode::User ? s_.ScaleLeft : 0; }
double DrawingSurface::ScaleTop() const { return s_.Mode == ScaleMode::User ? s_.ScaleTop : 0; }

double DrawingSurface::ScaleWidth() const {
    switch (s_.Mode) {
    case ScaleMode::Twips: return AreaWidthTwips();
    case ScaleMode::Millimetres: return AreaWidthTwips() / kTwipsPerMillimetre;
    default: return s_.ScaleWidth;
    }
}

double DrawingSurface::ScaleHeight() const {
    switch (s_.Mode) {
    case ScaleMode::Twips: return AreaHeightTwips();
    case ScaleMode::Millimetres: return AreaHeightTwips() / kTwipsPerMillimetre;
    default: return s_.ScaleHeight;
    }
}

double DrawingSurface::TwipsPerUnitX() const {
    switch (s_.Mode) {
    case ScaleMode::Twips: return 1;
    case ScaleMode::Millimetres: return kTwipsPerMillimetre;
    default: return AreaWidthTwips() / s_.ScaleWidth;
    }
}

double DrawingSurface::TwipsPerUnitY() const {
    switch (s_.Mode) {
    case ScaleMode::Twips: return 1;
    case ScaleMode::Millimetres: return kTwipsPerMillimetre;
    default: return AreaHeightTwips() / s_.ScaleHeight;
    }
}

double DrawingSurface::ToAreaTwipsX(double x) const { return (x - ScaleLeft()) * TwipsPerUnitX(); }
double DrawingSurface::ToAreaTwipsY(double y) const { return (y - ScaleTop()) * TwipsPerUnitY(); }

double DrawingSurface::TextWidth(std::string_view text) const { return MeasureText(text).Width / TwipsPerUnitX(); }

double DrawingSurface::TextHeight(std::string_view text) const { return MeasureText(text).Height / TwipsPerUnitY(); }

void DrawingSurface::SetFontSize(double points) {
    if (!std::isfinite(points) || points <= 0)
        throw std::invalid_argument("font size must be a positive number of points");
    s_.FontSize = points;
}

void DrawingSurface::SetTypeScale(double factor) {
    if (!std::isfinite(factor) || factor <= 0) throw std::invalid_argument("type scale must be a positive number");
    s_.TypeScale = factor;
}

void DrawingSurface::SetDrawWidth(double pixels) {
    double w = std::isfinite(pixels) ? RoundHalfEven(pixels) : 1;
    if (w < 1) w = 1;
    if (w > std::numeric_limits<std::int16_t>::max()) w = std::numeric_limits<std::int16_t>::max();
    s_.DrawWidth = static_cast<std::int16_t>(w);
}

DrawOp DrawingSurface::MakeOp(DrawOp::Kind kind, double x1, double y1, double x2, double y2) const {
    DrawOp op;
    op.What = kind;
    op.X1 = x1;
    op.Y1 = y1;
    op.X2 = x2;
    op.Y2 = y2;
    op.State = s_;
    return op;
}

void DrawingSurface::Print(std::string_view text, bool endLine) {
    const Extent e = MeasureText(text);
    const double w = e.Width / TwipsPerUnitX();
    const double h = e.Height / TwipsPerUnitY();
    if (!text.empty()) {
        DrawOp op = MakeOp(DrawOp::Kind::Text, s_.CurrentX, s_.CurrentY, w, h);
        op.Text = std::string(text);
        Render(op);
    }
    s_.CurrentX += text.empty() ? 0 : w;
    if (endLine) {
        s_.CurrentX = ScaleLeft();
        s_.CurrentY += h;
    }
}

void DrawingSurface::Line(double x1, double y1, double x2, double y2, std::optional<Colour> colour) {
    DrawOp op = MakeOp(DrawOp::Kind::Line, x1, y1, x2, y2);
    op.LineColour = colour;
    Render(op);
    SetCurrent(x2, y2);
}

void DrawingSurface::LineStep(double x1, double y1, double dx, double dy, std::optional<Colour> colour) {
    Line(x1, y1, x1 + dx, y1 + dy, colour);
}

void DrawingSurface::LineTo(double x2, double y2, std::optional<Colour> colour) {
    Line(s_.CurrentX, s_.CurrentY, x2, y2, colour);
}

void DrawingSurface::Box(double x1, double y1, double x2, double y2) {
    Render(MakeOp(DrawOp::Kind::Box, x1, y1, x2, y2));
    SetCurrent(x2, y2);
}

void DrawingSurface::BoxStep(double x1, double y1, double w, double h) { Box(x1, y1, x1 + w, y1 + h); }

void DrawingSurface::Circle(double x, double y, double radius) {
    Render(MakeOp(DrawOp::Kind::Circle, x, y, radius, 0));
    SetCurrent(x, y);
}

void DrawingSurface::Cls() {
    Render(MakeOp(DrawOp::Kind::Clear, 0, 0, 0, 0));
    SetCurrent(0, 0);
}

void DrawingSurface::PaintPicture(std::string_view name, double x, double y, double w, double h) {
    DrawOp op = MakeOp(DrawOp::Kind::Picture, x, y, w, h);
    op.Text = std::string(name);
    Render(op);
}

void DrawingSurface::EndDoc() { Render(MakeOp(DrawOp::Kind::EndDoc, 0, 0, 0, 0)); }

void DrawingSurface::SetPicture(std::string_view name) {
    DrawOp op = MakeOp(DrawOp::Kind::SetPicture, 0, 0, 0, 0);
    op.Text = std::string(name);
    Render(op);
}

void DrawingSurface::SetBorderStyle(int style) { Render(MakeOp(DrawOp::Kind::SetBorder, style == 0 ? 0 : 1, 0, 0, 0)); }

void DrawingSurface::SetAutoSize(bool on) { Render(MakeOp(DrawOp::Kind::SetAutoSize, on ? 1 : 0, 0, 0, 0)); }

}  // namespace common
