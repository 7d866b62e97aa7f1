#include "kolbars/ui/RecheckEffects.h"

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"
#include "kolbars/engine/StiffenerProfile.h"
#include "kolbars/ui/ResultLines.h"

#include <array>

namespace kolbars {

namespace {

using common::Effect;
using Flag = common::EffectFlag;
using Text = common::EffectText;
using Hint = WindowHints::Box;

Text Shown(double value, const char* pattern, const StiffenerState& s) {
    return common::BoxText(value, pattern, s.DecimalSeparator);
}

bool Recommended(const StiffenerState& s) { return s.Input.OwnValuesContinuous == 0; }
bool RecommendedSniped(const StiffenerState& s) { return s.Input.OwnValuesSniped == 0; }
// A greyed recommended value: none where the user's own values are in force
// (the box is theirs), blank where the capacity check did not run.
Text RecommendedText(const StiffenerState& s, bool recommended, double value, const char* pattern) {
    if (!recommended) return std::nullopt;
    if (s.CapacityStatus.NotEvaluated()) return std::string();
    return Shown(value, pattern, s);
}
Flag CorrectedTo(const StiffenerState& s, Hint box) { return s.Hints.CorrectedBox == box ? Flag(true) : std::nullopt; }
bool Rewrote(const StiffenerState& s, Hint box) { return (s.Hints.CorrectedBoxes >> static_cast<unsigned>(box)) & 1u; }

Flag ZBox(const StiffenerState& s, bool ZBoxes::*state) {
    if (s.Input.ResultView == kYieldView) return std::nullopt;
    return ZBoxesOf(s).*state;
}

// clang-format off
constexpr std::array kEffects{
    // The yield stresses of the grades (a table grade's for its thickness).
    common::TextEffect<StiffenerState>("ifyp", [](const StiffenerState& s) -> Text { return common::YieldText(s.Input.fyp, s.DecimalSeparator); }),
    // fys only where it is the case's (blank after a stiffener that could not be built).
    common::TextEffect<StiffenerState>("ifys", [](const StiffenerState& s) -> Text { return StiffenerYieldText(s); }),
    // The recommended buckling lengths and moment factors while they are in
    // force, as the capacity check worked them out and the interaction rows
    // used them, whatever else of the check failed; a capacity check that did
    // not run worked none out, and its greyed boxes show none rather than
    // values of an earlier case or of the file.
    common::TextEffect<StiffenerState>("ilkc", [](const StiffenerState& s) {
        return RecommendedText(s, Recommended(s), s.Input.lkc, "#00");
    }),
    common::TextEffect<StiffenerState>("imcs", [](const StiffenerState& s) {
        return RecommendedText(s, Recommended(s), s.Input.Km1Continuous, "#0.0");
    }),
    common::TextEffect<StiffenerState>("imcf", [](const StiffenerState& s) {
        return RecommendedText(s, Recommended(s), s.Input.Km2Continuous, "#0.0");
    }),
    common::TextEffect<StiffenerState>("ilks", [](const StiffenerState& s) {
        return RecommendedText(s, RecommendedSniped(s), s.Input.lks, "#0");
    }),
    common::TextEffect<StiffenerState>("imsf", [](const StiffenerState& s) {
        return RecommendedText(s, RecommendedSniped(s), s.Input.Km2Sniped, "#0.0");
    }),
    // The lengths the geometry correction rewrote, the focus in the one it rewrote last.
    common::TextEffect<StiffenerState>("is1", [](const StiffenerState& s) -> Text {
        return Rewrote(s, Hint::S1) ? Shown(s.Input.s1, "#00", s) : std::nullopt;
    }),
    common::FlagEffect<StiffenerState>("is1", Effect::Focus, [](const StiffenerState& s) { return CorrectedTo(s, Hint::S1); }),
    common::TextEffect<StiffenerState>("is2", [](const StiffenerState& s) -> Text {
        return Rewrote(s, Hint::S2) ? Shown(s.Input.s2, "#00", s) : std::nullopt;
    }),
    common::FlagEffect<StiffenerState>("is2", Effect::Focus, [](const StiffenerState& s) { return CorrectedTo(s, Hint::S2); }),
    common::TextEffect<StiffenerState>("ilg", [](const StiffenerState& s) -> Text {
        return Rewrote(s, Hint::Lg) ? Shown(s.Input.Lg, "#00", s) : std::nullopt;
    }),
    common::FlagEffect<StiffenerState>("ilg", Effect::Focus, [](const StiffenerState& s) { return CorrectedTo(s, Hint::Lg); }),
    // "- Incl. deformation" goes with the buckling list.
    common::FlagEffect<StiffenerState>("def_chbox", Effect::Visible,
                               [](const StiffenerState& s) { return Flag(s.Hints.DeformationBoxVisible); }),
    // "Consider Vsd/Vrd > 0.5" only where the shear ratio is above 0.5.
    common::FlagEffect<StiffenerState>("shear_chbox", Effect::Enabled,
                               [](const StiffenerState& s) { return Flag(s.Hints.ShearBoxEnabled); }),
    common::TextEffect<StiffenerState>("stiffprof", [](const StiffenerState& s) { return Text(s.CurrentStiffener.Label); }),
    // The z* box and the chart button follow the buckling list (the yield
    // view leaves them as its option set them).
    common::FlagEffect<StiffenerState>("z_chbox", Effect::Enabled, [](const StiffenerState& s) { return ZBox(s, &ZBoxes::enabled); }),
    common::FlagEffect<StiffenerState>("z_chbox", Effect::Checked, [](const StiffenerState& s) { return ZBox(s, &ZBoxes::ticked); }),
    common::FlagEffect<StiffenerState>("chart1", Effect::Enabled, [](const StiffenerState& s) { return ZBox(s, &ZBoxes::chart); }),
};
// clang-format on

}  // namespace

std::span<const common::ControlEffect<StiffenerState>> RecheckEffects() { return kEffects; }

}  // namespace kolbars
