// The profile dialogs as data, and the texts of their lists, dimension labels
// and boxes.
#include "kolbarg/engine/DialogLists.h"

#include <cstring>

#include "common/core/NumberBoxTable.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"

namespace kolbarg {

namespace {

// The range rules of the boxes.
constexpr DimensionBox Box(const char* name, const char* label, const char* enterTo, const char* pattern, double bound,
                           const char* warning, bool reset = false, double resetValue = 0) {
    // Fills the record's field slot by passing the box name to FieldOfBox, so every name given
    // here must be one that FieldOfBox maps to the field the box edits. WithField later relies on
    // that slot.
    return {name, FieldOfBox(name), label, enterTo, pattern, bound, warning, reset, resetValue};
}
// Warning texts shared by the boxes and the closing checks. Each text matches the bound passed
// next to it: 5 for H and B, 0.1 for tw and tf, 0 for a.
const char* const kH = " H >= 5 ";
const char* const kB = " B >= 5 ";
const char* const kTw = " tw >= 0.1 ";
const char* const kTf = " tf >= 0.1 ";
const char* const kA = " a >= 0 ";

// Section-class and web-buckling captions, used only by girder dialogs. Stiffener dialogs pass
// empty strings instead.
const char* const kClasses = "Section classes acc to Eurocode 3 including eff. plate";
const char* const kClasses2 = "Section classes acc to Eurocode 3  including eff. plate";
const char* const kClassesBulb = "Section classes acc to Eurocode 3/ NS3472 including eff. plate";
const char* const kWeb = "Local buckling of web taken into account according to Eurocode 3";
const char* const kWebNs = "Local buckling of web taken into account according to Eurocode 3/NS3472";

// Gives the boxes in the order H, B, tw, tf, each naming the next box as its enterTo. afterTf
// closes the chain: "isth" loops back to the first box, while "istaa" hands on to the extra a box
// of the built-up L girder. Only tw and tf carry a reset, both to 0.1.
std::vector<DimensionBox> FourBoxes(const char* afterTf) {
    return {Box("isth", "H =", "istb", "##0", 5, kH), Box("istb", "B =", "isttw", "##0", 5, kB),
            Box("isttw", "tw =", "isttf", "##0.0", 0.1, kTw, true, 0.1),
            Box("isttf", "tf =", afterTf, "##0.0", 0.1, kTf, true, 0.1)};
}
// A flat bar has only H and tw, and each names the other as its enterTo, so the two form a loop.
std::vector<DimensionBox> FlatBarBoxes() {
    return {Box("isth", "H =", "isttw", "##0", 5, kH), Box("isttw", "tw =", "isth", "##0.0", 0.1, kTw, true, 0.1)};
}
// The RHS chain is H, B, tw, and tw leads back to H. There is no tf box.
std::vector<DimensionBox> RhsBoxes() {
    return {Box("isth", "H =", "istb", "##0", 5, kH), Box("istb", "B =", "isttw", "##0", 5, kB),
            Box("isttw", "tw =", "isth", "##0.0", 0.1, kTw, true, 0.1)};
}
// The trapezoid puts an a box between B and tw, with bound 0 and no reset.
std::vector<DimensionBox> TrapezoidBoxes() {
    return {Box("isth", "H =", "istb", "##0", 5, kH), Box("istb", "B =", "ista", "##0", 5, kB),
            Box("ista", "a =", "isttw", "##0", 0, kA), Box("isttw", "tw =", "isth", "##0.0", 0.1, kTw, true, 0.1)};
}
// Closing checks pair a box name with its bound and warning. Flat bars check H only, because they
// have no B box.
const std::vector<CloseCheck> kCheckHB = {{"isth", 5, kH}, {"istb", 5, kB}};
const std::vector<CloseCheck> kCheckH = {{"isth", 5, kH}};

}  // namespace

// Built on the first call and kept for the program's life, so references and pointers into it stay
// valid. FindProfileDialog uses the position in this vector as the kind, so the push order decides
// which dialog a kind value finds. The list holds 9 entries.
const std::vector<ProfileDialogInfo>& GirderDialogs() {
    static const std::vector<ProfileDialogInfo> dialogs = [] {
        const GirderPanelParts lt{true, true, true, false};
        const GirderPanelParts flat{false, false, false, false};
        const GirderPanelParts bulb{true, false, false, true};
        const GirderPanelParts closed{false, false, true, false};
        // Only the built-up L girder gets a fifth box, istaa, after tf. It leads back to isth, has
        // bound 0 and resets to 0.
        std::vector<DimensionBox> builtUpL = FourBoxes("istaa");
        builtUpL.push_back(Box("istaa", "a =", "isth", "##0.0", 0, kA, true, 0));
        std::vector<ProfileDialogInfo> d;
        // Table dialogs carry no boxes or closing checks, because their dimensions come from a
        // table row, not from typed boxes.
        d.push_back(
            {"girderl", "Girder: L-table", true, kTableL, true, 0.1, {}, {}, true, lt, kClasses, kWeb, "pic_l"});
        d.push_back({"girderlb", "Girder: L-built-up", true, kBuiltUpL, false, 0.2, builtUpL, kCheckHB, true, lt,
                     kClasses, kWebNs, "pic_lb"});
        d.push_back(
            {"girdert", "Girder: T-table", true, kTableT, true, 0.3, {}, {}, true, lt, kClasses, kWebNs, "pic_t"});
        d.push_back({"girdertb", "Girder: T-built-up", true, kBuiltUpT, false, 0.4, FourBoxes("isth"), kCheckHB, true,
                     lt, kClasses2, kWebNs, "pic_t"});
        // clang-format off
        d.push_back({"girderf", "Girder: Flatbar-table", true, kTableFlatBar, true, 0.6, {}, {}, false, flat, kClasses,
                     "", "pic_f"});
        d.push_back({"girderfb", "Girder: Flatbar-built-up", true, kBuiltUpFlatBar, false, 0.7, FlatBarBoxes(),
                     kCheckH, false, flat, kClasses, "", "pic_f"});
        d.push_back({"girderhp", "Girder: Bulb Flat", true, kBulbFlat, true, 0.8, {}, {}, false, bulb, kClassesBulb,
                     "", "pic_hp"});
        d.push_back({"girderrhs", "Girder: RHS", true, kRhs, false, 0.9, RhsBoxes(), kCheckHB, false, closed,
                     kClasses2, "", "pic_rhs"});
        // clang-format on
        std::vector<CloseCheck> trapezoid = kCheckHB;
        trapezoid.push_back({"ista", 0, kA});
        d.push_back({"girderusp", "Girder: Trapez-profile", true, kTrapezoid, false, 1.0, TrapezoidBoxes(), trapezoid,
                     false, closed, kClasses2, "", "pic_usp"});
        return d;
    }();
    return dialogs;
}

// Built the same way as the girder list but with the girder flag false, all panel parts off and
// empty caption texts, which add fills in. It has 10 entries: an I-built-up dialog is last, and
// the built-up L has no istaa box.
const std::vector<ProfileDialogInfo>& StiffenerDialogs() {
    static const std::vector<ProfileDialogInfo> dialogs = [] {
        const GirderPanelParts none{false, false, false, false};
        std::vector<CloseCheck> trapezoid = kCheckHB;
        trapezoid.push_back({"ista", 0, " a > 0 "});  // the closing check's own text
        std::vector<ProfileDialogInfo> d;
        // The box and check vectors are taken by value and moved into the record, so the
        // temporaries from FourBoxes and the others are not copied twice.
        auto add = [&](const char* name, const char* caption, int kind, bool table, double k,
                       std::vector<DimensionBox> boxes, std::vector<CloseCheck> checks, const char* picture) {
            d.push_back({name, caption, false, kind, table, k, std::move(boxes), std::move(checks), false, none, "", "",
                         picture});
        };
        add("stiffl", "Stiffener: L-table", kTableL, true, 0.1, {}, {}, "pic_l_stiff");
        add("stifflb", "Stiffener: L-built-up", kBuiltUpL, false, 0.2, FourBoxes("isth"), kCheckHB, "pic_lb_stiff");
        add("stifft", "Stiffener: T-table", kTableT, true, 0.3, {}, {}, "pic_t_stiff");
        add("stifftb", "Stiffener: T-built-up", kBuiltUpT, false, 0.4, FourBoxes("isth"), kCheckHB, "pic_t_stiff");
        add("stifff", "Stiffener: Flatbar-table", kTableFlatBar, true, 0.5, {}, {}, "pic_f_stiff");
        add("stifffb", "Stiffener: Flatbar-built-up", kBuiltUpFlatBar, false, 0.6, FlatBarBoxes(), kCheckH,
            "pic_f_stiff");
        add("stiffhp", "Stiffener: Bulb Flat", kBulbFlat, true, 0.7, {}, {}, "pic_hp_stiff");
        add("stiffrhs", "Stiffener: RHS", kRhs, false, 0.8, RhsBoxes(), kCheckHB, "pic_rhs_Stiff");
        add("stiffusp", "Stiffener: Trapez-profile", kTrapezoid, false, 0.9, TrapezoidBoxes(), trapezoid,
            "pic_usp_stiff");
        add("stiffib", "Stiffener: I-built-up", kBuiltUpI, false, 1.0, FourBoxes("isth"), kCheckHB, "pic_i_stiff");
        return d;
    }();
    return dialogs;
}

// Returns null for a negative kind or one past the list. For example, kind 9 finds the stiffener
// I-built-up but gives null for a girder, since that list has only 9 entries.
const ProfileDialogInfo* FindProfileDialog(bool girder, int kind) {
    const auto& list = girder ? GirderDialogs() : StiffenerDialogs();
    if (kind < 0 || kind >= static_cast<int>(list.size())) return nullptr;
    return &list[static_cast<std::size_t>(kind)];
}

namespace {

// Calls f with the field of the dialog's record that the box writes.
template <class Input, class F>
void WithField(Input& in, const ProfileDialogInfo& dialog, DimensionField field, F f) {
    using enum DimensionField;
    // A field the record lacks is ignored and f is never called. For example, aa falls to the
    // default case.
    auto four = [&](auto& r) {
        switch (field) {
        case H: f(r.H); break;
        case B: f(r.B); break;
        case tw: f(r.tw); break;
        case tf: f(r.tf); break;
        default: break;
        }
    };
    // The flat-bar record holds only H and tw.
    auto two = [&](auto& r) {
        if (field == H) f(r.H);
        else if (field == tw) f(r.tw);
    };
    auto three = [&](auto& r) {
        if (field == H) f(r.H);
        else if (field == B) f(r.B);
        else if (field == tw) f(r.tw);
    };
    // Handles a here and leaves H, B and tw to three.
    auto trapezoid = [&](auto& r) {
        if (field == a) f(r.a);
        else three(r);
    };
    if (dialog.girder) {
        auto& rec = in.GirderBuiltUp;
        switch (dialog.kind) {
        case kBuiltUpL:
            if (field == aa) f(rec.L.aa);
            else four(rec.L);
            break;
        case kBuiltUpT: four(rec.T); break;
        case kBuiltUpFlatBar: two(rec.FlatBar); break;
        case kRhs: three(rec.Rhs); break;
        case kTrapezoid: trapezoid(rec.Trapezoid); break;
        default: break;
        }
    } else {
        auto& rec = in.StiffenerBuiltUp;
        switch (dialog.kind) {
        case kBuiltUpL: four(rec.L); break;
        case kBuiltUpT: four(rec.T); break;
        case kBuiltUpFlatBar: two(rec.FlatBar); break;
        case kRhs: three(rec.Rhs); break;
        case kTrapezoid: trapezoid(rec.Trapezoid); break;
        case kBuiltUpI: four(rec.I); break;
        default: break;
        }
    }
}

}  // namespace

// Turns the box name into a field first. If this dialog's record has no such field, nothing is
// written.
void StoreDimension(GirderInput& in, const ProfileDialogInfo& dialog, std::string_view box, common::TypedValue value) {
    WithField(in, dialog, FieldOfBox(box), [value](auto& field) { value.StoreInto(field); });
}

// Starts at 0 and stays 0 when the record lacks the field, such as B on a flat-bar dialog.
double StoredDimension(const GirderInput& in, const ProfileDialogInfo& dialog, DimensionField field) {
    double value = 0;
    WithField(in, dialog, field, [&value](const auto& f) { value = f; });
    return value;
}

double StoredDimension(const GirderInput& in, const ProfileDialogInfo& dialog, std::string_view box) {
    return StoredDimension(in, dialog, FieldOfBox(box));
}

std::string NamedDimension(const GirderInput& in, const ProfileDialogInfo& dialog, DimensionField field,
                           const char* pattern, char sep) {
    // Stays empty in the same case where StoredDimension would return 0.
    std::string text;
    WithField(in, dialog, field, [&](const auto& f) { text = common::NamedValue(f, pattern, sep); });
    return text;
}

// Only the four table kinds have a row slot. The -1 for any other kind is what makes
// DimensionLabels return no labels.
int RowSlotOfKind(int kind) {
    switch (kind) {
    case kTableL: return kRowL;
    case kTableT: return kRowT;
    case kTableFlatBar: return kRowFlatBar;
    case kBulbFlat: return kRowBulbFlat;
    default: return -1;
    }
}

// Gives one entry per row from 0 to LastRow, capped at kRows, so a LastRow past the table's
// capacity never reads beyond it. A negative LastRow yields no entries, and so does any non-table
// kind. An L row with H 100, B 50, tw 6 and tf 8 becomes "L100x50x6x8"; bulb entries have the
// prefix "BF " with a space.
std::vector<std::string> ProfileListEntries(const common::ProfileTables& tables, int kind, char sep) {
    // Each dimension with the digits the table holds (the general form).
    const auto GeneralText = [](float v, char separator) { return common::ValueText(v, "", separator); };
    std::vector<std::string> entries;
    auto flanged = [&](const auto& table, const char* prefix) {
        for (int i = 0; i <= table.LastRow && i < table.kRows; ++i) {
            const auto& r = table.rows[static_cast<std::size_t>(i)];
            entries.push_back(prefix + GeneralText(r.H, sep) + "x" + GeneralText(r.B, sep) + "x" +
                              GeneralText(r.tw, sep) + "x" + GeneralText(r.tf, sep));
        }
    };
    auto webOnly = [&](const auto& table, const char* prefix) {
        for (int i = 0; i <= table.LastRow && i < table.kRows; ++i) {
            const auto& r = table.rows[static_cast<std::size_t>(i)];
            entries.push_back(prefix + GeneralText(r.H, sep) + "x" + GeneralText(r.tw, sep));
        }
    };
    switch (kind) {
    case kTableL: flanged(tables.l, "L"); break;
    case kTableT: flanged(tables.t, "T"); break;
    case kTableFlatBar: webOnly(tables.flat, "Fb"); break;
    case kBulbFlat: webOnly(tables.bulb, "BF "); break;
    default: break;
    }
    return entries;
}

namespace {

// False for any kind without a table, and otherwise whatever the table's HasRow says about the
// stored row index.
bool StoredRowListed(const common::ProfileTables& tables, int kind, int row) {
    switch (kind) {
    case kTableL: return tables.l.HasRow(row);
    case kTableT: return tables.t.HasRow(row);
    case kTableFlatBar: return tables.flat.HasRow(row);
    case kBulbFlat: return tables.bulb.HasRow(row);
    default: return false;
    }
}

// Formats by the pattern rather than by the digits held, then appends the unit.
std::string Mm(double value, const char* pattern, char sep) {
    return common::FormatNumber(value, pattern, sep) + " mm";
}

// Labels come only for table kinds. The dimensions are read from the stored input, while c and r
// come from the current section.
std::vector<ControlText> DimensionLabels(const GirderState& st, int kind, bool girder) {
    const int slot = RowSlotOfKind(kind);
    if (slot < 0) return {};
    const auto& rows = girder ? st.Input.GirderRows : st.Input.StiffenerRows;
    // When the stored row is not in the table, each control still gets a label, but with empty
    // text, so any old text is cleared rather than left standing.
    const bool listed = StoredRowListed(st.Profiles, kind, rows[static_cast<std::size_t>(slot)]);
    const char sep = st.DecimalSeparator;
    const double H = girder ? st.Input.GirderDims.H : st.Input.StiffenerDims.H;
    const double B = girder ? st.Input.GirderDims.B : st.Input.StiffenerDims.B;
    const double tw = girder ? st.Input.GirderDims.tw : st.Input.StiffenerDims.tw;
    const double tf = girder ? st.Input.GirderDims.tf : st.Input.StiffenerDims.tf;
    const double c = girder ? st.CurrentGirder.c : st.CurrentStiffener.c;
    const double r = girder ? st.CurrentGirder.r : st.CurrentStiffener.r;
    std::vector<ControlText> labels;
    // A dimension of the table row in force is named with its digits (a tw
    // of 10.25 is "10.25 mm", not the "10.3" of its pattern); what the
    // section works out of it (the bulb girder's flange width) keeps its
    // pattern.
    auto put = [&](const char* control, double value, const char* pattern) {
        labels.push_back({control, listed ? common::ValueText(value, pattern, sep) + " mm" : std::string()});
    };
    auto worked = [&](const char* control, double value, const char* pattern) {
        labels.push_back({control, listed ? Mm(value, pattern, sep) : std::string()});
    };
    switch (kind) {
    case kTableL:
    // The comma operator runs the put calls left to right, so the labels come out in the order
    // written: for L and T that is H, B, tw, tf.
    case kTableT: put("sth", H, "##0"), put("stb", B, "##0"), put("sttw", tw, "##0.0"), put("sttf", tf, "##0.0"); break;
    case kTableFlatBar: put("sth", H, "##0"), put("sttw", tw, "##0.0"); break;
    case kBulbFlat:
        // A bulb flat gets H, tw, c and r, and its stb label only for a girder. A bulb stiffener
        // gets four labels, not five.
        put("sth", H, "##0"), put("sttw", tw, "##0.0"), put("stc", c, "##0.0"), put("strr", r, "##0.0");
        // The girder's equivalent flange width.
        if (girder) worked("stb", B, "##0.0");
        break;
    default: break;
    }
    return labels;
}

}  // namespace

std::vector<ControlText> GirderDimensionLabels(const GirderState& st, int kind) {
    return DimensionLabels(st, kind, true);
}

std::vector<ControlText> StiffenerDimensionLabels(const GirderState& st, int kind) {
    return DimensionLabels(st, kind, false);
}

namespace {

// Gives one text per box of the dialog, in the dialog's box order. A null dialog, from an unknown
// kind, gives an empty list.
std::vector<ControlText> BoxTexts(const ProfileDialogInfo* dialog, char sep, double H, double B, double tw, double tf,
                                  double a) {
    std::vector<ControlText> texts;
    if (!dialog) return texts;
    for (const DimensionBox& box : dialog->boxes) {
        const std::string name = box.name;
        double value = 0;
        if (name == "isth") value = H;
        else if (name == "istb") value = B;
        else if (name == "isttw") value = tw;
        else if (name == "isttf") value = tf;
        else value = a;  // ista, istaa
        texts.push_back({name, common::BoxText(value, box.pattern, sep)});
    }
    return texts;
}

}  // namespace

std::vector<ControlText> GirderBuiltUpBoxTexts(const GirderState& st, int kind) {
    const GirderDimensions& d = st.Input.GirderDims;
    // For a trapezoid, a comes from the current girder section; otherwise the stored aa is used.
    // Only the built-up L girder has an istaa box to show it, and other kinds never read a.
    const double a = kind == kTrapezoid ? st.CurrentGirder.a : d.aa;
    const ProfileDialogInfo* dialog = FindProfileDialog(true, kind);
    // Table dialogs have no boxes to fill, so they get no texts.
    if (dialog && dialog->table) return {};
    return BoxTexts(dialog, st.DecimalSeparator, d.H, d.B, d.tw, d.tf, a);
}

std::vector<ControlText> StiffenerBuiltUpBoxTexts(const GirderState& st, int kind) {
    const StiffenerDimensions& d = st.Input.StiffenerDims;
    const ProfileDialogInfo* dialog = FindProfileDialog(false, kind);
    if (dialog && dialog->table) return {};
    // Unlike the girder, the stiffener always takes a from its current section, since only its
    // trapezoid dialog has an a box.
    return BoxTexts(dialog, st.DecimalSeparator, d.H, d.B, d.tw, d.tf, st.CurrentStiffener.a);
}

}  // namespace kolbarg
