// Speed of the shared text tools: the display formatter, the general and
// round-trip text forms, the typed-number parser and the sequential-file
// reader and writer. Run by hand for figures:
//   build/bench/common_core_bench
#include <benchmark/benchmark.h>

#include <string>

#include "common/core/NumberFormat.h"
#include "common/core/NumberParse.h"
#include "common/core/SeqFields.h"

static void BM_ParseNumber(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = "  -123,456";
        benchmark::DoNotOptimize(common::ParseNumber(text, 0));
    }
}
BENCHMARK(BM_ParseNumber);

static void BM_ParseNumberCommaMode(benchmark::State& state) {
    for (auto _ : state) {
        std::string text = "2.1E+5";
        benchmark::DoNotOptimize(common::ParseNumber(text, -1));
    }
}
BENCHMARK(BM_ParseNumberCommaMode);

static void BM_FormatNumber(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(common::FormatNumber(-87.54321, "##0.0"));
}
BENCHMARK(BM_FormatNumber);

// One row of a result list: the patterns a recalculation writes most.
static void BM_FormatNumberRow(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(common::FormatNumber(1.15f, "#0.00", ','));
        benchmark::DoNotOptimize(common::FormatNumber(210000.0f, "0.00E+0", ','));
        benchmark::DoNotOptimize(common::FormatNumber(0.05, "##0.000", ','));
        benchmark::DoNotOptimize(common::FormatNumber(355.0, "0.##", ','));
        benchmark::DoNotOptimize(common::FormatNumber(0.0, "###", ','));
    }
}
BENCHMARK(BM_FormatNumberRow);

// The same five numbers as one row's text, built in a string that keeps its
// storage from one recalculation to the next, with patterns read at compile time.
static void BM_WriteTextRow(benchmark::State& state) {
    std::string row;
    for (auto _ : state) {
        common::WriteText(row, ',', common::Num(1.15f, "#0.00"), '/', common::Num(210000.0f, "0.00E+0"), " + ",
                          common::Num(0.05, "##0.000"), '/', common::Num(355.0, "0.##"), " = ",
                          common::Num(0.0, "###"));
        benchmark::DoNotOptimize(row.data());
    }
}
BENCHMARK(BM_WriteTextRow);

// Section moduli and an E-modulus in exponent form, as the girder's yield
// rows and section panels write them.
static void BM_FormatExponent(benchmark::State& state) {
    std::string row;
    for (auto _ : state) {
        common::WriteText(row, ',', common::Num(3.1832571e7, "0.000E+0"), '/', common::Num(1.2046e9, "0.000E+0"), " = ",
                          common::Num(0.02642514, "0.000E+0"), ' ', common::Num(210000.0f, "0.00E+0"));
        benchmark::DoNotOptimize(row.data());
    }
}
BENCHMARK(BM_FormatExponent);

static void BM_GeneralTextFloat(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(common::GeneralText(12345678.0f));
}
BENCHMARK(BM_GeneralTextFloat);

static void BM_RoundTripTextFloat(benchmark::State& state) {
    float v = 1.0f / 3.0f;  // needs more than the seven digits: the slow path
    for (auto _ : state) benchmark::DoNotOptimize(common::RoundTripText(v));
}
BENCHMARK(BM_RoundTripTextFloat);

// Writing and reading back a bulb-flat table of 61 rows of five numbers.
static std::string BulbFlatTable() {
    common::SeqWriter w;
    for (int i = 0; i < 61; ++i)
        w.Number(80.0f + 20 * i)
            .Number(6.0f + 0.5f * i)
            .Number(12.5f + i)
            .Number(3.5f)
            .Number(610.0f + 17.3f * i)
            .EndLine();
    return w.Bytes();
}

static void BM_SeqWriterTable(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(BulbFlatTable());
}
BENCHMARK(BM_SeqWriterTable);

static void BM_SeqReaderTable(benchmark::State& state) {
    const std::string bytes = BulbFlatTable();
    for (auto _ : state) {
        common::SeqReader in(bytes);
        float sum = 0;
        while (!in.AtEnd()) sum += in.ReadSingle();
        benchmark::DoNotOptimize(sum);
    }
}
BENCHMARK(BM_SeqReaderTable);
