#pragma once
// The result list of the girder and stiffener main windows: lines in three
// columns (text, usage factor, reference) that the program's report code
// writes as plain data, and the filling of the list from them.
#include <cstdint>
#include <string>
#include <vector>

class QString;
class QTreeWidget;
class QWidget;

namespace common {

struct ResultRow;

struct ResultLine {
    enum class Kind { Heading, Plain, Row };
    Kind kind = Kind::Plain;
    std::string text;       // column 1
    std::string ratio;      // column 2, bold in the row's colour
    std::string reference;  // column 3
    std::int16_t colour = 0;
};

// Lines added at the end of `lines`: a heading, a plain line, a row of the
// report's data (its label and values, then `suffix`, with its usage factor,
// reference and colour), and such a row only where the check shows it.
void AddHeading(std::vector<ResultLine>& lines, std::string text);
void AddPlain(std::vector<ResultLine>& lines, std::string text);
void AddRow(std::vector<ResultLine>& lines, const ResultRow& row, const std::string& suffix = {});
void AddRowIfShown(std::vector<ResultLine>& lines, const ResultRow& row);

enum ResultViewKind : std::int16_t { kBucklingView = 0, kYieldView = 1, kBothView = 2 };

// The empty result list of a main window ("ListView1"): whole rows selected
// one at a time, columns "Control", "Interaction Ratio" and "Reference ".
QTreeWidget* MakeResultList(QWidget* parent);

// `lines` into `list` in place of what it held: headings bold; rows with
// their usage factor bold, centred and green, red or black by `colour`, and
// their reference. The columns take 0.79, `ratioWidth` and 0.12 of `width`;
// where `ratioWidth` is too narrow for the header "Interaction Ratio", the
// second column takes the width the header needs from the first. Every cell
// of a row has the whole row as its tool tip. A heading or a line without a
// usage factor wider than the first column spans the columns and wraps at
// its blanks to the list's width, so that it reads whole (a reason why a
// check was not evaluated); a row's text is cut at its column.
void FillResultList(QTreeWidget* list, const std::vector<ResultLine>& lines, double ratioWidth, int width);

// `list` emptied but for one bold dark-red line, "No results: the check
// could not be evaluated (<text>)": no earlier result stands as current. The
// line spans the columns and is broken at its blanks to the list's width
// (anew when the list changes size), so the reason reads whole.
void ShowNoResults(QTreeWidget* list, const QString& text);

}  // namespace common
