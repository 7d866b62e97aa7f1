#include "common/core/ReportText.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "common/core/FileFormat.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/Rounding.h"

namespace common {

std::string MidText(std::string_view text, std::size_t first, std::size_t count) {
    std::size_t cp = 0, begin = text.size(), end = text.size();
    for (std::size_t i = 0; i < text.size(); ++i) {
        if ((static_cast<unsigned char>(text[i]) & 0xC0) == 0x80) continue;
        ++cp;
        if (cp == first) begin = i;
        if (cp == first + count) {
            end = i;
            break;
        }
    }
    return begin < end ? std::string(text.substr(begin, end - begin)) : std::string();
}

// A to Z only, whatever the C locale: every other byte (a byte of a
// multi-byte character among them) stays as it is.
std::string LowerAscii(std::string_view text) {
    std::string out(text);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return out;
}

std::string ReportFileLine(std::string_view file) {
    if (file == kNewFile) return "File: new file";
    return "File: " + std::string(file);
}

namespace {
// The first `count` code points of a text and the last `tail` of them.
std::string CodePointsAround(std::string_view text, std::size_t count, std::size_t tail, std::size_t total) {
    return MidText(text, 1, count) + "..." + MidText(text, total - tail + 1, tail);
}
}  // namespace

std::string ShortenedInMiddle(const DrawingSurface& s, std::string_view text, double width) {
    if (s.TextWidth(text) <= width) return std::string(text);
    std::size_t total = 0;
    for (const char c : text)
        if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++total;
    // Keep as many characters as fit, the first half of them from the start.
    for (std::size_t kept = total; kept-- > 0;) {
        const std::string shortened = CodePointsAround(text, kept - kept / 2, kept / 2, total);
        if (s.TextWidth(shortened) <= width) return shortened;
    }
    return "...";
}

void PrintFileLineWithin(DrawingSurface& s, double x, double y, std::string_view file, double right) {
    const std::string line = ReportFileLine(file);
    const double room = right - x;
    std::string shown = line;
    if (s.TextWidth(line) > room) {
        const std::string caption = "File: ";
        const std::string path = line.substr(caption.size());
        const double width = room - s.TextWidth(caption);
        const std::size_t slash = path.find_last_of("/\\");
        const std::string folder = slash == std::string::npos ? std::string() : path.substr(0, slash + 1);
        const std::string name = path.substr(folder.size());
        const double nameWidth = s.TextWidth(name);
        shown = caption + (nameWidth <= width * 2 / 3
                               ? ShortenedInMiddle(s, folder, width - nameWidth) + name
                               : ShortenedInMiddle(s, folder, width / 3) + ShortenedInMiddle(s, name, width * 2 / 3));
    }
    s.SetCurrent(x, y);
    s.Print(shown);
}

void PrintWithin(DrawingSurface& s, double x, double y, std::string_view text, double right, bool onBaseline) {
    const double size = s.FontSize();
    const double line = s.TextHeight();
    const double room = right - x;
    while (s.TextWidth(text) > room && s.FontSize() > 4) s.SetFontSize(std::max(4.0, s.FontSize() - 0.5));
    // The ascent is about 0.79 of a line's height in the report's type.
    s.SetCurrent(x, onBaseline ? y + 0.79 * (line - s.TextHeight()) : y);
    s.PrintOn(ShortenedInMiddle(s, text, room));
    s.SetFontSize(size);
    s.SetCurrentY(y);
}

double LeftClearOfMarkers(const DrawingSurface& s, double left, double width, double centre, double markerX,
                          std::initializer_list<double> markerTops) {
    // A text hangs from its top by its line's height: down the page, or up
    // where y grows upwards (the height is then negative).
    const double line = s.TextHeight();
    const double end = markerX - s.TextWidth(" ");
    for (const double top : markerTops)
        if (std::fabs(centre - (top + line / 2)) < std::fabs(line) && left + width > end) left = end - width;
    return left;
}

void PrintValueLine(DrawingSurface& s, double y, double sx, std::string_view symbol, double ex, double edge,
                    std::string_view value, std::string_view unit, bool endLine) {
    s.SetCurrentY(y);
    if (!symbol.empty()) {
        s.SetCurrentX(sx);
        s.PrintOn(symbol);
    }
    s.SetCurrentX(ex);
    s.PrintOn("=");
    // A value too wide for its field ("not evaluated") starts after the "="
    // rather than over it.
    const double start = s.CurrentX() + s.TextWidth(" ");
    s.SetCurrentX(std::max(edge - s.TextWidth(value), start));
    if (unit.empty()) {
        s.Print(value, endLine);
        return;
    }
    // With a unit behind it, such a value is set smaller, to end on the
    // field's edge as every value does: its unit stands where the units of
    // the lines above and below stand, inside the rule beside the block
    // ("315/not evaluated MPa" ran over the rule between the Safety Format
    // and General blocks).
    if (s.TextWidth(value) > edge - start) {
        PrintWithin(s, start, y, value, edge, true);
    } else {
        s.PrintOn(value);
    }
    s.Print(" " + std::string(unit), endLine);
}

void PrintInputLine(DrawingSurface& s, double x, double y, std::string_view label, std::string_view symbol,
                    std::string_view value, std::string_view unit, bool endLine, InputTabs tabs) {
    s.SetCurrent(x, y);
    if (!label.empty()) s.PrintOn(label);
    PrintValueLine(s, y, x + tabs.Symbol, symbol, x + tabs.Equals, x + tabs.ValueEdge, value, unit, endLine);
}

double PrintValueLines(DrawingSurface& s, double line, double sx, double ex, double edge,
                       std::span<const ReportValue> values, char sep) {
    for (const ReportValue& v : values) {
        line += 1;
        PrintValueLine(s, line, sx, v.Symbol, ex, edge,
                       v.Named ? ValueText(v.Value, v.Format, sep) : FormatNumber(v.Value, v.Format, sep), v.Unit);
    }
    return line;
}

void PrintHeading(DrawingSurface& s, double x, double y, std::string_view text, bool italic, bool bold, bool endLine) {
    s.SetCurrent(x, y);
    s.SetItalic(italic);
    s.SetBold(bold);
    s.SetUnderline(true);
    s.Print(text, endLine);
    s.SetItalic(false);
    s.SetBold(false);
    s.SetUnderline(false);
}

bool ShowsFailure(std::int16_t colour) { return colour == kColourRed; }

void SetRatioType(DrawingSurface& s, std::int16_t colour) {
    s.SetBold(true);
    s.SetUnderline(ShowsFailure(colour));
    s.SetForeColor(PaletteColour(colour));
}

void SetPlainResultType(DrawingSurface& s) {
    s.SetForeColor(kBlack);
    s.SetBold(false);
    s.SetUnderline(false);
}

double RatioAndReferenceWidth(DrawingSurface& s, const ResultRow& row) {
    SetPlainResultType(s);
    const std::size_t inked = row.Reference.find_last_not_of(' ');
    const double referenceWidth =
        inked == std::string::npos ? 0 : s.TextWidth(std::string_view(row.Reference).substr(0, inked + 1));
    SetRatioType(s, row.Colour);
    const double width = s.TextWidth(row.Ratio) + referenceWidth;
    SetPlainResultType(s);
    return width;
}

void PrintRatioAndReference(DrawingSurface& s, const ResultRow& row, double ratioColumn, double line,
                            double rightEdge) {
    const double width = RatioAndReferenceWidth(s, row);
    // Never back over the text before it on the line (and a blank).
    const double afterText = s.CurrentX() + s.TextWidth(" ");
    SetRatioType(s, row.Colour);
    double start = ratioColumn;
    if (start + width > rightEdge) start = std::max(rightEdge - width, std::min(ratioColumn, afterText));
    s.SetCurrent(start, line);
    s.PrintOn(row.Ratio);
    SetPlainResultType(s);
    s.Print(row.Reference);
}

int PrintWrappedResultRow(DrawingSurface& s, const ResultRow& row, double line, double column, double ratioColumn,
                          double rightEdge) {
    s.SetCurrent(column, line);
    const std::string text = row.Label + row.Values;
    // The text ends before the ratio column, and before the room the ratio
    // and its limit need at the right edge, which moves the ratio left of
    // the column (without that, the ratio would stay behind the text and
    // the limit run past the edge).
    const double room = std::min(ratioColumn, rightEdge - RatioAndReferenceWidth(s, row) - s.TextWidth(" "));
    if (column + s.TextWidth(text) <= room) {
        s.PrintOn(text);
        PrintRatioAndReference(s, row, ratioColumn, line, rightEdge);
        return 0;
    }
    s.PrintOn(row.Label);
    // The values (which end in " = ") keep clear of the ratio: at column +
    // 20 where they fit there, else as far left as they need.
    const double start = std::min(column + 20, room - s.TextWidth(row.Values));
    s.SetCurrent(std::max(column, start), line + 1);
    s.PrintOn(row.Values);
    PrintRatioAndReference(s, row, ratioColumn, line + 1, rightEdge);
    return 1;
}

void PrintSectionHeading(DrawingSurface& s, double line, double column, std::string_view heading, std::string_view rest,
                         bool endLine) {
    s.SetCurrent(column, line);
    s.SetBold(true);
    s.SetUnderline(true);
    s.PrintOn(heading);
    s.SetBold(false);
    s.SetUnderline(false);
    if (endLine) s.Print(rest);
}

namespace {

// How good a place the blank at `blank` of `text` is to end a line:
// after "; ", between two reasons, the best; then a blank outside any
// bracket, or inside one too wide for a whole line of `room` (a rule such
// as "(50 <= s)" goes whole onto the next line); none for any other blank.
int BreakRank(const DrawingSurface& s, std::string_view text, std::size_t blank, double room) {
    if (blank > 0 && text[blank - 1] == ';') return 2;
    std::size_t open = std::string_view::npos;
    int depth = 0;
    for (std::size_t k = 0; k < blank; ++k) {
        if (text[k] == '(' || text[k] == '[') {
            if (depth++ == 0) open = k;
        } else if ((text[k] == ')' || text[k] == ']') && depth > 0) {
            --depth;
        }
    }
    if (depth == 0) return 1;
    // The whole bracket, to the one that closes it (or to the text's end).
    std::size_t close = blank;
    for (; close < text.size() && depth > 0; ++close) {
        if (text[close] == '(' || text[close] == '[') ++depth;
        else if (text[close] == ')' || text[close] == ']') --depth;
    }
    return s.TextWidth(text.substr(open, close - open)) > room ? 1 : 0;
}

}  // namespace

int PrintWrappedText(DrawingSurface& s, double line, double column, std::string_view text, double rightEdge) {
    int further = 0;
    // Each pass prints the part up to the best blank that still fits (see
    // BreakRank; of equal ones the last), then goes on at the start of the
    // next line (the whole text there where no blank will do). A line's
    // start takes at least one word.
    while (s.CurrentX() + s.TextWidth(text) > rightEdge) {
        std::size_t cut = std::string_view::npos;
        int cutRank = -1;
        for (std::size_t blank = text.find(' ', 1); blank != std::string_view::npos;
             blank = text.find(' ', blank + 1)) {
            if (s.CurrentX() + s.TextWidth(text.substr(0, blank)) > rightEdge) break;
            if (const int rank = BreakRank(s, text, blank, rightEdge - column); rank > 0 && rank >= cutRank) {
                cut = blank;
                cutRank = rank;
            }
        }
        if (cut == std::string_view::npos && s.CurrentX() == column) {
            const std::size_t word = text.find_first_not_of(' ');
            cut = word == std::string_view::npos ? word : text.find(' ', word);
            if (cut == std::string_view::npos) break;  // one word wider than the page: as it stands
        }
        if (cut != std::string_view::npos) {
            s.PrintOn(text.substr(0, cut));
            text.remove_prefix(cut);
        }
        const std::size_t next = text.find_first_not_of(' ');
        if (next == std::string_view::npos) break;
        text.remove_prefix(next);
        ++further;
        s.SetCurrent(column, line + further);
    }
    s.Print(text);
    return further;
}

int PrintWrappedSectionHeading(DrawingSurface& s, double line, double column, std::string_view heading,
                               std::string_view rest, double rightEdge) {
    PrintSectionHeading(s, line, column, heading, "", false);
    return PrintWrappedText(s, line, column, rest, rightEdge);
}

void PrintRedLine(DrawingSurface& s, double x, double y, std::string_view text) {
    s.SetCurrent(x, y);
    s.SetBold(true);
    s.SetForeColor(kRed);
    s.Print(text);
    s.SetForeColor(kBlack);
    s.SetBold(false);
}

double ResultRatioColumn(const DrawingSurface& s) { return RoundHalfEven(0.95 * s.ScaleWidth()) - 15; }

std::string GradeNameOf(const MaterialTable& table, int grade) {
    if (grade < 0 || grade >= static_cast<int>(table.grades.size())) return "?";
    return table.grades[static_cast<std::size_t>(grade)].name;
}

}  // namespace common

