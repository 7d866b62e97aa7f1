#include "kolbars/ui/RecheckEffects.h"

#include "common/core/NumberFormat.h"
#include "kolbars/ui/ResultLines.h"

#include <array>

namespace kolbars {

namespace {

using common::Effect;
using Flag = common::EffectFlag;
using Text = common::EffectText;
using Hint = WindowHints::Box;

Text Shown(double value, const char* pattern, const StiffenerState& s) {
    return common::FormatNumber(value, pattern, s.DecimalSeparator);
}

bool Recommended(const StiffenerState& s) { return s.Input.OwnValuesContinuous == 0; }
bool RecommendedSniped(const StiffenerState& s) { return s.Input.OwnValuesSniped == 0; }
Flag CorrectedTo(const StiffenerState& s, Hint box) { return s.Hints.CorrectedBox == box ? Flag(true) : std::nullopt; }

Flag ZBox(const StiffenerState& s, bool ZBoxes::*state) {
    if (s.Input.ResultView == kYieldView) return std::nullopt;
    return ZBoxesOf(s).*state;
}

// clang-format off
constexpr std::array kEffects{
    // The yield stresses of the grades (a table grade's for its thickness).
    common::TextEffect<StiffenerState>("ifyp", [](const StiffenerState& s) { return Shown(s.Input.fyp, "#000", s); }),
    common::TextEffect<StiffenerState>("ifys", [](const StiffenerState& s) { return Shown(s.Input.fys, "#000", s); }),
    // The recommended buckling lengths and moment factors while they are in
    // force; a capacity check that did not run found no recommended length,
    // and its greyed box shows none rather than one of an earlier case.
    common::TextEffect<StiffenerState>("ilkc", [](const StiffenerState& s) -> Text {
        if (!Recommended(s)) return std::nullopt;
        if (s.CapacityStatus.NotEvaluated()) return std::string();
        return Shown(s.Input.lkc, "#00", s);
    }),
    common::TextEffect<StiffenerState>("imcs", [](const StiffenerState& s) -> Text {
        return Recommended(s) ? Shown(s.Input.Km1Continuous, "#0.0", s) : std::nullopt;
    }),
    common::TextEffect<StiffenerState>("imcf", [](const StiffenerState& s) -> Text {
        return Recommended(s) ? Shown(s.Input.Km2Continuous, "#0.0", s) : std::nullopt;
    }),
    common::TextEffect<StiffenerState>("ilks", [](const StiffenerState& s) -> Text {
        return RecommendedSniped(s) ? Shown(s.Input.lks, "#0", s) : std::nullopt;
    }),
    common::TextEffect<StiffenerState>("imsf", [](const StiffenerState& s) -> Text {
        return RecommendedSniped(s) ? Shown(s.Input.Km2Sniped, "#0.0", s) : std::nullopt;
    }),
    // The length the geometry correction rewrote, with the focus.
    common::TextEffect<StiffenerState>("is1", [](const StiffenerState& s) -> Text {
        return s.Hints.CorrectedBox == Hint::S1 ? Shown(s.Input.s1, "#00", s) : std::nullopt;
    }),
    common::FlagEffect<StiffenerState>("is1", Effect::Focus, [](const StiffenerState& s) { return CorrectedTo(s, Hint::S1); }),
    common::TextEffect<StiffenerState>("is2", [](const StiffenerState& s) -> Text {
        return s.Hints.CorrectedBox == Hint::S2 ? Shown(s.Input.s2, "#00", s) : std::nullopt;
    }),
    common::FlagEffect<StiffenerState>("is2", Effect::Focus, [](const StiffenerState& s) { return CorrectedTo(s, Hint::S2); }),
    common::TextEffect<StiffenerState>("ilg", [](const StiffenerState& s) -> Text {
        return s.Hints.CorrectedBox == Hint::Lg ? Shown(s.Input.Lg, "#00", s) : std::nullopt;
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
