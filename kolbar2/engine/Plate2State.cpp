#include "kolbar2/engine/Plate2State.h"

#include <string>

#include "common/core/CheckedMath.h"
#include "common/core/Materials.h"
#include "common/core/NumberFormat.h"
#include "common/core/SeqFields.h"

namespace kolbar2 {

void SetDefaultInput(Plate2State& state) {
    Plate2Input& in = state.Input;
    const std::int16_t keptFyk = in.fyk;
    in = Plate2Input{};
    in.fyk = keptFyk;
    state.CurrentFontSize = 11;
    state.PrintLineWidth = 4;
}

void PlateYield(Plate2State& state) {
    const int index = state.Input.MaterialIndex;
    const int last = state.Materials.LastGrade();
    if (index < 0 || index > last)
        throw common::CalcFailure(common::CalcFailure::Kind::OutOfRange,
                                  "material " + std::to_string(index) + " is not in the material table");
    // The user's own grade (the last row) keeps its typed fyk.
    state.Input.fyk = common::LookupYieldInt16(state.Materials, index, state.Input.t, state.Input.fyk);
}

}  // namespace kolbar2
