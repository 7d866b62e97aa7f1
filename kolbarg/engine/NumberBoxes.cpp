#include "kolbarg/engine/NumberBoxes.h"

#include <array>
#include <tuple>

#include "kolbarg/engine/DialogLists.h"

namespace kolbarg {

namespace {

using Next = NumberBox::Next;
using Rule = NumberBox::Rule;
using common::StoreTyped;
using In = GirderInput;
constexpr Rule kRange = Rule::Range;
constexpr double kNoBound = NumberBox::kNoBound;

// The boxes, known when the program is compiled: the recheck tests their
// ranges as constants (common::RangesHold).
constexpr std::array kRows = std::to_array<NumberBox>({
    {Box::gm, StoreTyped<&In::gm>, "#0.00", 0.5, 2.5, " 0.5 < gm < 2.5 ", Box::UF, kRange, "gm"},
    {Box::UF, StoreTyped<&In::UF>, "#0.00", 0.5, 1.5, " 0.5 < UF < 1.5 ", Next::kPlateGrade, kRange, "UF"},
    {Box::fyp, StoreTyped<&In::fyp>, "#00", 50, 2000, " 50 <= fyp <= 2000 ", Box::fyg, kRange, "fyp"},
    {Box::fyg, StoreTyped<&In::fyg>, "#00", 50, 2000, " 50 <= fys <= 2000 ", Box::E, kRange, "fyg"},
    {Box::E, StoreTyped<&In::E>, "0.00E+0", 1000, kNoBound, " 1000 <= E-modulus ", Next::kByCase, kRange, "E"},
    {Box::LkContinuous, StoreTyped<&In::LkContinuous>, "#0", 50, kNoBound, " 50 <= lkc ", Box::Km1Continuous, kRange,
     "Lk (continuous girder)"},
    {Box::Km1Continuous, StoreTyped<&In::Km1Continuous>, "#0.0", 3, 40, " 3 <= moment factor <= 40 ",
     Box::Km2Continuous, kRange, "km1 (continuous girder)"},
    {Box::Km2Continuous, StoreTyped<&In::Km2Continuous>, "#0.0", 3, 40, " 3 <= moment factor <= 40 ", Box::L1, kRange,
     "km2 (continuous girder)"},
    {Box::LkSniped, StoreTyped<&In::LkSniped>, "#0", 50, kNoBound, " 50 <= lks ", Box::Km2Sniped, kRange,
     "Lk (sniped girder)"},
    {Box::Km2Sniped, StoreTyped<&In::Km2Sniped>, "#0.0", 3, 40, " 3 <= moment factor <= 40 ", Box::L1, kRange,
     "km2 (sniped girder)"},
    {Box::L1, StoreTyped<&In::L1>, "#00", 50, kNoBound, " l1 >= 50 ", Box::L2, kRange, "L1"},
    {Box::L2, StoreTyped<&In::L2>, "#00", 50, kNoBound, " l2 >= 50 ", Box::Lg, kRange, "L2"},
    {Box::Lg, StoreTyped<&In::Lg>, "#00", 50, kNoBound, " Lg >= 50 ", Box::Lp, kRange, "Lg"},
    {Box::Lp, StoreTyped<&In::Lp>, "#00", -kNoBound, kNoBound, nullptr, Box::Lt, kRange, "Lp"},
    {Box::Lt, StoreTyped<&In::Lt>, "#00", 50, kNoBound, " 50 <= lt ", Box::s, kRange, "Lt"},
    {Box::s, StoreTyped<&In::s>, "#00", 10, kNoBound, " 10 <= s1  ", Box::t, kRange, "s"},
    {Box::t, StoreTyped<&In::t>, "#0.0", 0.1, kNoBound, " 0.1 <= t ", Box::Sigx1, kRange, "t"},
    {Box::Sigx1, StoreTyped<&In::Sigx1>, "##0.0", -kNoBound, kNoBound, nullptr, Box::Sigx3, kRange, "Sigx1"},
    {Box::Sigx3, StoreTyped<&In::Sigx3>, "##0.0", -kNoBound, kNoBound, nullptr, Box::Sigy, kRange, "Sigx3"},
    {Box::Sigy, StoreTyped<&In::Sigy>, "##0.0", -kNoBound, kNoBound, nullptr, Box::Tau, kRange, "Sigy"},
    {Box::Tau, StoreTyped<&In::Tau>, "##0.0", -kNoBound, kNoBound, nullptr, Box::psd, kRange, "Tau"},
    {Box::psd, StoreTyped<&In::psd>, "##0.000", -kNoBound, kNoBound, nullptr, Box::Project, kRange, "psd"},
});

}  // namespace

const std::vector<NumberBox>& NumberBoxes() {
    static const std::vector<NumberBox> rows(kRows.begin(), kRows.end());
    return rows;
}

namespace {

[[gnu::noinline]] std::string WordedRefusals(const GirderState& st, const common::TypedRefusal<Box>& typed) {
    const GirderInput& in = st.Input;
    // The boxes the window greys: a table grade's yield stress, and the
    // buckling length and moment factors while the recommended ones stand.
    const auto inUse = [&](Box box) {
        switch (box) {
        case Box::fyp: return in.PlateGrade == st.Materials.LastGrade();
        case Box::fyg: return in.GirderGrade == st.MemberMaterials.LastGrade();
        case Box::LkContinuous:
        case Box::Km1Continuous:
        case Box::Km2Continuous: return in.OwnValuesContinuous != 0;
        case Box::LkSniped:
        case Box::Km2Sniped: return in.OwnValuesSniped != 0;
        default: return true;
        }
    };
    return common::BoxRuleRefusals(NumberBoxes(), in, st.DecimalSeparator, inUse, {}, typed);
}

}  // namespace

std::string BoxRefusals(const GirderState& st, const common::TypedRefusal<Box>& typed) {
    // The common case: every value within its range, nothing to word.
    if (!typed && common::RangesHold<kRows>(st.Input)) return {};
    return WordedRefusals(st, typed);
}

std::string DimensionRefusals(const GirderState& st) {
    const GirderInput& in = st.Input;
    std::string text;
    for (const auto& [girder, kind, member] :
         {std::tuple{true, in.GirderType, "girder"}, std::tuple{false, in.StiffenerType, "stiffener"}}) {
        const ProfileDialogInfo* dialog = FindProfileDialog(girder, kind);
        if (!dialog) continue;
        for (const DimensionBox& box : dialog->boxes) {
            // Within its bound (the common case): nothing to word. A NaN is not.
            const double value = StoredDimension(in, *dialog, box.field);
            if (value >= box.bound) continue;
            const auto named = [&] { return NamedDimension(in, *dialog, box.field, box.pattern, st.DecimalSeparator); };
            if (const std::optional<std::string> why = common::DimensionRefusal(
                    box.label, member, value, box.bound, box.warning, named, st.DecimalSeparator))
                common::AppendRefusal(text, *why);
        }
    }
    return text;
}

}  // namespace kolbarg
