#include "kolbar2/engine/InputBoxes.h"

#include <array>
#include <stdexcept>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "common/core/NumberParse.h"
#include "common/core/Rounding.h"
#include "kolbar2/engine/StripCheck.h"

namespace kolbar2 {

namespace {

using common::StoreTyped;
using common::StoreWhole;
using In = Plate2Input;
using Rule = NumberBox::Rule;
using Next = NumberBox::Next;
constexpr double kNoBound = NumberBox::kNoBound;
constexpr Rule kRange = Rule::Range;

// The boxes, known when the program is compiled: the recheck tests their
// ranges as constants (common::RangesHold).
constexpr std::array kRows = std::to_array<NumberBox>({
    {Box::gm, StoreTyped<&In::gm>, "#0.00", 0.5, 2.5, " 0.5 < gm < 2.5 ", Box::UF, kRange, "gm"},
    {Box::UF, StoreTyped<&In::UF>, "#0.00", 0.5, 1.5, " 0.5 < UF < 1.5 ", Next::kPlateGrade, kRange, "UF"},
    {Box::fyk, StoreWhole<&In::fyk>, "#00", 50, 2000, " 50 <= fyk <= 2000 ", Box::E, kRange, "fyk"},
    // The test reads the rewritten text back, so 999 (9.99E+2) fails and 999.6 (1.00E+3) passes.
    {Box::E, StoreWhole<&In::E>, "0.00E+0", 1000, kNoBound, " 1000 <= E-modulus ", Box::s, kRange, "E"},
    {Box::s, StoreTyped<&In::s>, "#00", 50, kNoBound, " 50 <= s ", Box::t, kRange, "s"},
    {Box::t, StoreTyped<&In::t>, "#0.0", 0.1f, kNoBound, " 0.1 <= t ", Box::SigxA, kRange, "t"},
    {Box::SigxA, StoreTyped<&In::SigxA>, "##0.0", -kNoBound, kNoBound, nullptr, Box::SigxB, kRange, "SigxA"},
    {Box::SigxB, StoreTyped<&In::SigxB>, "##0.0", -kNoBound, kNoBound, nullptr, Next::kByCase, kRange, "SigxB"},
});

}  // namespace

const std::vector<NumberBox>& NumberBoxes() {
    static const std::vector<NumberBox> rows(kRows.begin(), kRows.end());
    return rows;
}

const NumberBox& NumberBoxOf(Box box) {
    for (const NumberBox& row : NumberBoxes())
        if (row.box == box) return row;
    throw std::logic_error("no such number box");
}

namespace {

[[gnu::noinline]] std::string WordedRefusals(const Plate2State& state, const common::TypedRefusal<Box>& typed) {
    const Plate2Input& in = state.Input;
    const auto inUse = [&](Box box) { return box != Box::fyk || in.MaterialIndex == state.Materials.LastGrade(); };
    return common::BoxRuleRefusals(NumberBoxes(), in, state.DecimalSeparator, inUse, {}, typed);
}

}  // namespace

bool RangesHold(const Plate2Input& input) { return common::RangesHold<kRows>(input); }

std::string BoxRefusals(const Plate2State& state, const common::TypedRefusal<Box>& typed) {
    // The common case: every value within its range, nothing to word.
    if (!typed && RangesHold(state.Input)) return {};
    return WordedRefusals(state, typed);
}

void RefuseCase(Plate2State& state, const std::string& why) {
    state.Status.Clear();  // this refusal's reason, not an earlier one's
    state.Status.Fail("Buckling check not possible: " + why + " ");
    state.Values.BucklingRow = common::ResultRow{};
}

BoxOutcome AcceptInputValue(Plate2State& state, Box box, const std::string& typed, common::Notifier& notifier) {
    const NumberBox& row = NumberBoxOf(box);
    const common::BoxReading read =
        common::ReadBoxNumber(row, typed, state.Input, state.DecimalMode, state.DecimalSeparator);
    BoxOutcome out;
    using Read = common::BoxReading::Result;
    using Result = BoxOutcome::Result;
    // A text that is no number, or a number beyond what its field holds, is
    // not stored: the box keeps the text as typed and is told what it is,
    // never a rule that the number may well meet. A value against its rule
    // stays stored, and the case is not rechecked.
    switch (read.result) {
    case Read::NotANumber: out.result = Result::Mismatch; break;
    case Read::BeyondRange: out.result = Result::Beyond; break;
    case Read::AgainstRule: out.result = Result::Rejected; break;
    case Read::Taken: out.result = Result::Accepted; break;
    }
    // A refused value stays as typed; a value taken is written back as the
    // box shows the value its field holds (t 12.05 stays "12.05", 12 is "12.0").
    out.text = read.result == Read::Taken ? read.shown : typed;
    out.named = read.named;
    if (out.result != Result::Accepted) {
        notifier.Warning(common::RuleText(common::ReadingWarning(row, read), state.DecimalSeparator));
        return out;
    }
    if (box == Box::t) {
        try {
            PlateYield(state);
        } catch (const common::CalcFailure&) {
            // Recalculate reports the same failure.
        }
        out.fykText = std::to_string(state.Input.fyk);
    }
    Recalculate(state, notifier);
    return out;
}

FormTexts InputToFormTexts(const Plate2State& state) {
    const Plate2Input& in = state.Input;
    const char sep = state.DecimalSeparator;
    FormTexts f;
    f.Project = in.Project;
    f.Identification = in.Identification;
    f.MaterialRow = in.MaterialIndex;
    f.fyk = common::YieldText(static_cast<double>(in.fyk), sep);
    // Each box the value its field holds, as leaving it writes it back.
    const auto shown = [&](Box box) { return common::ShownValue(NumberBoxOf(box), in, sep); };
    f.E = shown(Box::E);
    f.gm = shown(Box::gm);
    f.UF = shown(Box::UF);
    f.t = shown(Box::t);
    f.s = shown(Box::s);
    f.SigxA = shown(Box::SigxA);
    f.SigxB = shown(Box::SigxB);
    f.BucklingChecked = in.BucklingCheck != 0;
    return f;
}

}  // namespace kolbar2
