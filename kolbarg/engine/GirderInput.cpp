#include "kolbarg/engine/GirderInput.h"

#include "kolbarg/engine/GirderState.h"

namespace kolbarg {

void SetDefaultInput(GirderState& state) {
    GirderInput& in = state.Input;
    const float fyp = in.fyp;
    const float fyg = in.fyg;
    in = GirderInput{};
    in.fyp = fyp;
    in.fyg = fyg;

    state.CurrentGirder.c = 1;
    state.CurrentGirder.r = 10;
    state.CurrentGirder.tg = 12;
    state.Neighbours = NeighbourValues{};
    state.Neighbours.BracketThickness = in.GirderDims.tw;
}

}  // namespace kolbarg
