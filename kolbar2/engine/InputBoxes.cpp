#include "kolbar2/engine/InputBoxes.h"

#include <cmath>
#include <limits>

#include "common/core/CheckedMath.h"
#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/Rounding.h"
#include "kolbar2/engine/StripCheck.h"

namespace kolbar2 {

BoxRule RuleOf(Box box) {
    switch (box) {
    case Box::fyk: return {"#00", " 50 <= fyk <= 2000 "};
    case Box::gm: return {"#0.00", " 0.5 < gm < 2.5 "};
    case Box::UF: return {"#0.00", " 0.5 < UF < 1.5 "};
    case Box::E: return {"0.00E+0", " 1000 <= E-modulus "};
    case Box::s: return {"#00", " 50 <= s "};
    case Box::t: return {"#0.0", " 0.1 <= t "};
    case Box::SigxA:
    case Box::SigxB: break;
    }
    return {"##0.0", ""};
}

BoxOutcome AcceptInputValue(Plate2State& state, Box box, const std::string& typed, common::Notifier& notifier) {
    BoxOutcome out;
    const BoxRule rule = RuleOf(box);
    const char sep = state.DecimalSeparator;
    std::string text = typed;
    auto reject = [&](std::string shown) {
        notifier.Warning(rule.warning);
        out.result = BoxOutcome::Result::Rejected;
        out.text = std::move(shown);
        return out;
    };
    // A text that is no number, or a number beyond what its field holds, is
    // not stored: the box keeps the text as typed and is told what it is,
    // never a rule that the number may well meet.
    using Refusal = common::TypedReading::Refusal;
    auto unread = [&](Refusal why) {
        notifier.Warning(common::TypedReading{0, why}.Warning());
        out.result = why == Refusal::NotANumber ? BoxOutcome::Result::Mismatch : BoxOutcome::Result::Beyond;
        out.text = typed;
        return out;
    };

    const common::TypedReading read = common::ReadTypedNumber(text, state.DecimalMode);
    if (read.refusal != Refusal::None) return unread(read.refusal);
    const float value = read.value;

    Plate2Input& in = state.Input;

    bool ok = true;
    switch (box) {
    case Box::fyk: {
        const std::optional<std::int16_t> r = common::WholeOf<std::int16_t>(value);
        if (!r) return unread(Refusal::BeyondRange);  // the field keeps its value
        in.fyk = *r;
        out.text = common::FormatNumber(static_cast<double>(in.fyk), rule.pattern, sep);
        ok = in.fyk >= 50 && in.fyk <= 2000;
        break;
    }
    case Box::E: {
        const std::optional<std::int32_t> r = common::WholeOf<std::int32_t>(value);
        if (!r) return unread(Refusal::BeyondRange);
        in.E = *r;
        out.text = common::FormatNumber(static_cast<double>(in.E), rule.pattern, sep);
        // The test reads the rewritten text back, so 999 (9.99E+2) fails and 999.6 (1.00E+3) passes.
        std::string shown = out.text;
        ok = common::ParseNumber(shown, state.DecimalMode) >= 1000;
        break;
    }
    case Box::gm:
        in.gm = value;
        out.text = common::FormatNumber(value, rule.pattern, sep);
        ok = value >= 0.5f && value <= 2.5f;
        break;
    case Box::UF:
        in.UF = value;
        out.text = common::FormatNumber(value, rule.pattern, sep);
        ok = value >= 0.5f && value <= 1.5f;
        break;
    case Box::s:
        in.s = value;
        out.text = common::FormatNumber(value, rule.pattern, sep);
        ok = value >= 50;
        break;
    case Box::t:
        in.t = value;
        out.text = common::FormatNumber(value, rule.pattern, sep);
        ok = value >= 0.1f;
        break;
    case Box::SigxA:
        in.SigxA = value;  // a single
        out.text = common::FormatNumber(value, rule.pattern, sep);
        break;
    case Box::SigxB:
        in.SigxB = value;
        out.text = common::FormatNumber(value, rule.pattern, sep);
        break;
    }
    if (!ok) return reject(out.text);

    if (box == Box::t) {
        try {
            PlateYield(state);
        } catch (const common::CalcFailure&) {
            // Recalculate reports the same failure.
        }
        out.fykText = std::to_string(in.fyk);
    }
    Recalculate(state, notifier);
    out.result = BoxOutcome::Result::Accepted;
    return out;
}

FormTexts InputToFormTexts(const Plate2State& state) {
    const Plate2Input& in = state.Input;
    const char sep = state.DecimalSeparator;
    FormTexts f;
    f.Project = in.Project;
    f.Identification = in.Identification;
    f.MaterialRow = in.MaterialIndex;
    f.fyk = common::FormatNumber(static_cast<double>(in.fyk), "#000", sep);
    f.E = common::FormatNumber(static_cast<double>(in.E), "0.00E+0", sep);
    f.gm = common::FormatNumber(in.gm, "0.00", sep);
    f.UF = common::FormatNumber(in.UF, "0.00", sep);
    f.t = common::FormatNumber(in.t, "#0.0", sep);
    f.s = common::FormatNumber(in.s, "#00", sep);
    f.SigxA = in.SigxA.Format("##0.0", sep);
    f.SigxB = common::FormatNumber(in.SigxB, "##0.0", sep);
    f.BucklingChecked = in.BucklingCheck != 0;
    return f;
}

}  // namespace kolbar2
