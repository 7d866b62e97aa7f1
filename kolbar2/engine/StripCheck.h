#pragma once
// The buckling check of a plate strip with one free edge under a longitudinal
// stress varying linearly across its breadth (DNV-RP-C201 ch. 6.7, with the
// outstand-element factors of EN 1993-1-5 Table 4.2). Edge A is the
// supported long edge, edge B the free one; compression is negative.
#include <cstdint>

#include "common/core/Notifier.h"
#include "kolbar2/engine/Plate2State.h"

namespace kolbar2 {

// Text of the row when neither edge is compressed.
inline constexpr const char* kNoBuckling = "No Buckling ";

// Stress case from the two edge stresses: 1 both compressed, edge B at least
// as much; 2 edge B compressed, edge A in tension; 3 both compressed, edge A
// more; 4 edge A compressed, edge B in tension; 5 no compression.
std::int16_t StressCase(double sigxA, double sigxB);

// Buckling factor k of the outstand for a case 1 to 4 and the stress ratio psi.
double BucklingFactor(std::int16_t stressCase, double psi);

// rho for a slenderness: 1 up to 0.749 (compared in single precision), else
// (lambdap - 0.188) / lambdap^2.
float ReductionFactor(float lambdap);

// Colour index of a usage factor against the allowed one: green (2) only for
// a usage factor from 0 up to and including the allowed one, red (4) for
// anything else, a negative or non-finite value included.
std::int16_t UsageColour(double usage, float allowed);

// Runs the check on the state's input. On success the check values and the
// row are the current input's (Recalculate then marks Status Evaluated).
// Throws common::CalcFailure when the input cannot be checked (a yield stress
// that is not positive; for a compressed strip also a breadth, thickness or
// material factor that is not positive; an arithmetic step that fails); the
// check values are then left exactly as they were. A strip without
// compression is "No Buckling " whatever its breadth, thickness and material
// factor.
void RunPlateChecks(Plate2State& state);

// One recalculation after any accepted change: fyk follows the table for the
// current thickness, the check runs, and the sketch's length follows the
// breadth (L = 2 s). Never throws: an input that cannot be checked leaves
// Status NotEvaluated with its reason, empties the row so that no earlier
// result shows as current, and is reported once through the notifier
// (repeating the same recalculation, as every window activation does, does
// not warn again). Without a material table (none could be read at start-up,
// which said why) nothing is checked and nothing reported.
void Recalculate(Plate2State& state, common::Notifier& notifier);

}  // namespace kolbar2
