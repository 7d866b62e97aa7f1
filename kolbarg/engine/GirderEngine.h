#pragma once
// The girder check: profile builders, design stress and plate flange,
// effective section, yield and section checks, girder capacity with its
// interaction equations, z* optimisation and the recalculation driver. Every
// procedure reads and writes the one GirderState; arithmetic failures throw
// common::CalcFailure, which Recalculate turns into a failed, clearly marked
// result.
#include "common/core/Notifier.h"
#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

// Material look-ups: fyp for the plate thickness, fyg for the governing
// thickness of the girder; the user-defined grade keeps the typed value.
void PlateYield(GirderState& st, int grade);
void MemberYield(GirderState& st, int grade);
// The girder's governing thickness tg, by which fyg is looked up: the thicker
// of web and flange of an L or a T, the web of the other kinds (0 to 8).
float GirderYieldThickness(int kind, double tw, double tf);

// Builds CurrentGirder (and GirderDims) from the kind, its table row or its
// built-up record; then looks up fyg. A row index outside the table throws
// CalcFailure before anything changes.
void SetGirderProfile(GirderState& st, int kind);
// Builds CurrentStiffener (and StiffenerDims) with its plate flange t x s.
void SetStiffenerProfile(GirderState& st, int kind);

// Raises Lp to L1 + L2 and Lg to 2 s where they are below, each with a
// warning, naming the boxes corrected in `Hints.Corrected`.
void CorrectGeometry(GirderState& st, common::Notifier& notifier);

// Design stress and plate flange.
void ComputeDesignAxialStress(GirderState& st);
// Returns false when the computation failed: "Error in calculation" has been
// shown and the run must not go on with the widths. Both methods set
// EffectivePlateStatus when they return with a width (method 1 fails it where
// Eq 7.16 has no real root).
bool ComputeEffectiveWidthMethod1(GirderState& st, common::Notifier& notifier);
void ComputeEffectiveWidthMethod2(GirderState& st);
void ComputeShearLagWidth(GirderState& st);
// Table 8-1 factor for x = l / L (1 when psd is 0 is the caller's business).
double ShearLagFactor(double x);

// Effective section, classes, class-4 and shear reductions, outline.
void ComputeGirderSection(GirderState& st);
double ClassifyWeb(double et, double pt, double c, double tw, double eps);

// The recommended buckling length and moment factors of a girder of length
// `Lg`: Lk = Lg, and km2 = 24 with km1 = 12 where it runs on through the
// support, km2 = 8 where it is sniped (no km1 is used there).
struct RecommendedBuckling {
    double Lk;
    float Km2;
    double Km1;
};
RecommendedBuckling RecommendedValues(bool sniped, double Lg);

// Puts the recommended buckling lengths and moment factors in place (for the
// end kinds without own values) with their boxes, and sets the buckling length
// in force. The driver runs it before any check reads them.
void SetRecommendedValues(GirderState& st);

// True when the class-4 web is taken into account: always for the kinds
// whose dialogs do not offer the option (flat bar, bulb flat, RHS, trapezoid),
// else as WebClass4Option says.
bool WebClass4Considered(const GirderInput& in);

// Yield, section-modulus and web-area checks.
void CheckGirderYield(GirderState& st);

// Girder capacity and the interaction equation sets (each returns the largest
// usage factor of its set).
// How the recalculation runs the capacity check; a caller that runs it alone
// takes the defaults.
struct CapacityRun {
    // false: the recommended buckling lengths and moment factors of this case
    // are in place already (SetRecommendedValues ran for it).
    bool setRecommended = true;
    // false: the rows of the governing interaction set are cleared and marked
    // but get no texts (a z* optimisation that follows checks that set again
    // and writes them).
    bool interactionTexts = true;
};
void CheckGirderCapacity(GirderState& st, CapacityRun run = {});
float CheckInteractionEq750(GirderState& st);
float CheckInteractionEq754(GirderState& st);
float CheckInteractionEq759(GirderState& st);
float CheckInteractionEq761(GirderState& st);

// z* optimisation over the section height.
void OptimizeZStar(GirderState& st);
float ComputeUsageCurvesEq750(GirderState& st);
float ComputeUsageCurvesEq754(GirderState& st);

// The whole check of GirderInput (steps up to the result view, which is the
// window's). Never throws for bad input: a step that cannot be evaluated
// leaves Status not evaluated, its reason saying why, and the rows that were
// not reached marked as not evaluated.
void Recalculate(GirderState& st, common::Notifier& notifier);
// A case that is not checked for `why` (a value its box refuses,
// BoxRefusals; Recalculate refuses such a case itself): its yield stresses,
// recommended values and profiles are worked out, no result of an earlier run
// stands, every check reads "not evaluated" with `why`, and `Status` says it.
void RefuseCase(GirderState& st, const std::string& why);

// No check of the case (the window refuses a box, or the tables were never
// read): Status says `why`, and every row and usage factor is not evaluated,
// so that no view (the list, the bracket guideline, the page) shows a
// verdict of an earlier run.
void ShowNotEvaluated(GirderState& st, const std::string& why);

}  // namespace kolbarg
