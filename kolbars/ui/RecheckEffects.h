#pragma once
// What a recheck of the stiffener case does to the main window's controls,
// one row an effect: the yield stresses and the recommended values written
// into their boxes, a corrected length written and focused, the
// deformation box shown with the buckling list, the shear box enabled by
// the shear ratio, the profile label.
#include "common/ui/ControlEffects.h"
#include "kolbars/engine/StiffenerState.h"

#include <span>

namespace kolbars {

std::span<const common::ControlEffect<StiffenerState>> RecheckEffects();

}  // namespace kolbars
