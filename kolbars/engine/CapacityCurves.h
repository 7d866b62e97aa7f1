#pragma once
// The two capacity curves of the current case: for each longitudinal
// compression in steps of 10 MPa, the transverse compression at which the
// governing usage factor reaches the allowed value. Both work on a copy of the
// state: the user's case and its results stay exactly as they were, and only
// the curve is written back. The searches are bounded; a curve whose search
// met its bound is stored with Complete = false and a message. A case whose
// check cannot be evaluated at the first point (Sigx = -10 MPa, Sigy = 0)
// has no curve: Computed = false, and the message says why.
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// Bounds of the searches: Sigx is lowered in at most `sigxSteps` steps of
// 10 MPa, Sigy in at most `sigySteps` steps of 5 MPa (2000 MPa each), before
// a search counts as unfinished.
struct CurveBounds {
    int sigxSteps = 200;
    int sigySteps = 400;
};

void ComputeStiffenerCapacityCurve(StiffenerState& state, CurveBounds bounds = {});
// Needs a lateral pressure: with psd = 0 the curve is refused with a message.
void ComputePlateCapacityCurve(StiffenerState& state, CurveBounds bounds = {});

}  // namespace kolbars
