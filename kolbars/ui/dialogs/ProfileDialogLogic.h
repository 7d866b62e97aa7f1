#pragma once
// What the ten stiffener profile dialogs show and store, without any widget:
// the dialog of each profile kind, the entries of the table dialogs' lists,
// the dimension labels and boxes, the section-property panel and the range
// rules of the dimension boxes. The dialogs (ProfileDialogs.h) put these
// texts on their controls; the tests check them here.
#include <optional>
#include <string>
#include <vector>

#include "common/core/NumberParse.h"
#include "kolbars/engine/DimensionBoxes.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars::dialogs {

struct DialogKind {
    int kind;                    // ProfileType
    const char* form;            // stiffl, stifflb, ...
    const char* caption;         // window caption
    double placement;            // share of the free width left of the dialog
    bool table;                  // true: picks a table row; false: built-up boxes
    bool hasIz;                  // the gross panel shows Iz
    bool hasVerdict;             // the local-buckling frame exists
    std::vector<BoxRule> boxes;  // built-up dialogs, in their Enter order
};

// The dialog of a profile kind; nullptr outside 0 to 9.
const DialogKind* DialogFor(int kind);

// A control name with the text it receives.
struct LabelText {
    std::string name;
    std::string text;
    bool operator==(const LabelText&) const = default;
};

// FillProfileCombo: one entry per table row, in table order ("BF 200x10",
// "L200x90x9x14", "T...", "Fb100x8"); numbers in their shortest general form.
// Empty for a built-up kind or an empty table.
std::vector<std::string> ProfileListEntries(const common::ProfileTables& tables, int kind, char separator);

// The stored row of a table kind (StiffenerRows), nullptr for a built-up kind.
std::int16_t* StoredRow(StiffenerInput& input, int kind);
std::int16_t StoredRowValue(const StiffenerInput& input, int kind);

// ShowProfileDimensions: the read-only dimension labels of a table dialog,
// each with " mm".
std::vector<LabelText> ProfileDimensionTexts(const StiffenerSection& st, int kind, char separator);

// FillBuiltUpBoxes: the texts of a built-up dialog's boxes, without unit.
std::vector<LabelText> BuiltUpBoxTexts(const StiffenerSection& st, int kind, char separator);
// The same texts from the input record's dimensions, for a stiffener that
// could not be built (the section holds the one built before it).
std::vector<LabelText> StoredBuiltUpBoxTexts(const StiffenerInput& input, int kind, char separator);

// ShowStiffenerProperties: the value labels of the section-property panel
// (the bulb flat's tf first), each with its unit text; the values of the
// section with effective plate read "not evaluated" unless SectionShown.
std::vector<LabelText> PropertyTexts(const StiffenerState& state, int kind, char separator);

// Whether the last check evaluated the section with its effective plate
// for this case (the section step ran, and Eq 7.16 gave an effective width).
bool SectionShown(const StiffenerState& state);

// One line of the local-buckling verdict: the text, then " OK" or " NOK",
// then the equation.
struct VerdictLine {
    std::string text;
    bool ok;
    std::string equation;   // " (Eq 9.1)" or " (Eq 9.2)"
    bool evaluated = true;  // false: no verdict ("n/a" in red)
    bool operator==(const VerdictLine&) const = default;
};

// The flange line and the web line of the section, each only when its text
// is not a single blank; none for a dialog without the local-buckling frame.
// A value equal to its limit is OK. When the section is not the current
// case's (`current` false: its step failed or was not reached), the lines
// read "not evaluated" with no verdict.
std::vector<VerdictLine> VerdictLines(const EffectiveStiffenerSection& section, int kind, bool current = true);

// Stores a typed value into the built-up record field behind a box of a
// kind (BuiltUpValue reads it).
void StoreBuiltUpValue(StiffenerInput& input, int kind, Dimension d, common::TypedValue value);

// What leaving a box does to the record: the value is stored, the box shows
// it with its pattern and, below the limit, the rule's message is shown and
// the replacement (if any) stored and shown.
struct AcceptResult {
    std::string shown;                   // the box's text afterwards
    std::optional<std::string> warning;  // the rule's message
};
AcceptResult AcceptDimension(StiffenerInput& input, int kind, const BoxRule& rule, common::TypedValue value,
                             char separator);

// What closing a built-up dialog re-reads: H with "##0" and (except the
// built-up flat bar) B with "##0.0", each stored and warned below 5; the
// close goes on in every case.
struct CloseRead {
    Dimension dimension;
    const char* box;
    const char* pattern;
    double limit;
    const char* message;
};
std::vector<CloseRead> CloseRereads(int kind);
AcceptResult StoreOnClose(StiffenerInput& input, int kind, const CloseRead& read, common::TypedValue value,
                          char separator);

// Top-left corner of a dialog placed over the main window: centred on its
// height, and a share k of the free width to the left of it.
struct Placement {
    int left;
    int top;
};
Placement PlaceDialog(int mainLeft, int mainTop, int mainWidth, int mainHeight, int width, int height, double k);

// The caption under the figure after a click has switched the mode.
const char* FigureScaleCaption(std::int16_t figureNotToScale);

}  // namespace kolbars::dialogs
