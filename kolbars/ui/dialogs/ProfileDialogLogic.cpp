/*
 * Works out, without any widget, what each stiffener profile dialog shows and what it writes into
 * the case. A static table of DialogKind gives each profile kind its form, caption, placement
 * share, panel options and, for built-up kinds, its box rules. The list, label, box and panel
 * functions turn a StiffenerSection or StiffenerInput into named texts with the decimal separator
 * given. AcceptDimension and StoreOnClose write a typed value into the input record through
 * StoreBuiltUpValue, then reread it for display, so a box always shows what the record holds.
 * PlaceDialog computes the dialog's position from the main window's frame.
 */
#include "kolbars/ui/dialogs/ProfileDialogLogic.h"

#include <cmath>

#include "common/core/NumberFormat.h"
#include "common/core/ResultRow.h"
#include "common/core/ValueText.h"

namespace kolbars::dialogs {

namespace {

// Built once on the first call. DialogFor searches it by the kind field, so the entry order need
// not follow the kind numbers. Table kinds carry no box rules, so the box functions give nothing
// for them.
const std::vector<DialogKind>& Kinds() {
    static const std::vector<DialogKind> kinds = {
        {kRolledL, "stiffl", "L-table", 0.1, true, true, true, {}},
        {kBuiltUpL, "stifflb", "L-built-up", 0.2, false, true, true, DimensionBoxes(kBuiltUpL)},
        {kRolledT, "stifft", "T-table", 0.3, true, true, true, {}},
        {kBuiltUpT, "stifftb", "T-built-up", 0.4, false, true, true, DimensionBoxes(kBuiltUpT)},
        {kRolledFlatBar, "stifff", "Flatbar-table", 0.5, true, false, false, {}},
        {kBuiltUpFlatBar, "stifffb", "Flatbar-built-up", 0.6, false, false, false, DimensionBoxes(kBuiltUpFlatBar)},
        {kBulbFlat, "stiffhp", "Bulb Flats ", 0.7, true, true, true, {}},
        {kRHS, "stiffrhs", "RHS", 0.7, false, false, true, DimensionBoxes(kRHS)},
        {kTrapezoid, "stiffusp", "Trapez-profile", 0.8, false, false, true, DimensionBoxes(kTrapezoid)},
        {kBuiltUpI, "stiffib", "I-built-up", 1.0, false, true, true, DimensionBoxes(kBuiltUpI)},
    };
    return kinds;
}

// Dimension::a maps to the c field for a trapezoid profile and to the a field for every other
// kind.
double CurrentValue(const StiffenerSection& st, int kind, Dimension d) {
    switch (d) {
    case Dimension::H: return st.H;
    case Dimension::B: return st.B;
    case Dimension::tw: return st.tw;
    case Dimension::tf: return st.tf;
    case Dimension::a: return kind == kTrapezoid ? double(st.c) : double(st.a);
    }
    return 0;
}

// Uses the same mapping as CurrentValue, but returns the stored field so that BoxText formats the
// held number.
StoredNumber CurrentNumber(const StiffenerSection& st, int kind, Dimension d) {
    switch (d) {
    case Dimension::H: return st.H;
    case Dimension::B: return st.B;
    case Dimension::tw: return st.tw;
    case Dimension::tf: return st.tf;
    case Dimension::a: return kind == kTrapezoid ? st.c : st.a;
    }
    return StoredNumber(CurrentValue(st, kind, d));
}

}  // namespace

// Returns nullptr for a kind not in the table, and every caller then returns an empty result.
const DialogKind* DialogFor(int kind) {
    for (const DialogKind& k : Kinds())
        if (k.kind == kind) return &k;
    return nullptr;
}

// The loops run up to and including LastRow, so a LastRow of -1 gives an empty list. Built-up
// kinds reach default and give none.
std::vector<std::string> ProfileListEntries(const common::ProfileTables& tables, int kind, char sep) {
    std::vector<std::string> entries;
    auto g = [sep](float v) { return common::RoundTripText(v, sep); };
    switch (kind) {
    case kBulbFlat:
        for (int i = 0; i <= tables.bulb.LastRow; ++i) {
            const auto& r = tables.bulb.rows[std::size_t(i)];
            entries.push_back("BF " + g(r.H) + "x" + g(r.tw));
        }
        break;
    case kRolledL:
    case kRolledT: {
        const auto& table = kind == kRolledL ? tables.l : tables.t;
        const char* prefix = kind == kRolledL ? "L" : "T";
        for (int i = 0; i <= table.LastRow; ++i) {
            const auto& r = table.rows[std::size_t(i)];
            entries.push_back(prefix + g(r.H) + "x" + g(r.B) + "x" + g(r.tw) + "x" + g(r.tf));
        }
        break;
    }
    case kRolledFlatBar:
        for (int i = 0; i <= tables.flat.LastRow; ++i) {
            const auto& r = tables.flat.rows[std::size_t(i)];
            entries.push_back("Fb" + g(r.H) + "x" + g(r.tw));
        }
        break;
    default: break;
    }
    return entries;
}

// Returns a pointer into the record, so a selection written through it changes the case directly.
std::int16_t* StoredRow(StiffenerInput& input, int kind) {
    switch (kind) {
    case kBulbFlat: return &input.BulbFlatRow;
    case kRolledL: return &input.LRow;
    case kRolledT: return &input.TRow;
    case kRolledFlatBar: return &input.FlatBarRow;
    default: return nullptr;
    }
}

// Gives -1 for a built-up kind; FillProfileCombo treats any negative or too large row as no
// selection.
std::int16_t StoredRowValue(const StiffenerInput& input, int kind) {
    const std::int16_t* row = StoredRow(const_cast<StiffenerInput&>(input), kind);
    return row ? *row : std::int16_t(-1);
}

std::vector<LabelText> ProfileDimensionTexts(const StiffenerSection& st, int kind, char sep) {
    // A table profile's dimensions as the table gives them (a tw of 9.25 is
    // "9.25 mm", not the "9.3" of "##0.0").
    auto mm = [sep](const char* name, const StoredNumber& v, const char* pattern) {
        return LabelText{name, common::NamedValue(v, pattern, sep) + " mm"};
    };
    switch (kind) {
    case kRolledL:
    case kRolledT:
        return {mm("sth", st.H, "##0"), mm("stb", st.B, "##0"), mm("sttw", st.tw, "##0.0"), mm("sttf", st.tf, "##0.0")};
    case kRolledFlatBar: return {mm("sth", st.H, "##0"), mm("sttw", st.tw, "##0.0")};
    // B is not in the table row, so it is formatted from its own stored number.
    case kBulbFlat:
        // The equivalent flange's B is worked out from the row: its pattern.
        return {mm("sth", st.H, "##0"), mm("sttw", st.tw, "##0.0"), mm("stc", st.c, "##0.0"), mm("strr", st.r, "##0.0"),
                LabelText{"stb", st.B.Format("##0.0", sep) + " mm"}};
    default: return {};
    }
}

// Follows the order of the kind's box rules, which is also the Enter order of the dialog.
std::vector<LabelText> BuiltUpBoxTexts(const StiffenerSection& st, int kind, char sep) {
    std::vector<LabelText> texts;
    const DialogKind* dialog = DialogFor(kind);
    if (!dialog) return texts;
    for (const BoxRule& rule : dialog->boxes)
        texts.push_back({rule.box, common::BoxText(CurrentNumber(st, kind, rule.dimension), rule.pattern, sep)});
    return texts;
}

// The order is the bulb's tf first, then Ax, g, Iy, Iz when hasIz, then the six labels of the
// section with effective plate.
std::vector<LabelText> PropertyTexts(const StiffenerState& state, int kind, char sep) {
    std::vector<LabelText> texts;
    const DialogKind* dialog = DialogFor(kind);
    if (!dialog) return texts;
    const StiffenerSection& st = state.CurrentStiffener;
    const EffectiveStiffenerSection& sec = state.Section;
    auto put = [&](const char* name, double v, const char* pattern, const char* unit) {
        texts.push_back({name, common::FormatNumber(v, pattern, sep) + unit});
    };
    if (kind == kBulbFlat) texts.push_back({"sttf", st.tf.Format("##0.0", sep) + " mm"});
    texts.push_back({"sta", st.Ax.Format("##0", sep) + " mm2"});
    put("stg", st.g, "##0.0", " kg/m");
    put("stiy", st.Iy, "0.000E+0", " mm4");
    if (dialog->hasIz) put("stiz", st.Iz, "0.000E+0", kind == kBuiltUpI ? " mm4 (one flange)" : " mm4");
    // The section with its effective plate rests on the section step and on
    // the effective width (Eq 7.16): values of a step that failed, or of the
    // case before, read "not evaluated".
    const bool current = SectionShown(state);
    auto section = [&](const char* name, double v, const char* pattern, const char* unit) {
        texts.push_back(
            {name, current ? common::FormatNumber(v, pattern, sep) + unit : std::string(common::kNotEvaluated)});
    };
    section("se", sec.se, "0.0", " mm");
    section("ae", sec.Ae, "0.000E+0", " mm2");
    section("zp", sec.zp, "##0.0", " mm (el)");
    section("iy", sec.Ie, "0.000E+0", " mm4");
    section("wep2", sec.Wep2, "0.000E+0", " mm3");
    section("wes2", sec.Wes2, "0.000E+0", " mm3");
    return texts;
}

// Both conditions are needed: a section step that ran can still find no effective plate.
bool SectionShown(const StiffenerState& state) { return state.SectionCurrent && !state.Plates.NoEffectivePlate; }

// The order of the tests matters: a kind without the local-buckling frame returns before the
// not-current lines are written.
std::vector<VerdictLine> VerdictLines(const EffectiveStiffenerSection& section, int kind, bool current) {
    std::vector<VerdictLine> lines;
    const DialogKind* dialog = DialogFor(kind);
    if (!dialog || !dialog->hasVerdict) return lines;
    if (!current) {
        // The texts are those of a failed step or of the case before.
        const bool flange =
            kind == kRolledL || kind == kBuiltUpL || kind == kRolledT || kind == kBuiltUpT || kind == kBuiltUpI;
        if (flange) lines.push_back({std::string("Flange: ") + common::kNotEvaluated, false, " (Eq 9.1)", false});
        lines.push_back({std::string("Web: ") + common::kNotEvaluated, false, " (Eq 9.2)", false});
        return lines;
    }
    // A value that could not be compared (NaN) is never shown as OK.
    if (section.LocalFlangeText != " ") {
        // Example: an outstand of 12 against a limit of 12 is OK, while 12.1 is not.
        const bool ok = section.LocalFlangeOutstand <= section.LocalFlangeLimit;
        lines.push_back({section.LocalFlangeText, ok, " (Eq 9.1)"});
    }
    if (section.LocalWebText != " ") {
        const bool ok = section.LocalWebHeight <= section.LocalWebLimit;
        lines.push_back({section.LocalWebText, ok, " (Eq 9.2)"});
    }
    return lines;
}

namespace {
// The dimension `d` of the record as its box shows it (BoxText).
std::string StoredBoxText(const StiffenerInput& in, int kind, Dimension d, const char* pattern, char sep) {
    std::string text;
    WithBuiltUpField(in, kind, d,
                     [&](const auto& field) { text = common::BoxText(StoredNumber(field), pattern, sep); });
    return text;
}
}  // namespace

std::vector<LabelText> StoredBuiltUpBoxTexts(const StiffenerInput& in, int kind, char sep) {
    std::vector<LabelText> texts;
    const DialogKind* dialog = DialogFor(kind);
    if (!dialog) return texts;
    for (const BoxRule& rule : dialog->boxes)
        texts.push_back({rule.box, StoredBoxText(in, kind, rule.dimension, rule.pattern, sep)});
    return texts;
}

void StoreBuiltUpValue(StiffenerInput& in, int kind, Dimension d, common::TypedValue v) {
    WithBuiltUpField(in, kind, d, [v](auto& field) { v.StoreInto(field); });
}

// The value is stored before it is tested, so a refused value without a replacement stays in the
// record and the box shows it.
AcceptResult AcceptDimension(StiffenerInput& input, int kind, const BoxRule& rule, common::TypedValue value, char sep) {
    AcceptResult result;
    StoreBuiltUpValue(input, kind, rule.dimension, value);
    result.shown = StoredBoxText(input, kind, rule.dimension, rule.pattern, sep);
    // NaN never passes a rule (ParseNumber gives none, but the rule must not
    // depend on that).
    if (!(double(value.single) >= rule.limit)) {
        result.warning = rule.message;
        if (rule.replacement) {
            // The box shows what the record holds: the value put in place of
            // the one refused.
            StoreBuiltUpValue(input, kind, rule.dimension, common::CellValue(*rule.replacement));
            result.shown = StoredBoxText(input, kind, rule.dimension, rule.pattern, sep);
        }
    }
    return result;
}

// Table kinds and unknown kinds reread nothing. The built-up flat bar rereads only H.
std::vector<CloseRead> CloseRereads(int kind) {
    const DialogKind* dialog = DialogFor(kind);
    if (!dialog || dialog->table) return {};
    std::vector<CloseRead> reads{{Dimension::H, "isth", "##0", 5, " H >= 5 "}};
    if (kind != kBuiltUpFlatBar) reads.push_back({Dimension::B, "istb", "##0.0", 5, " B >= 5 "});
    return reads;
}

// There is no replacement here: a value below the limit is stored and only warned about.
AcceptResult StoreOnClose(StiffenerInput& input, int kind, const CloseRead& read, common::TypedValue value, char sep) {
    AcceptResult result;
    StoreBuiltUpValue(input, kind, read.dimension, value);
    result.shown = StoredBoxText(input, kind, read.dimension, read.pattern, sep);
    if (!(double(value.single) >= read.limit)) result.warning = read.message;
    return result;
}

// Example: a main frame at (100, 50) sized 1000 by 800, a dialog 400 by 300 and k 0.3 give top 50
// + 400 - 150 = 300 and left 100 + 600 × 0.3 = 280.
Placement PlaceDialog(int mainLeft, int mainTop, int mainWidth, int mainHeight, int width, int height, double k) {
    const double top = mainTop + mainHeight / 2.0 - height / 2.0;
    const double left = mainLeft + (mainWidth - width) * k;
    return {int(std::lround(left)), int(std::lround(top))};
}

// Any value other than 1 reads as to scale.
const char* FigureScaleCaption(std::int16_t figureNotToScale) {
    return figureNotToScale == 1 ? "Figure not to scale" : "Figure to scale";
}

}  // namespace kolbars::dialogs
