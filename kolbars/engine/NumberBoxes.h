#pragma once
// The number boxes of the stiffener window as a table (common::NumberBox
// rows), and the one test of the case's values against the boxes' rules,
// which the window, the recheck, the page and the batch rows share: a value
// its box would refuse gets no verdict, however it came into the case.
#include <string>
#include <vector>

#include "common/core/NumberBoxTable.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars {

// The input boxes of the main window, named after the fields they hold.
enum class Box {
    // clang-format off
    Project, Identification, gm, UF, fyp, fys, E, lkc, Km1Continuous, Km2Continuous, lks, Km2Sniped,
    l, Lg, t, s1, s2, lt, SigxA, SigxB, SigyA, SigyC, Tau, psd
    // clang-format on
};

using NumberBox = common::NumberBox<StiffenerInput, Box>;

// The number boxes in the order of the Tab key (and of the refusals).
const std::vector<NumberBox>& NumberBoxes();

// Why the case cannot be checked with the values its boxes hold ("UF = 12.00
// is refused (0.5 < UF < 1.5)", joined by "; "), empty where it can: the
// boxes' ranges, l >= 50 and |Tau| within TauRd (TauRangeWarning). A greyed
// box (a table grade's yield stress, the recommended buckling values)
// refuses nothing; `typed` gives the window's own refusals, which stand first.
std::string BoxRefusals(const StiffenerState& st, const common::TypedRefusal<Box>& typed = {});

// Why the built-up dimensions of the profile kinds in use cannot be checked,
// by the rules of the dialogs' dimension boxes ("H = 3 is refused (H >= 5)",
// joined by "; "), however they came (typed in the dialog, a case file, a
// batch row); empty where they can. The check asks it once the profiles are
// built, so that a section that cannot be built names its own rule first.
std::string DimensionRefusals(const StiffenerState& st);

}  // namespace kolbars
