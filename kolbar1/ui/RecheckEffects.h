#pragma once
// What a recheck of the plate case does to the main window's controls, one
// row an effect: the corrected breadth written and focused, and the
// "Perform buckling check:" box shown beside the buckling heading where the
// result panel finds the check may be skipped.
#include "common/ui/ControlEffects.h"
#include "kolbar1/engine/Plate1State.h"
#include "kolbar1/report/PlateDrawing.h"

#include <span>

namespace kolbar1 {

// The case as the result panel was just drawn from it: where the panel put
// the check box, and whether a check ran for this drawing (a refusal or a
// new size of the panel draws the panel again without one).
struct PanelShown {
    const Plate1State& state;
    CheckBoxPlace place;
    bool rechecked = false;
};

std::span<const common::ControlEffect<PanelShown>> RecheckEffects();

}  // namespace kolbar1
