#pragma once
// The recalculation drivers of the stiffener program. Every accepted change of
// the case reruns the whole check in one fixed order. A step that cannot be
// evaluated (an arithmetic failure) fails `Status` with its reason, marks its
// own results and those of every later step that needs them as not evaluated
// (usage factors -2, red rows reading "n/a"), and the run goes on. A run that
// ends with no step failed leaves `Status` evaluated.
#include <optional>
#include <string>

#include "common/core/Notifier.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// Corrects every impossible length (s1 > l, s2 > l, Lg < s1 + s2, in that
// order) with a warning each, then sets the spacing sum; the boxes corrected
// are named in `state.Hints.CorrectedBoxes`, the last in `CorrectedBox`.
void CorrectGeometry(StiffenerState& state, common::Notifier& notifier);

// The driver of the window layer: the whole chain, then the hand-over by
// `ResultView` (for the buckling and the combined view the reason of a
// `Status` not evaluated is shown through the notifier).
void Recalculate(StiffenerState& state, common::Notifier& notifier);
// Its two halves, for a window that shows the error box over the rebuilt
// result list: the chain with the hints of the view, then the error box of
// the buckling and the combined view.
void RecalculateChecks(StiffenerState& state, common::Notifier& notifier);
void ShowCalcError(const StiffenerState& state, common::Notifier& notifier);
// The run of a case that is not checked (a value its box refuses,
// BoxRefusals): `why` stands as the reason, and every check that rests on the
// input reads "not evaluated" (the profile is still built and shown).
void RefuseCase(StiffenerState& state, const std::string& why);

// No check of the case (the window refuses a box, the tables were never
// read, a result came out no number): the status and the capacity check say
// `why`, and the section is not this case's, so that no view shows a value
// of an earlier run as current.
void MarkNoCheck(StiffenerState& state, const std::string& why);

// The driver of the capacity-curve loops: only the checks that the result
// view needs, no hand-over.
void RecalculateQuiet(StiffenerState& state, common::Notifier& notifier);

// The check chain of a loaded batch row, in the batch loader's order (status
// cleared, the stiffener profile, design stresses, effective width,
// plate-flange width, transverse buckling, section, capacity, z* when asked
// for, plate-flange width and section again with the z* of the capacity
// kept, plate checks, stiffener yield), with the same handling of steps that
// cannot be evaluated. The geometry is corrected as the window's check
// corrects it (CorrectGeometry, its warnings through `notifier`, the boxes
// corrected named in the hints); no yield look-up, no stiffness check, no
// hand-over.
struct BatchChainOutcome {
    bool profileBuilt = false;
    std::string failure;  // the first step that threw, in words; empty when none
};
BatchChainOutcome RunBatchCheckChain(StiffenerState& state, common::Notifier& notifier);
// The same with no word of a correction (a results file names them).
BatchChainOutcome RunBatchCheckChain(StiffenerState& state);

// The range check of the Tau box: the warning text when |Tau| exceeds
// fyp / (sqrt(3) gm), nothing otherwise (nothing either when gm is 0, or
// where no yield stress fyp was read: the material table refused at start).
std::optional<std::string> TauRangeWarning(const StiffenerInput& input);

}  // namespace kolbars
