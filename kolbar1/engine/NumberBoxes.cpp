#include "kolbar1/engine/NumberBoxes.h"

#include <array>

namespace kolbar1 {

namespace {

using common::StoreTyped;
using common::StoreWhole;
using In = Plate1Input;
using Rule = NumberBox::Rule;
constexpr Rule kRange = Rule::Range;
constexpr double kNoBound = NumberBox::kNoBound;

// The boxes, known when the program is compiled: the recheck tests their
// ranges as constants (common::RangesHold).
constexpr std::array kRows = std::to_array<NumberBox>({
    {Box::gm, StoreTyped<&In::gm>, "#0.00", 0.5, 2.5, " 0.5 < gm < 2.5 ", Box::UF, kRange, "gm"},
    {Box::UF, StoreTyped<&In::UF>, "#0.00", 0.5, 1.5, " 0.5 < UF < 1.5 ", NumberBox::Next::kPlateGrade, kRange, "UF"},
    {Box::fyk, StoreWhole<&In::fyk>, "#00", 50, 2000, " 50 <= fyk <= 2000 ", Box::E, kRange, "fyk"},
    {Box::E, StoreWhole<&In::E>, "0.00E+0", 1000, kNoBound, " 1000 <= E-modulus ", Box::L, kRange, "E"},
    {Box::L, StoreTyped<&In::L>, "#00", 50, kNoBound, " 50 <= L ", Box::s, kRange, "L"},
    {Box::s, StoreTyped<&In::s>, "#00", 50, kNoBound, " 50 <= s ", Box::t, kRange, "s"},
    {Box::t, StoreTyped<&In::t>, "#0.0", 0.1f, kNoBound, " 0.1 <= t ", Box::SigxA, kRange, "t"},
    {Box::SigxA, StoreTyped<&In::SigxA>, "##0.0", -kNoBound, kNoBound, nullptr, Box::SigxB, kRange, "SigxA"},
    {Box::SigxB, StoreTyped<&In::SigxB>, "##0.0", -kNoBound, kNoBound, nullptr, Box::SigyA, kRange, "SigxB"},
    {Box::SigyA, StoreTyped<&In::SigyA>, "##0.0", -kNoBound, kNoBound, nullptr, Box::SigyC, kRange, "SigyA"},
    {Box::SigyC, StoreTyped<&In::SigyC>, "##0.0", -kNoBound, kNoBound, nullptr, Box::Tau, kRange, "SigyC"},
    {Box::Tau, StoreTyped<&In::Tau>, "##0.0", -kNoBound, kNoBound, nullptr, Box::p, kRange, "Tau"},
    // The plate takes a lateral pressure from either face: any p.
    {Box::p, StoreTyped<&In::p>, "##0.000", -kNoBound, kNoBound, nullptr, Box::Project, kRange, "p"},
});

}  // namespace

const std::vector<NumberBox>& NumberBoxes() {
    static const std::vector<NumberBox> rows(kRows.begin(), kRows.end());
    return rows;
}

namespace {

[[gnu::noinline]] std::string WordedRefusals(const Plate1State& state, const common::TypedRefusal<Box>& typed) {
    const Plate1Input& in = state.Input;
    const auto inUse = [&](Box box) { return box != Box::fyk || in.MaterialIndex == state.Materials.LastGrade(); };
    return common::BoxRuleRefusals(NumberBoxes(), in, state.DecimalSeparator, inUse, {}, typed);
}

}  // namespace

bool RangesHold(const Plate1Input& input) { return common::RangesHold<kRows>(input); }

std::string BoxRefusals(const Plate1State& state, const common::TypedRefusal<Box>& typed) {
    // The common case: every value within its range, nothing to word.
    if (!typed && RangesHold(state.Input)) return {};
    return WordedRefusals(state, typed);
}

}  // namespace kolbar1
