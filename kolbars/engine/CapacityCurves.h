#pragma once
// The two capacity curves of the current case: for each longitudinal
// compression in steps of 10 MPa, the transverse compression at which the
// governing usage factor reaches the allowed value. Both work on a copy of the
// state: the user's case and its results stay exactly as they were, and only
// the curve is written back. The searches are bounded; a curve whose search
// met its bound is stored with Complete = false and a message.
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// Bounds of the searches: Sigx and Sigy are lowered to at most this
// compression (MPa) before a search counts as unfinished.
inline constexpr int kCurveSigxSteps = 200;   // 10 MPa each
inline constexpr int kCurveSigySteps = 400;   // 5 MPa each

void ComputeStiffenerCapacityCurve(StiffenerState& state);
// Needs a lateral pressure: with psd = 0 the curve is refused with a message.
void ComputePlateCapacityCurve(StiffenerState& state);

}  // namespace kolbars
