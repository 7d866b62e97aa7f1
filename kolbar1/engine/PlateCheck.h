#pragma once
// The plate-field check of Kolbar1 (DNV-RP-C201): yield at the four corners
// and the middle, lateral-pressure capacity (ch 5) and one governing buckling
// case of ch 6.2 to 6.6 and 6.8, with the effective widths under longitudinal
// compression.
#include <cstdint>
#include <string>

#include "common/core/Notifier.h"
#include "kolbar1/engine/Plate1State.h"

namespace kolbar1 {

// The new-case values (fyk and the material table are left alone).
void SetDefaultInput(Plate1State& state);

// fyk := the band yield stress of the row for the plate thickness, rounded
// half to even; unchanged for the user's own grade (the last row and beyond).
// Throws common::CalcFailure for an index outside 0 .. 20 or a band value
// outside the 16-bit range.
void PlateYield(Plate1State& state, int materialIndex);

// Recomputes every value of state.Values from state.Input. Throws
// common::CalcFailure when the yield check cannot be evaluated; a failure of
// the lateral-pressure capacity or of the buckling case is kept to its own
// row (state.LateralStatus and state.BucklingStatus say what failed).
void RunPlateChecks(Plate1State& state);

// The check driver run after every accepted change: keeps s within L (with a
// warning), refreshes fyk, runs the check, fills the result panel and says
// whether the sketch may be drawn. Never throws a CalcFailure: a case that
// cannot be evaluated leaves a panel that says so.
void Recalculate(Plate1State& state, common::Notifier& notifier);

// Fills state.Results from state.Values: what the screen and the report page
// write (only the screen shows the check box). A plate too slender for the
// buckling check to be skipped shows it whatever Input.BucklingCheck holds;
// the flag is never written here.
void BuildResultPanel(Plate1State& state);

// No check for the case in force (a refused box, a batch row that cannot be
// loaded, a material table not read, a stopped command): the check values
// are forgotten, Status is NotEvaluated for `why` alone, the panel says so
// and no sketch is drawn.
void ShowNotEvaluated(Plate1State& state, std::string why);

// Why the last run could not evaluate the check or a part of it: the whole
// check's reason, else the reasons of the lateral and buckling parts joined
// by "; "; empty when everything was evaluated.
std::string NotEvaluatedReasons(const Plate1State& state);

// Building blocks of the buckling checks, exposed for their tests.
namespace buckling {

std::int16_t SelectCase(float SigxA, float SigxB, float SigyA, float SigyC, float Tau);
// B1: Cx for uniform longitudinal compression (ch 6.2).
float CxUniform(float s, float t, double fy, double E);
// B2: buckling factor k and Cx for a varying longitudinal stress (ch 6.6).
double KVarying(float psi);
float CxVarying(float s, float t, double eps, float psi);
// B3: SigyRd for transverse compression (ch 6.3).
double SigyRd(float s, float t, float L, double fy, double E, float gm, float p);
// Shear slenderness and the reduction factors of B4 (ch 6.4) and B5 (ch 6.5).
float LambdaW(float s, float t, float L, double fy, double E);
float CtauShear(float lambdaW);
float CtauInteraction(float lambdaW, float SigySd);
// B6: ci of the interaction (before the sign change of the stresses).
double Ci(float Sigx1, float SigySd, float s, float t);

}  // namespace buckling

}  // namespace kolbar1