namespace common {
void ScaleTypeToBox(DrawingSurface& s, double designTwips) {
    const double ratio = s.PageWidth() / designTwips;
    if (ratio > 0 && std::isfinite(ratio)) s.SetTypeScale(std::min(1.0, ratio));
}

bool SurfaceHasArea(const DrawingSurface& s) {
    const double x = s.TwipsPerUnitX(), y = s.TwipsPerUnitY();
    if (!std::isfinite(x) || !std::isfinite(y) || x == 0 || y == 0) return false;
    return s.ScaleWidth() != 0 && s.ScaleHeight() != 0;
}
}  // namespace common

namespace common {
bool PageHasGrid(const ReportGrid& grid) {
    for (int size = ReportGrid::kSmallestSize; size <= ReportGrid::kLargestSize; ++size)
        if (!(grid.Columns(size) >= 1) || !(grid.Lines(size) >= 1)) return false;
    return true;
}

std::string ClockText(int hour, int minute) {
    std::string text = std::to_string(hour) + ":";
    if (minute >= 0 && minute < 10) text += '0';
    return text + std::to_string(minute);
}

void PrintReportHeader(DrawingSurface& s, const ReportGrid& grid, const ReportHeader& h, const ReportStamp& stamp) {
    constexpr int fontSize = 11;
    grid.Use(s, fontSize);
    s.SetFillStyle(FillStyle::Transparent);
    const double x0 = grid.LeftMargin(fontSize), W = grid.Columns(fontSize), d = h.Divider;
    s.SetForeColor(kBlack);
    s.BoxStep(x0, 2, 0.85 * W, 4.8);
    s.Line(x0, 3.4, x0 + d, 3.4);
    s.Line(x0 + d, 4, 0.95 * W, 4);
    s.Line(x0 + 80, 4.9, 0.95 * W, 4.9);
    s.Line(x0, 5.8, 0.95 * W, 5.8);
    s.Line(x0 + d, 2, x0 + d, 5.8);
    s.Line(x0 + 80, 4, x0 + 80, 5.8);
    s.Line(x0 + 88, 2, x0 + 88, 4);

    const std::size_t idChars = h.IdentificationChars;
    s.SetFontSize(15);
    s.SetBold(true);
    s.SetCurrent(x0 + 0.5, 2);
    s.Print(h.Title);
    s.SetFontSize(fontSize - 3);
    s.SetBold(false);
    s.SetCurrent(x0 + 0.5, 3.5);
    s.Print(h.Basis);
    s.SetCurrentX(x0 + 0.5);
    s.Print(h.Version);
    // A field's text starts at its tab, or behind its caption where a wider
    // type runs the caption past the tab; its second line starts under it.
    s.SetCurrent(x0 + d + 0.5, 2.1);
    s.PrintOn("Project: ");
    const double project = std::max(x0 + d + 6, s.CurrentX());
    // Each line keeps its characters and stays inside its cell: a wide one
    // is printed in a smaller type.
    PrintWithin(s, project, 2.1, MidText(h.Project, 1, 45), x0 + 87.5);
    PrintWithin(s, project, 3.0, MidText(h.Project, 46, 60), x0 + 87.5);
    s.SetCurrent(x0 + d + 0.5, 4.1);
    s.PrintOn("Identification: ");
    const double identification = std::max(x0 + d + 10, s.CurrentX());
    PrintWithin(s, identification, 4.1, MidText(h.Identification, 1, idChars), x0 + 79.5);
    PrintWithin(s, identification, 5.0, MidText(h.Identification, idChars + 1, 60), x0 + 79.5);
    s.SetCurrent(x0 + 88.5, 2.1);
    s.PrintOn("Page:");
    s.SetFontSize(fontSize - 2);
    s.SetCurrent(x0 + 88.5, 2.9);
    s.PrintOn("1/1");
    s.SetFontSize(fontSize - 3);
    s.SetCurrent(x0 + 80.5, 4.1);
    s.Print("Date: " + stamp.Date);
    s.SetCurrent(x0 + 80.5, 5.0);
    s.Print("Time: " + ClockText(stamp.Hour, stamp.Minute));
    PrintFileLineWithin(s, x0 + 0.5, 5.9, h.File, 0.95 * W - 0.5);
}
}  // namespace common
