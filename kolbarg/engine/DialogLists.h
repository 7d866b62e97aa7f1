#pragma once
// What the nineteen profile dialogs show and take, as plain data: the
// dialogs themselves (caption, kind, placement factor, boxes and their range
// rules), the entries of the profile lists, the dimension labels of the table
// dialogs and the texts of the built-up boxes. The windows only put these
// texts into their controls.
#include <string>
#include <string_view>
#include <vector>

#include "common/core/NumberParse.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

// One control and the text it shows.
struct ControlText {
    std::string control;
    std::string text;
};

// The field of a built-up record that a dimension box writes.
enum class DimensionField : unsigned char { H, B, tw, tf, a, aa, None };
// The field of the box named isth (H), istb (B), isttw (tw), isttf (tf),
// ista (a) or istaa (aa); None for any other name.
constexpr DimensionField FieldOfBox(std::string_view box) {
    using F = DimensionField;
    return box == "isth"    ? F::H
           : box == "istb"  ? F::B
           : box == "isttw" ? F::tw
           : box == "isttf" ? F::tf
           : box == "ista"  ? F::a
           : box == "istaa" ? F::aa
                            : F::None;
}

// A dimension box of a built-up dialog: where Enter goes, the field it
// writes, the pattern it shows the value with and its range rule.
struct DimensionBox {
    const char* name;      // isth, istb, isttw, isttf, ista, istaa
    DimensionField field;  // FieldOfBox(name)
    const char* label;     // "H =" ...
    const char* enterTo;   // the next box of the Enter cycle
    const char* pattern;   // "##0" or "##0.0"
    double bound;          // rejected when the value is below it
    const char* warning;   // the rule's text, blanks included
    bool reset;            // after a warning the field takes resetValue
    double resetValue;
};

// A box read once more when its dialog closes.
struct CloseCheck {
    const char* box;
    double bound;  // rejected when the value is below it
    const char* warning;
};

// Which of the girder panel's optional labels a girder dialog has.
struct GirderPanelParts {
    bool iz;           // stiz
    bool twoCases;     // wep1/weg1 beside wep2/weg2
    bool flangeClass;  // flangeclass1
    bool bulbTf;       // sttf on the panel (bulb flat)
};

struct ProfileDialogInfo {
    const char* name;  // girderl ... stiffib
    const char* caption;
    bool girder;                          // girder dialog (else stiffener)
    int kind;                             // ProfileType written on activation
    bool table;                           // table dialog (else built-up)
    double k;                             // placement factor
    std::vector<DimensionBox> boxes;      // built-up dialogs, in Enter order
    std::vector<CloseCheck> closeChecks;  // empty: closing changes nothing
    bool webClassOption;                  // "Web in Section class 4" (girder L and T)
    GirderPanelParts panel;               // girder dialogs
    const char* classCaption;             // caption of the girder's section-class frame
    const char* webClassText;             // text of the web class 4 frame
    const char* stockPicture;             // name of the stock picture of the kind
};

// The nine girder dialogs (kinds 0 to 8) and the ten stiffener dialogs
// (kinds 0 to 9), each in kind order.
const std::vector<ProfileDialogInfo>& GirderDialogs();
const std::vector<ProfileDialogInfo>& StiffenerDialogs();
// The dialog of a kind, or nullptr for a kind outside the list.
const ProfileDialogInfo* FindProfileDialog(bool girder, int kind);

// Writes a typed value into the field of a built-up box of the dialog's
// record; reads it back. Unknown boxes are ignored (0 read).
void StoreDimension(GirderInput& in, const ProfileDialogInfo& dialog, std::string_view box, common::TypedValue value);
double StoredDimension(const GirderInput& in, const ProfileDialogInfo& dialog, std::string_view box);
// The same by the box's field (the recheck asks for every dimension of the
// kinds in use: no name is compared).
double StoredDimension(const GirderInput& in, const ProfileDialogInfo& dialog, DimensionField field);
// That value as a refusal names it (common::NamedValue with `pattern`), in the
// precision of its field.
std::string NamedDimension(const GirderInput& in, const ProfileDialogInfo& dialog, DimensionField field,
                           const char* pattern, char sep);

// The slot of GirderRows / StiffenerRows that a table kind writes; -1 for a
// built-up kind.
int RowSlotOfKind(int kind);

// The entries of a table dialog's list, rows 0 to the table's last row: "L"
// H "x" B "x" tw "x" tf, "T" ..., "Fb" H "x" tw, "BF " H "x" tw, the numbers
// in their shortest general form.
std::vector<std::string> ProfileListEntries(const common::ProfileTables& tables, int kind, char sep);

// The dimension labels of a table dialog from the section in force, each
// value followed by " mm". Empty texts when the stored row is not a row of
// the table (the section in force then is not that row).
std::vector<ControlText> GirderDimensionLabels(const GirderState& st, int kind);
std::vector<ControlText> StiffenerDimensionLabels(const GirderState& st, int kind);

// The texts of a built-up dialog's boxes from the section in force.
std::vector<ControlText> GirderBuiltUpBoxTexts(const GirderState& st, int kind);
std::vector<ControlText> StiffenerBuiltUpBoxTexts(const GirderState& st, int kind);

}  // namespace kolbarg
