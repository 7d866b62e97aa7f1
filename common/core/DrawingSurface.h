#pragma once
// The one target of every drawing and report routine: a picture box on the
// screen, the printer page, a PDF page or, in tests, a recording surface.
//
// Coordinates
//   The drawable area has a physical size in twips (1/1440 inch), given by the
//   back end. User coordinates map linearly onto it: x = ScaleLeft at its left
//   edge and ScaleLeft + ScaleWidth at its right edge, y = ScaleTop at its top
//   edge and ScaleTop + ScaleHeight at its bottom edge. A negative ScaleHeight
//   makes y grow upwards (the plate sketches and the panel sketch rely on it).
//   The x and y scales are independent.
//   - ScaleMode::Twips and ScaleMode::Millimetres put the origin at the top
//     left corner, y downwards; ScaleWidth and ScaleHeight then read the area's
//     size in that unit (1 mm = 1440 / 25.4 twips), whatever scale was in force
//     before, and follow the area when it is resized.
//   - Scale(x1, y1, x2, y2) or any of SetScaleLeft/Top/Width/Height sets a user
//     scale (ScaleMode::User); it keeps its user units when the area is resized.
//
// State
//   A surface keeps all its state (scale, current position, font, colours,
//   styles) from one operation to the next; no routine saves or restores it.
//   A fresh surface: twips, origin top left, current position (0, 0), font
//   "Arial" 10 pt, black foreground, black fill colour, transparent fill, solid
//   lines one pixel wide. The picture boxes of the windows start with their own
//   font and system colours (see the Qt back end).
//
// Colours are 32-bit values red + 256 green + 65536 blue (black 0, red 0xFF,
// green 0xFF00, blue 0xFF0000, white 0xFFFFFF). A value with the highest bit
// set (0x80000000 + n) is the desktop's system colour n.
//
// Failures: an operation that cannot be carried out (a zero scale extent, a
// device that refuses to print) throws; nothing is drawn and the state is left
// as it was. Drawing routines do not catch: the caller's event handler does.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace common {

using Colour = std::uint32_t;

inline constexpr Colour kBlack = 0x000000;
inline constexpr Colour kRed = 0x0000FF;
inline constexpr Colour kGreen = 0x00FF00;
inline constexpr Colour kBlue = 0xFF0000;
inline constexpr Colour kWhite = 0xFFFFFF;
inline constexpr Colour kSystemColourFlag = 0x80000000u;

// The desktop's system colour number n (0 scroll bars, 5 window background,
// 8 window text, 15 button face, 18 button text).
constexpr Colour SystemColour(unsigned n) { return kSystemColourFlag | n; }
constexpr bool IsSystemColour(Colour c) { return (c & kSystemColourFlag) != 0; }

// The 16-colour palette by index: 0 black, 1 blue, 2 green (0, 128, 0),
// 3 cyan, 4 red (128, 0, 0), 5 magenta, 6 yellow, 7 white (light grey),
// 8 grey, 9 to 15 the light forms of 1 to 7 (15 bright white). An index
// outside 0 to 15 gives black.
Colour PaletteColour(int index);

// A number printed on a surface without a pattern (the number-field form):
// a blank in place of a plus sign (a minus when negative), the general text of
// the number, one blank: 5 -> " 5 ", -2.5 -> "-2.5 ".
std::string NumberFieldText(double value, char decimalSeparator = '.');
std::string NumberFieldText(float value, char decimalSeparator = '.');

enum class ScaleMode : std::int16_t { User = 0, Twips = 1, Millimetres = 6 };
enum class FillStyle : std::int16_t { Solid = 0, Transparent = 1 };
enum class DrawStyle : std::int16_t { Solid = 0, Dashed = 1, Dotted = 2, DashDot = 3 };

inline constexpr double kTwipsPerInch = 1440.0;
inline constexpr double kTwipsPerMillimetre = 1440.0 / 25.4;
inline constexpr double kTwipsPerPoint = 20.0;

