#pragma once
// What a recheck of the girder case does to the main window's controls, one
// row an effect: the yield stresses and the recommended values written
// into their boxes, the shear box enabled by the shear ratio, a corrected
// length written and focused.
#include "common/ui/ControlEffects.h"
#include "kolbarg/engine/GirderState.h"

#include <span>

namespace kolbarg {

std::span<const common::ControlEffect<GirderState>> RecheckEffects();

}  // namespace kolbarg
