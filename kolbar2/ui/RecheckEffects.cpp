/*
 * A fixed table of what a drawn result panel does to the main window's controls.
 */
#include "kolbar2/ui/RecheckEffects.h"

#include <array>

namespace kolbar2 {

namespace {

// Only a layout with hideCheckBox gives a value, false; any other gives none.
constexpr std::array kEffects{
    common::FlagEffect<PanelLayout>(
        "buckling_chbox", common::Effect::Visible,
        [](const PanelLayout& p) { return p.hideCheckBox ? std::optional(false) : std::nullopt; }),
};

}  // namespace

std::span<const common::ControlEffect<PanelLayout>> RecheckEffects() { return kEffects; }

}  // namespace kolbar2
