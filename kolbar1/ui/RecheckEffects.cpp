#include "kolbar1/ui/RecheckEffects.h"

#include "common/core/NumberFormat.h"
#include "common/core/ValueText.h"

#include <array>

namespace kolbar1 {

namespace {

using common::Effect;
using Flag = common::EffectFlag;
using Text = common::EffectText;

bool Corrected(const PanelShown& p) { return p.rechecked && p.state.BreadthCorrected; }

// clang-format off
constexpr std::array kEffects{
    // " l >= s ": the breadth set to the length, shown and focused.
    common::TextEffect<PanelShown>("ib", [](const PanelShown& p) -> Text {
        if (!Corrected(p)) return std::nullopt;
        return common::BoxText(p.state.Input.s, "#00", p.state.DecimalSeparator);
    }),
    common::FlagEffect<PanelShown>("ib", Effect::Focus, [](const PanelShown& p) { return Corrected(p) ? Flag(true) : std::nullopt; }),
    // Shown beside the buckling heading only where s/t allows the check to be skipped.
    common::FlagEffect<PanelShown>("buckling_chbox", Effect::Visible, [](const PanelShown& p) { return Flag(p.place.Shown); }),
};
// clang-format on

}  // namespace

std::span<const common::ControlEffect<PanelShown>> RecheckEffects() { return kEffects; }

}  // namespace kolbar1
