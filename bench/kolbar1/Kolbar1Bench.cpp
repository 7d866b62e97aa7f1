// One plate-field check (the whole recalculation after an input change) and
// a results run over a batch of 10000 rows.
#include <benchmark/benchmark.h>

#include <string>

#include "common/core/Materials.h"
#include "kolbar1/engine/NumberBoxes.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/files/BatchFiles.h"

namespace {

constexpr const char* kMaterials =
    "\"NV-NS\",235,16,235,40,225,63,215,80,205,100,195,150,185\r\n"
    "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n";

kolbar1::Plate1State NewState() {
    kolbar1::Plate1State st;
    common::ParseMaterials(kMaterials, "bench", st.Materials);
    kolbar1::SetDefaultInput(st);
    st.Input.MaterialIndex = 0;
    return st;
}

void BM_PlateCheck(benchmark::State& state) {
    kolbar1::Plate1State st = NewState();
    st.Input.SigxA = -100;
    st.Input.SigxB = -100;
    st.Input.SigyA = -20;
    st.Input.SigyC = -20;
    st.Input.Tau = 10;
    st.Input.p = 0.05f;  // case 4: the interaction, the longest path
    common::SilentNotifier quiet;
    for (auto _ : state) {
        kolbar1::Recalculate(st, quiet);
        benchmark::DoNotOptimize(st.Values.UFbuck);
    }
}
BENCHMARK(BM_PlateCheck);

void BM_RuleCheck(benchmark::State& state) {
    // The case as a recheck finds it: the yield stress from the table.
    kolbar1::Plate1State st = NewState();
    common::SilentNotifier quiet;
    kolbar1::Recalculate(st, quiet);
    for (auto _ : state) benchmark::DoNotOptimize(kolbar1::BoxRefusals(st));
}
BENCHMARK(BM_RuleCheck);

void BM_BatchRun10000(benchmark::State& state) {
    // Rows cycling through the seven buckling cases.
    const char* stresses[] = {"-100\t-100\t0\t0\t0\t0",         "0\t0\t-50\t-50\t0\t0.15", "0\t0\t0\t0\t-40\t0",
                              "-100\t-100\t-20\t-20\t10\t0.05", "-100\t50\t0\t0\t0\t0",    "0\t0\t-50\t0\t0\t0",
                              "20\t30\t-40\t-10\t0\t0"};
    std::string bytes;
    for (int i = 0; i < 10000; ++i)
        bytes +=
            "Deck\tRow " + std::to_string(i) + "\t1\t235\t210000\t1.15\t2000\t800\t12\t" + stresses[i % 7] + "\r\n";
    bytes += "End\r\n";
    kolbar1::Plate1State st = NewState();
    common::SilentNotifier quiet;
    for (auto _ : state) {
        kolbar1::ParseBatchInput(bytes, 0, st.Batch);
        benchmark::DoNotOptimize(kolbar1::BatchResultsBytes(st, quiet));
    }
}
BENCHMARK(BM_BatchRun10000)->Unit(benchmark::kMillisecond);

}  // namespace
