#pragma once
// The numeric input boxes of Kolbar2 without the widgets: what leaving a box
// does to the case (parse, store, write back the value held, range
// test, recheck), and the texts every control shows for the current case.
#include <cstdint>
#include <string>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/NumberBoxTable.h"
#include "kolbar2/engine/Plate2State.h"

namespace kolbar2 {

enum class Box { fyk, gm, UF, E, s, t, SigxA, SigxB };

using NumberBox = common::NumberBox<Plate2Input, Box>;

// The numeric boxes, in the order the refusals name them: field, display
// pattern written back on leaving the box, range and warning, and where
// Enter goes (from SigxB the case decides: the project box).
const std::vector<NumberBox>& NumberBoxes();
const NumberBox& NumberBoxOf(Box box);

// Why the case cannot be checked with the values its boxes hold ("UF = 12.00
// is refused (0.5 < UF < 1.5)", joined by "; "), empty where it can: the one
// test of the window, the recheck and the page, whether a value was typed or
// read from a file. The yield box of a table grade (greyed) refuses nothing;
// `typed` gives the window's own refusals, which stand first.
std::string BoxRefusals(const Plate2State& state, const common::TypedRefusal<Box>& typed = {});
// Whether every box holds a value within its range, greyed or not: the
// recheck's common case, in which BoxRefusals has nothing to word (a few
// comparisons, no text).
bool RangesHold(const Plate2Input& input);

// The case not checked for `why` (BoxRefusals): the panel says so in place of
// the buckling row.
void RefuseCase(Plate2State& state, const std::string& why);

struct BoxOutcome {
    enum class Result {
        Accepted,  // stored, in range, the case was rechecked
        Rejected,  // out of its rule: the rule was shown, the value stays stored
        Mismatch,  // not wholly a number: nothing stored
        Beyond,    // beyond what its field holds (a single, or the whole number of fyk
                   // or E): nothing stored
    };
    Result result = Result::Accepted;
    std::string text;     // what the box shows afterwards: the value written back, or a refused text as typed
    std::string named;    // a value against its rule as the refusal names it (ValueText)
    std::string fykText;  // the thickness box also refreshes the yield box: fyk as a plain integer
};

// Leaving a numeric box with the typed text. Warnings ("Input string
// mismatch ", "Number beyond the number range ", the range texts) go to the notifier; an accepted value runs
// Recalculate (the thickness box first refreshes fyk with PlateYield).
BoxOutcome AcceptInputValue(Plate2State& state, Box box, const std::string& typed, common::Notifier& notifier);

// The texts the controls show after a new case or a file was read.
struct FormTexts {
    std::string Project, Identification;
    std::int16_t MaterialRow = 0;  // the entry of the material list to select
    std::string fyk, E, gm, UF, s, t, SigxA, SigxB;
    bool BucklingChecked = false;
};

FormTexts InputToFormTexts(const Plate2State& state);

}  // namespace kolbar2
