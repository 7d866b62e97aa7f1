#include <benchmark/benchmark.h>

#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"

static void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = "  -123,456";
        benchmark::DoNotOptimize(common::ParseNumber(text, 0));
    }
}
BENCHMARK(BM_ParseNumber);

static void BM_FormatNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(common::FormatNumber(-87.54321, "##0.0"));
}
BENCHMARK(BM_FormatNumber);