// The whole state of a surface. Every recorded operation carries a copy.
struct SurfaceState {
    ScaleMode Mode = ScaleMode::Twips;
    // The user scale; read through DrawingSurface::ScaleLeft() etc., which give
    // the area's size in twips or millimetres in those modes.
    double ScaleLeft = 0, ScaleTop = 0, ScaleWidth = 1, ScaleHeight = 1;
    double CurrentX = 0, CurrentY = 0;  // user units
    std::string FontName = "Arial";
    double FontSize = 10;  // points
    // The type is set at FontSize x TypeScale points: a page measured in a
    // font wider than the one it is laid out for sets all its type smaller
    // by this factor (ReportGrid::Measure), so that every text keeps its
    // place whatever font the system has. FontSize still reads as set.
    double TypeScale = 1;
    bool Bold = false, Italic = false, Underline = false;
    Colour ForeColor = kBlack;
    Colour FillColor = kBlack;
    FillStyle Fill = FillStyle::Transparent;
    DrawStyle Draw = DrawStyle::Solid;
    std::int16_t DrawWidth = 1;  // device pixels (printer dots on paper)
};

// One drawing operation as the surface hands it to its back end (and as a
// RecordingSurface keeps it). Coordinates are user units of the scale in
// force (State), lengths in user units of their axis.
struct DrawOp {
    enum class Kind {
        Line,         // (X1, Y1) to (X2, Y2); Colour if the caller gave one
        Box,          // rectangle with opposite corners (X1, Y1) and (X2, Y2)
        Circle,       // centre (X1, Y1), radius X2 in x units
        Text,         // Text with its top left corner at (X1, Y1); X2, Y2 its
                      // width and height in user units (TextWidth, TextHeight)
        Clear,        // Cls
        Picture,      // stored picture Text stretched into (X1, Y1), X2 wide, Y2 high
        EndDoc,       // end of the printed document
        SetPicture,   // a picture box's background picture Text ("" = none)
        SetBorder,    // a picture box's border style X1: 0 none, 1 single line
        SetAutoSize,  // a picture box takes its picture's size: X1 = 1, else 0
    };
    Kind What = Kind::Line;
    double X1 = 0, Y1 = 0, X2 = 0, Y2 = 0;
    std::string Text;
    std::optional<Colour> LineColour;  // a line's explicit colour
    SurfaceState State;                // the state the operation was drawn with
};

class DrawingSurface {
public:
    DrawingSurface() = default;
    explicit DrawingSurface(SurfaceState initial) : s_(std::move(initial)) {}
    virtual ~DrawingSurface() = default;
    DrawingSurface(const DrawingSurface&) = delete;
    DrawingSurface& operator=(const DrawingSurface&) = delete;

    const SurfaceState& State() const { return s_; }

    // --- scale -------------------------------------------------------------
    // User scale by corners: (x1, y1) is the top left, (x2, y2) the bottom
    // right corner. Throws std::invalid_argument when x1 == x2 or y1 == y2.
    void Scale(double x1, double y1, double x2, double y2);
    // One value at a time; each puts the surface in ScaleMode::User. A width
    // or height of 0 throws std::invalid_argument.
    void SetScaleLeft(double v);
    void SetScaleTop(double v);
    void SetScaleWidth(double v);
    void SetScaleHeight(double v);
    // Twips or millimetres, origin top left, y down. ScaleMode::User keeps the
    // values now in force as a user scale.
    void SetScaleMode(ScaleMode mode);
    ScaleMode GetScaleMode() const { return s_.Mode; }
    double ScaleLeft() const;
    double ScaleTop() const;
    double ScaleWidth() const;
    double ScaleHeight() const;

    // --- position and text --------------------------------------------------
    double CurrentX() const { return s_.CurrentX; }
    double CurrentY() const { return s_.CurrentY; }
    void SetCurrentX(double x) { s_.CurrentX = x; }
    void SetCurrentY(double y) { s_.CurrentY = y; }
    void SetCurrent(double x, double y) {
        s_.CurrentX = x;
        s_.CurrentY = y;
    }

    // Draws `text` (UTF-8, one line) with its top left corner at the current
    // position in the current font and ForeColor, and moves CurrentX to its
    // end. With endLine the position then goes to the left edge (ScaleLeft)
    // of the next text line: CurrentY + TextHeight.
    void Print(std::string_view text, bool endLine = true);
    // Stays on the line: the next text continues behind this one.
    void PrintOn(std::string_view text) { Print(text, false); }

    // Width of `text` in the current font, in user x units; height of one
    // line of text in user y units (the same for every text; negative when y
    // grows upwards).
    double TextWidth(std::string_view text) const;
    double TextHeight(std::string_view text = {}) const;

