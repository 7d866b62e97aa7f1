// Time of one strip check as every accepted input change runs it.
#include <benchmark/benchmark.h>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "kolbar2/engine/Plate2State.h"
#include "kolbar2/engine/StripCheck.h"

namespace {

kolbar2::Plate2State DefaultCase() {
    kolbar2::Plate2State state;
    common::ReadMaterials(MERVANE_DATA_DIR, state.Materials);  // the shipped table
    kolbar2::SetDefaultInput(state);
    return state;
}

void BM_Recalculate(benchmark::State& st) {
    kolbar2::Plate2State state = DefaultCase();
    common::SilentNotifier quiet;
    kolbar2::Recalculate(state, quiet);
    if (!state.Status.Evaluated()) st.SkipWithError("the default case did not check");
    for (auto _ : st) {
        kolbar2::Recalculate(state, quiet);
        benchmark::DoNotOptimize(state.Values.UFbuck);
    }
}
BENCHMARK(BM_Recalculate);

}  // namespace
