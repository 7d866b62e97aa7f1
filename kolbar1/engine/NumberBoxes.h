#pragma once
// The number boxes of the plate window as a table (common::NumberBox rows),
// and the one test of the case's values against the boxes' rules, which the
// window, the recheck, the page and the batch rows share: a value its box
// would refuse gets no verdict, however it came into the case.
#include <string>
#include <vector>

#include "common/core/NumberBoxTable.h"
#include "kolbar1/engine/Plate1State.h"

namespace kolbar1 {

// The input boxes of the main window, named after the fields they hold.
enum class Box { Project, Identification, gm, UF, fyk, E, L, s, t, SigxA, SigxB, SigyA, SigyC, Tau, p };

using NumberBox = common::NumberBox<Plate1Input, Box>;

// The number boxes in the order of the Tab key (and of the refusals).
// Whole-number fields take the value rounded half to even; a value that the
// field cannot hold is refused as beyond the number range.
const std::vector<NumberBox>& NumberBoxes();

// Why the case cannot be checked with the values its boxes hold ("UF = 12.00
// is refused (0.5 < UF < 1.5)", joined by "; "), empty where it can. The
// yield box of a table grade (greyed) refuses nothing; `typed` gives the
// window's own refusals, which stand first.
std::string BoxRefusals(const Plate1State& state, const common::TypedRefusal<Box>& typed = {});
// Whether every box holds a value within its range, greyed or not: the
// recheck's common case, in which BoxRefusals has nothing to word (a few
// comparisons, no text).
bool RangesHold(const Plate1Input& input);

}  // namespace kolbar1
