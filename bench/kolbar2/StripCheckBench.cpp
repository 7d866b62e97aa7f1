// Time of one strip check as every accepted input change runs it.
#include <benchmark/benchmark.h>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "kolbar2/engine/Plate2State.h"
#include "kolbar2/engine/StripCheck.h"

namespace {

kolbar2::Plate2State DefaultCase() {
    kolbar2::Plate2State state;
    common::ParseMaterials(
        "\"NV-NS\",235,16,235,40,225,63,215,80,215,100,200,150,185\r\n"
        "\"NV-27\",265,16,265,40,255,63,245,80,235,100,225,150,215\r\n"
        "\"NV-36\",355,16,355,40,345,63,335,80,325,100,315,150,295\r\n"
        "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
        "bench", state.Materials);
    kolbar2::SetDefaultInput(state);
    return state;
}

void BM_Recalculate(benchmark::State& st) {
    kolbar2::Plate2State state = DefaultCase();
    common::SilentNotifier quiet;
    for (auto _ : st) {
        kolbar2::Recalculate(state, quiet);
        benchmark::DoNotOptimize(state.Check.UFbuck);
    }
}
BENCHMARK(BM_Recalculate);

}  // namespace