    // --- font ---------------------------------------------------------------
    void SetFontName(std::string name) { s_.FontName = std::move(name); }
    const std::string& FontName() const { return s_.FontName; }
    // Points; a size that is not a positive finite number throws
    // std::invalid_argument.
    void SetFontSize(double points);
    double FontSize() const { return s_.FontSize; }
    // See SurfaceState::TypeScale; a factor that is not a positive finite
    // number throws std::invalid_argument.
    void SetTypeScale(double factor);
    double TypeScale() const { return s_.TypeScale; }
    void SetBold(bool on) { s_.Bold = on; }
    void SetItalic(bool on) { s_.Italic = on; }
    void SetUnderline(bool on) { s_.Underline = on; }
    bool Bold() const { return s_.Bold; }
    bool Italic() const { return s_.Italic; }
    bool Underline() const { return s_.Underline; }

    // --- colours and styles ---------------------------------------------------
    void SetForeColor(Colour c) { s_.ForeColor = c; }
    void SetFillColor(Colour c) { s_.FillColor = c; }
    void SetFillStyle(FillStyle f) { s_.Fill = f; }
    void SetDrawStyle(DrawStyle d) { s_.Draw = d; }
    // Device pixels, rounded to the nearest whole number, halves to even
    // (1.8 draws 2 pixels wide); below 1 (or not a number) draws 1.
    void SetDrawWidth(double pixels);
    Colour ForeColor() const { return s_.ForeColor; }
    Colour FillColor() const { return s_.FillColor; }
    FillStyle GetFillStyle() const { return s_.Fill; }
    DrawStyle GetDrawStyle() const { return s_.Draw; }
    int DrawWidth() const { return s_.DrawWidth; }

    // --- lines, boxes, circles ---------------------------------------------
    // Lines and outlines take ForeColor (or the explicit colour), DrawStyle and
    // DrawWidth; box and circle interiors follow FillStyle and FillColor.
    // Every line and box leaves the current position at its second point.
    void Line(double x1, double y1, double x2, double y2, std::optional<Colour> colour = std::nullopt);
    // Second point relative to the first.
    void LineStep(double x1, double y1, double dx, double dy, std::optional<Colour> colour = std::nullopt);
    // From the current position to (x2, y2).
    void LineTo(double x2, double y2, std::optional<Colour> colour = std::nullopt);
    // Box by opposite corners.
    void Box(double x1, double y1, double x2, double y2);
    // Box by corner and size: w wide and h high (negative sizes go left or up).
    void BoxStep(double x1, double y1, double w, double h);
    // Radius in user x units; leaves the current position at the centre.
    void Circle(double x, double y, double radius);

    // --- whole surface ------------------------------------------------------
    // Clears a picture box to its background colour and picture, and puts the
    // current position at (0, 0).
    void Cls();
    // Draws the stored picture `name` stretched into the rectangle with top
    // left corner (x, y), w wide and h high. An unknown name draws nothing.
    void PaintPicture(std::string_view name, double x, double y, double w, double h);
    // Ends the printed document: the page goes to the printer. The next drawing
    // starts a new document. Nothing on a picture box.
    void EndDoc();
    // A picture box's background picture ("" for none); drawing goes over it.
    // Its border (0 none, 1 a single line) and whether it takes the size of
    // every picture assigned to it. Printers ignore all three.
    void SetPicture(std::string_view name);
    void SetBorderStyle(int style);
    void SetAutoSize(bool on);

    // Paper page size in twips (the printable area for a picture box).
    double PageWidth() const { return PageWidthTwips(); }
    double PageHeight() const { return PageHeightTwips(); }

    // Conversions of the scale in force (for back ends and layout code):
    // user units to twips from the area's top left corner.
    double ToAreaTwipsX(double x) const;
    double ToAreaTwipsY(double y) const;
    double TwipsPerUnitX() const;
    double TwipsPerUnitY() const;

protected:
    struct Extent {
        double Width = 0;   // twips
        double Height = 0;  // twips, one text line
    };
    // The drawable area and the paper, in twips.
    virtual double AreaWidthTwips() const = 0;
    virtual double AreaHeightTwips() const = 0;
    virtual double PageWidthTwips() const { return AreaWidthTwips(); }
    virtual double PageHeightTwips() const { return AreaHeightTwips(); }
    // Extent of one line of text in the current font (State()).
    virtual Extent MeasureText(std::string_view text) const = 0;
    // Draws (or records) one operation. May throw; the surface then leaves its
    // current position unchanged.
    virtual void Render(const DrawOp& op) = 0;

private:
    void SetUserScale(double left, double top, double width, double height);
    DrawOp MakeOp(DrawOp::Kind kind, double x1, double y1, double x2, double y2) const;

    SurfaceState s_;
};

}  // namespace common
