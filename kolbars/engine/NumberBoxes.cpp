#include "kolbars/engine/NumberBoxes.h"

#include <array>

#include "common/core/NumberFormat.h"
#include "kolbars/engine/DimensionBoxes.h"
#include "kolbars/engine/Recalculate.h"

namespace kolbars {

namespace {

using Rule = NumberBox::Rule;
using Next = NumberBox::Next;
using common::StoreTyped;
using In = StiffenerInput;
constexpr Rule kRange = Rule::Range;
constexpr double kNoBound = NumberBox::kNoBound;

// The boxes, known when the program is compiled: the recheck tests their
// ranges as constants (common::RangesHold).
constexpr std::array kRows = std::to_array<NumberBox>({
    {Box::gm, StoreTyped<&In::gm>, "#0.00", 0.5, 2.5, " 0.5 < gm < 2.5 ", Box::UF, kRange, "gm"},
    {Box::UF, StoreTyped<&In::UF>, "#0.00", 0.5, 1.5, " 0.5 < UF < 1.5 ", Next::kPlateGrade, kRange, "UF"},
    {Box::fyp, StoreTyped<&In::fyp>, "#00", 50, 2000, " 50 <= fyp <= 2000 ", Box::fys, kRange, "fyp"},
    {Box::fys, StoreTyped<&In::fys>, "#00", 50, 2000, " 50 <= fys <= 2000 ", Box::E, kRange, "fys"},
    {Box::E, StoreTyped<&In::E>, "0.00E+0", 1000, kNoBound, " 1000 <= E-modulus ", Next::kByCase, kRange, "E"},
    {Box::lkc, StoreTyped<&In::lkc>, "#0", 50, kNoBound, " 50 <= lkc ", Box::Km1Continuous, kRange,
     "lk (continuous stiffener)"},
    {Box::Km1Continuous, StoreTyped<&In::Km1Continuous>, "#0.0", 3, 40, " 3 <= moment factor <= 40 ",
     Box::Km2Continuous, kRange, "km1 (continuous stiffener)"},
    {Box::Km2Continuous, StoreTyped<&In::Km2Continuous>, "#0.0", 3, 40, " 3 <= moment factor <= 40 ", Box::l, kRange,
     "km2 (continuous stiffener)"},
    {Box::lks, StoreTyped<&In::lks>, "#0", 50, kNoBound, " 50 <= lks ", Box::Km2Sniped, kRange,
     "lk (sniped stiffener)"},
    {Box::Km2Sniped, StoreTyped<&In::Km2Sniped>, "#0.0", 3, 40, " 3 <= moment factor <= 40 ", Box::l, kRange,
     "km2 (sniped stiffener)"},
    {Box::l, StoreTyped<&In::l>, "#00", 50, kNoBound, " l >= 50 ", Box::Lg, Rule::Own, "l"},
    {Box::Lg, StoreTyped<&In::Lg>, "#00", 50, kNoBound, " Lg >= 50 ", Box::t, kRange, "Lg"},
    {Box::t, StoreTyped<&In::t>, "#0.0", 0.1, kNoBound, " 0.1 <= t ", Box::s1, kRange, "t"},
    {Box::s1, StoreTyped<&In::s1>, "#00", 10, kNoBound, " 10 <= s1  ", Box::s2, kRange, "s1"},
    {Box::s2, StoreTyped<&In::s2>, "#00", 10, kNoBound, " 10 <= s2  ", Box::lt, kRange, "s2"},
    {Box::lt, StoreTyped<&In::lt>, "#00", 50, kNoBound, " 50 <= lt ", Box::SigxA, kRange, "lt"},
    {Box::SigxA, StoreTyped<&In::SigxA>, "##0.0", -kNoBound, kNoBound, nullptr, Box::SigxB, kRange, "SigxA"},
    {Box::SigxB, StoreTyped<&In::SigxB>, "##0.0", -kNoBound, kNoBound, nullptr, Box::SigyA, kRange, "SigxB"},
    {Box::SigyA, StoreTyped<&In::SigyA>, "##0.0", -kNoBound, kNoBound, nullptr, Box::SigyC, kRange, "SigyA"},
    {Box::SigyC, StoreTyped<&In::SigyC>, "##0.0", -kNoBound, kNoBound, nullptr, Box::Tau, kRange, "SigyC"},
    {Box::Tau, StoreTyped<&In::Tau>, "##0.0", -kNoBound, kNoBound, nullptr, Box::psd, Rule::Own, "Tau"},
    {Box::psd, StoreTyped<&In::psd>, "##0.000", -kNoBound, kNoBound, nullptr, Box::Project, kRange, "psd"},
});

}  // namespace

const std::vector<NumberBox>& NumberBoxes() {
    static const std::vector<NumberBox> rows(kRows.begin(), kRows.end());
    return rows;
}

namespace {

[[gnu::noinline]] std::string WordedRefusals(const StiffenerState& st, const common::TypedRefusal<Box>& typed) {
    const StiffenerInput& in = st.Input;
    // The boxes the window greys: a table grade's yield stress, and the
    // buckling length and moment factors while the recommended ones stand.
    const auto inUse = [&](Box box) {
        switch (box) {
        case Box::fyp: return in.PlateGrade == st.Materials.LastGrade();
        case Box::fys: return in.StiffenerGrade == st.MemberMaterials.LastGrade();
        case Box::lkc:
        case Box::Km1Continuous:
        case Box::Km2Continuous: return in.OwnValuesContinuous != 0;
        case Box::lks:
        case Box::Km2Sniped: return in.OwnValuesSniped != 0;
        default: return true;
        }
    };
    // Tau's rule rests on the plate's yield stress and the material factor.
    const auto own = [&](Box box) -> std::optional<std::string> {
        if (box != Box::Tau) return std::nullopt;
        const std::optional<std::string> warning = TauRangeWarning(in);
        if (!warning) return std::nullopt;
        return common::RuleRefusalText(common::NamedValue(in.Tau, "##0.0", st.DecimalSeparator), *warning);
    };
    return common::BoxRuleRefusals(NumberBoxes(), in, st.DecimalSeparator, inUse, own, typed);
}

}  // namespace

std::string BoxRefusals(const StiffenerState& st, const common::TypedRefusal<Box>& typed) {
    // The common case: every value within its range and Tau within TauRd, nothing to word.
    if (!typed && common::RangesHold<kRows>(st.Input) && !TauRangeWarning(st.Input)) return {};
    return WordedRefusals(st, typed);
}

std::string DimensionRefusals(const StiffenerState& st) {
    const StiffenerInput& in = st.Input;
    std::string text;
    for (const BoxRule& rule : DimensionBoxes(in.ProfileType)) {
        const auto named = [&] {
            return NamedBuiltUpValue(in, in.ProfileType, rule.dimension, rule.pattern, st.DecimalSeparator);
        };
        if (const std::optional<std::string> why =
                common::DimensionRefusal(rule.caption, "", BuiltUpValue(in, in.ProfileType, rule.dimension), rule.limit,
                                         rule.message, named, st.DecimalSeparator))
            common::AppendRefusal(text, *why);
    }
    return text;
}

}  // namespace kolbars
