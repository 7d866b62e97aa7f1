#pragma once
// Small text and line helpers of the printed report pages, the same for every
// program: parts of a text by character, lower case, a value line (symbol,
// "=", value right-aligned on an edge, one blank and the unit), headings, a
// result row with its bold coloured ratio, and a line in bold red.
#include <initializer_list>
#include <span>
#include <limits>
#include <string>
#include <string_view>

#include "common/core/DrawingSurface.h"
#include "common/core/Materials.h"
#include "common/core/ReportGrid.h"
#include "common/core/ResultRow.h"

namespace common {

// Characters first .. first + count - 1 of a text, counted from 1 in code
// points; a part beyond the end of the text is empty.
std::string MidText(std::string_view text, std::size_t first, std::size_t count);

// The text with its ASCII letters A-Z in lower case and every other byte as it
// stands, whatever the locale (an extension compared).
std::string LowerAscii(std::string_view text);

// The "File: " line of a report page: the case's file exactly as it is named
// (a case-sensitive system holds no other), or "new file" for a case that has
// none yet (its name "New File").
std::string ReportFileLine(std::string_view file);

// The text with characters taken out of its middle and "..." in their place
// where it is wider than `width` in the font in force (the whole of it where
// it fits).
std::string ShortenedInMiddle(const DrawingSurface& s, std::string_view text, double width);

// The "File: " line of a report page at (x, y), ending the line, no wider than
// `right` - x: a long path loses the middle of its folder (and, where the name
// alone needs more than two thirds of the room, the middle of its name too),
// as the recent-file list shortens it.
void PrintFileLineWithin(DrawingSurface& s, double x, double y, std::string_view file, double right);

// `text` at (x, y), staying on the line, in a type small enough to end before
// `right` (down to 4 points; past that it is shortened in the middle); the
// font size in force is set back after. With `onBaseline` the smaller type
// stands on the baseline of the line's own type (y is the line's top), not
// at its top.
void PrintWithin(DrawingSurface& s, double x, double y, std::string_view text, double right, bool onBaseline = false);

// Where a text `width` wide, due to start at `left` on a line centred at
// `centre`, starts so that it ends a blank before the one-letter markers
// standing at `markerX` with their tops at `markerTops` (a sketch's corner
// letters) where it shares a line with one of them: `left` itself where it
// shares none or ends before them already.
double LeftClearOfMarkers(const DrawingSurface& s, double left, double width, double centre, double markerX,
                          std::initializer_list<double> markerTops);

// At line y: the symbol at sx (none when empty), "=" at ex, the value
// right-aligned on `edge` (one blank after the "=" when it is too wide for
// that, and then, where a unit follows, in a type small enough to end on
// `edge`), then one blank and the unit when there is one.
void PrintValueLine(DrawingSurface& s, double y, double sx, std::string_view symbol, double ex, double edge,
                    std::string_view value, std::string_view unit, bool endLine = true);

// The columns of an input line, counted from the line's label.
struct InputTabs {
    double Symbol = 21, Equals = 28, ValueEdge = 38;
};

// An input line: the label at (x, y) (none when empty), then the value line
// with the symbol, "=" and value on the tabs counted from x.
void PrintInputLine(DrawingSurface& s, double x, double y, std::string_view label, std::string_view symbol,
                    std::string_view value, std::string_view unit, bool endLine = true, InputTabs tabs = {});

// One printed value: its symbol, the value, its number format and its unit.
struct ReportValue {
    const char* Symbol;
    double Value;
    const char* Format;
    const char* Unit;
    // A value of the case (a dimension), named as the case holds it
    // (ValueText: "0.05" where "#0.0" would print 0.1); a worked-out
    // value is printed in its pattern.
    bool Named = false;
};

// The values one line after another, the first one line below `line`, each
// a value line (symbol at sx, "=" at ex, the value formatted with the
// decimal separator and right-aligned on edge, the unit). Returns the line
// of the last value (`line` itself when there are none).
double PrintValueLines(DrawingSurface& s, double line, double sx, double ex, double edge,
                       std::span<const ReportValue> values, char sep = '.');

// A heading at (x, y): underlined, and italic and bold as asked; the styles
// are switched off behind it.
void PrintHeading(DrawingSurface& s, double x, double y, std::string_view text, bool italic, bool bold, bool endLine);

// Whether a row's colour shows a failure: a usage factor above its limit, or a
// check not evaluated (both red).
bool ShowsFailure(std::int16_t colour);

// Puts the type of a result row's ratio in force: bold, in the row's palette
// colour, and underlined where the row fails, so that a black-and-white print
// tells a failing line at a glance and not by its colour alone. The same rule
// serves every program's result lines, on paper and on screen.
void SetRatioType(DrawingSurface& s, std::int16_t colour);

// Back to the plain type of a result line: black, not bold, not underlined.
void SetPlainResultType(DrawingSurface& s);

// The ratio of a result row at (ratioColumn, line) in the ratio type (see
// SetRatioType), then its limit and reference in plain black, ending the line.
// Where they would run past `rightEdge` (the page's frame: a minus sign, a
// long reference) they start as far left of the column as they need to end
// at the edge, but not back over the text before them on the line (the
// current position and a blank).
void PrintRatioAndReference(DrawingSurface& s, const ResultRow& row, double ratioColumn, double line,
                            double rightEdge = std::numeric_limits<double>::infinity());

// The width of a row's ratio in its bold type and of its reference, to its
// last inked character, in the plain type; the plain type is in force after.
double RatioAndReferenceWidth(DrawingSurface& s, const ResultRow& row);

// A result row whose label and values may be long (an interaction row, its
// values ending in " = "): label and values from (column, line), then its
// ratio and reference (see PrintRatioAndReference). Where they would run past
// the ratio column the label stands alone and the values go to the next line
// at column + 20, or as much further left as they need to end before the
// ratio column (not left of `column`); the ratio follows on that line.
// Returns the number of further lines used (0 or 1).
int PrintWrappedResultRow(DrawingSurface& s, const ResultRow& row, double line, double column, double ratioColumn,
                          double rightEdge = std::numeric_limits<double>::infinity());

// A result section's heading at (column, line): the heading in bold and
// underlined, then the rest of the line in plain type, ending the line
// (without endLine, neither the rest nor the end: the position stays behind
// the heading, the type plain).
void PrintSectionHeading(DrawingSurface& s, double line, double column, std::string_view heading, std::string_view rest,
                         bool endLine = true);

// A text from the current position on line `line`, broken at its blanks onto
// further lines (one line apart, from `column`) where it would run past
// `rightEdge`, so that nothing of it runs off the page; a word wider than the
// whole width stands on a line of its own. A line ends after "; " (between
// two reasons) where one fits, else at a blank outside brackets: a bracket
// ("(50 <= s)") is broken only where it is wider than a whole line. Ends the
// line. Returns the number of further lines used (0 when it fits).
int PrintWrappedText(DrawingSurface& s, double line, double column, std::string_view text, double rightEdge);

// The same heading and rest, the rest broken at its blanks onto further
// lines (one line apart, from `column`) where it would run past `rightEdge`,
// so that nothing of it runs off the page; a word wider than the whole width
// stands on a line of its own. Returns the number of further lines used (0
// when the rest fits behind the heading: then the same as above).
int PrintWrappedSectionHeading(DrawingSurface& s, double line, double column, std::string_view heading,
                               std::string_view rest, double rightEdge);

// A text at (x, y) in bold pure red, ending the line; black, not bold after.
void PrintRedLine(DrawingSurface& s, double x, double y, std::string_view text);

// The ratio column of the result sections: 0.95 x the scale width to the
// nearest whole number (halves to even), less 15.
double ResultRatioColumn(const DrawingSurface& s);

// The name of a material grade for the page, "?" for a grade the table does
// not hold (a file read with an index out of range).
std::string GradeNameOf(const MaterialTable& table, int grade);

}  // namespace common

