#pragma once
// What a drawing of the result panel does to the main window's controls:
// the strip is always checked for buckling, so the "Perform buckling check:"
// box is hidden on every draw.
#include "common/ui/ControlEffects.h"
#include "kolbar2/engine/ResultPanel.h"

#include <span>

namespace kolbar2 {

std::span<const common::ControlEffect<PanelLayout>> RecheckEffects();

}  // namespace kolbar2
