#pragma once
// The steps of the stiffened-panel check. Each reads and writes the records
// of the state; the drivers (Recalculate.h) run them in their fixed order and
// the batch loader runs them in its own. Every step may throw
// common::CalcFailure when a value cannot be evaluated; the drivers catch it.
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// Design stresses of the plate fields and at the stiffener.
void ComputeDesignStresses(StiffenerState& state);
// Plate-flange width of the section with full plate flange.
void ComputeShearLagWidth(StiffenerState& state);
// Column factor kappa of a plate field for its slenderness lambda_c.
double PlateColumnFactor(double lambdaC);
// Effective width of plate (Cx, Cy, transverse resistances, se).
void ComputeEffectiveWidth(StiffenerState& state);
// Section with effective plate, z* range, shear, local buckling, outline.
void ComputeStiffenerSection(StiffenerState& state);
// Von Mises stress of a plate point.
double EquivalentStress(double sx, double sy, double tau);
// Plate yield, lateral pressure and minimum thickness.
void CheckPlates(StiffenerState& state);
// Transverse buckling of the plate fields and the shear buckling values.
void CheckTransverseBuckling(StiffenerState& state);
// Capacity of the stiffener with its plate flange and the interaction sets.
void CheckStiffenerCapacity(StiffenerState& state);
// The same check for a z* optimisation that follows it: the interaction rows
// are left without texts (rows that cannot be evaluated are still marked);
// OptimizeZStar writes them.
void CheckStiffenerCapacityBeforeZStar(StiffenerState& state);
// The interaction sets at the z* in force; each returns the largest usage
// factor it wrote.
float CheckInteractionEq750(StiffenerState& state);
float CheckInteractionEq754(StiffenerState& state);
float CheckInteractionEq759(StiffenerState& state);
float CheckInteractionEq761(StiffenerState& state);
// Marks the interaction values and rows of a capacity check that could not
// be evaluated (red rows, usage factors not computed).
void MarkCapacityNotEvaluated(StiffenerState& state);
// z* scan of a continuous stiffener, run right after CheckStiffenerCapacity
// of the same case (whose values it scans and whose rows it rewrites for the
// governing set at the optimum).
void OptimizeZStar(StiffenerState& state);
double ComputeUsageCurvesEq750(StiffenerState& state);
double ComputeUsageCurvesEq754(StiffenerState& state);
// Yield and section-modulus checks of the stiffener.
void CheckStiffenerYield(StiffenerState& state);
// Stiffness of a sniped stiffener as a web stiffener (Eq 9.3 / 9.4).
void CheckStiffness(StiffenerState& state);

// The recommended buckling lengths and moment factors, where the user has not
// chosen his own.
void ApplyRecommendedValues(StiffenerState& state);

}  // namespace kolbars