namespace common {
// The room inside the profile dialogs' figure boxes at 96 dpi, in twips: 225
// pixels across inside the girder dialogs' border (227 in the stiffener
// dialogs').
inline constexpr double kProfileFigureTwips = 225 * 15;

// Letters a figure in a box of fixed pixels, laid out `designTwips` wide at
// 96 dpi (a profile dialog's figure): where more dots per inch make the box
// fewer twips wide, the type scale in force sets its letters as much smaller,
// so that they keep the room they have at 96 dpi inside the box (at 144 dpi
// the Z above a deep section stood above the box's top edge). Nothing for a
// box of no size.
void ScaleTypeToBox(DrawingSurface& s, double designTwips);

// False for a surface whose drawable area or user scale has no size (a
// picture box shrunk to nothing, a page of zero size): the figures draw
// nothing there rather than divide by a zero extent.
bool SurfaceHasArea(const DrawingSurface& s);
}  // namespace common

namespace common {
// Today's date in the system's short form and the time of printing, for the
// header of a report page.
struct ReportStamp {
    std::string Date;
    int Hour = 0;
    int Minute = 0;
};

// The time of a report stamp as a clock shows it, "23:09": the hour as it is,
// the minute always in two digits.
std::string ClockText(int hour, int minute);

// The texts and the one column that set the header box of a report page
// apart from program to program.
struct ReportHeader {
    std::string_view Title;  // in 15-point bold type
    std::string_view Basis;  // the rule basis of the check
    std::string_view Version;
    std::string_view Project;         // 45 characters, then up to 60 more below
    std::string_view Identification;  // IdentificationChars, then up to 60 more below
    std::string_view File;            // printed in lower case
    double Divider = 38;              // the upright between the title and project fields
    std::size_t IdentificationChars = 39;
};

// True when the page measured at least one column and one line at every type
// size a report uses; a page of no size has no grid and gets nothing drawn.
bool PageHasGrid(const ReportGrid& grid);

// The header box of a report page on the grid's 11-point scale (put in
// force here), the box left hollow, with its texts in 8 points ("1/1" in 9);
// the type is not bold and 8 points after.
void PrintReportHeader(DrawingSurface& s, const ReportGrid& grid, const ReportHeader& h, const ReportStamp& stamp);
}  // namespace common
