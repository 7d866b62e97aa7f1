#include "kolbarg/ui/RecheckEffects.h"

#include "common/core/ValueText.h"
#include "common/ui/ResultList.h"

#include <array>

namespace kolbarg {

namespace {

using common::Effect;
using Flag = common::EffectFlag;
using Text = common::EffectText;

Text WrittenIf(bool written, const std::string& text) { return written ? Text(text) : std::nullopt; }
Flag FocusedIf(const GirderState& s, FocusRequest box) { return s.Hints.Focus == box ? Flag(true) : std::nullopt; }
// A length the geometry correction rewrote, as its box shows the value held.
Text CorrectedText(const GirderState& s, bool CorrectedLengths::*box, double GirderInput::*length) {
    if (!(s.Hints.Corrected.*box)) return std::nullopt;
    return common::BoxText(s.Input.*length, "#00", s.DecimalSeparator);
}

// A buckling list sets the z* box and the chart button: z* is optimised for
// a continuous girder only, and a sniped girder's box keeps its tick.
bool Continuous(const GirderState& s) { return s.Input.SnipedGirder == 0; }
bool Optimised(const GirderState& s) { return s.Input.OptimiseZStar == 1; }
Flag Buckling(const GirderState& s, std::optional<bool> value) {
    return s.Input.ResultView == common::kYieldView ? std::nullopt : value;
}

// clang-format off
constexpr std::array kEffects{
    // The yield stresses of the grades (a table grade's for its thickness).
    common::TextEffect<GirderState>("ifyp", [](const GirderState& s) { return Text(s.Hints.ifyp); }),
    common::TextEffect<GirderState>("ifys", [](const GirderState& s) { return Text(s.Hints.ifys); }),
    // The recommended buckling lengths and moment factors while they are in force.
    common::TextEffect<GirderState>("ilkc", [](const GirderState& s) { return WrittenIf(s.Hints.ContinuousWritten, s.Hints.ilkc); }),
    common::TextEffect<GirderState>("imcf", [](const GirderState& s) { return WrittenIf(s.Hints.ContinuousWritten, s.Hints.imcf); }),
    common::TextEffect<GirderState>("imcs", [](const GirderState& s) { return WrittenIf(s.Hints.ContinuousWritten, s.Hints.imcs); }),
    common::TextEffect<GirderState>("ilks", [](const GirderState& s) { return WrittenIf(s.Hints.SnipedWritten, s.Hints.ilks); }),
    common::TextEffect<GirderState>("imsf", [](const GirderState& s) { return WrittenIf(s.Hints.SnipedWritten, s.Hints.imsf); }),
    // "Consider Vsd/Vrd > 0.5" only where the shear ratio is above 0.5.
    common::FlagEffect<GirderState>("shear_chbox", Effect::Enabled, [](const GirderState& s) { return Flag(s.Hints.ShearCheckEnabled); }),
    // Every length the geometry correction rewrote, the focus in the one it rewrote last.
    common::TextEffect<GirderState>("ilpp", [](const GirderState& s) { return CorrectedText(s, &CorrectedLengths::Lp, &GirderInput::Lp); }),
    common::FlagEffect<GirderState>("ilpp", Effect::Focus, [](const GirderState& s) { return FocusedIf(s, FocusRequest::Lp); }),
    common::TextEffect<GirderState>("ilg", [](const GirderState& s) { return CorrectedText(s, &CorrectedLengths::Lg, &GirderInput::Lg); }),
    common::FlagEffect<GirderState>("ilg", Effect::Focus, [](const GirderState& s) { return FocusedIf(s, FocusRequest::Lg); }),
    common::FlagEffect<GirderState>("z_chbox", Effect::Enabled, [](const GirderState& s) { return Buckling(s, Continuous(s)); }),
    common::FlagEffect<GirderState>("z_chbox", Effect::Checked, [](const GirderState& s) {
        return Buckling(s, Continuous(s) ? Flag(Optimised(s)) : std::nullopt);
    }),
    common::FlagEffect<GirderState>("chart1", Effect::Enabled, [](const GirderState& s) { return Buckling(s, Continuous(s) && Optimised(s)); }),
};
// clang-format on

}  // namespace

std::span<const common::ControlEffect<GirderState>> RecheckEffects() { return kEffects; }

}  // namespace kolbarg
