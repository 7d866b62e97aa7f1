// A batch file of 10000 girder cases: read it, check every row, write the
// result file. z* optimisation is off in every row.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <unistd.h>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/BatchCommands.h"

namespace {

namespace fs = std::filesystem;

// Rows cycle through the girder kinds, both end kinds and both design
// formats, with loads and spans varying from row to row.
std::string TenThousandRows() {
    const char* girders[][2] = {{"TG", "600x200x12x20"}, {"LW", "500x150x10x16x20"}, {"FB", "400x20"},
                                {"BF", "240x10"},        {"RHS", "400x200x10"},      {"TPZ", "400x200x50x10"},
                                {"LR", "150x90x9x9"}};
    const char* stiffeners[][2] = {{"LR", "150x90x9x9"}, {"BF", "200x9"}, {"FB", "200x12"}, {"IG", "200x90x9x12"}};
    std::string file = "%10000 girders\r\n";
    for (int i = 0; i < 9999; ++i) {
        const auto& g = girders[i % 7];
        const auto& s = stiffeners[i % 4];
        const bool sniped = i % 5 == 0;
        const std::string cells[] = {"Bench",
                                     "G" + std::to_string(i),
                                     std::to_string(i % 2),
                                     "1",
                                     "355",
                                     "355",
                                     "210000",
                                     i % 2 ? "1" : "1.15",
                                     "0",
                                     std::to_string(i % 3 == 0),
                                     sniped ? "1" : "0",
                                     "0",
                                     "",
                                     "",
                                     "",
                                     "0",
                                     std::to_string(i % 4 == 0),
                                     "0",
                                     g[0],
                                     g[1],
                                     "0",
                                     s[0],
                                     s[1],
                                     std::to_string(2500 + i % 1000),
                                     "2000",
                                     std::to_string(5000 + i % 2000),
                                     "12000",
                                     "3000",
                                     "600",
                                     "20",
                                     std::to_string(-50 - i % 60),
                                     "-60",
                                     std::to_string(-10 - i % 20),
                                     "30",
                                     "0.05"};
        for (std::size_t k = 0; k < std::size(cells); ++k) file += (k ? "\t" : "") + cells[k];
        file += "\r\n";
    }
    return file + "End\r\n";
}

void BM_BatchFileOfTenThousandRows(benchmark::State& bench) {
    const fs::path dir = fs::temp_directory_path() / ("kolbarg_batch_bench_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const fs::path input = dir / "girders.fenki";
    common::SaveFileAtomic(input, TenThousandRows());

    kolbarg::GirderState state;
    if (!common::ReadMaterials(MERVANE_DATA_DIR, state.Materials) ||
        !common::ReadProfileTables(MERVANE_DATA_DIR, state.Profiles)) {
        bench.SkipWithError("tables not readable");
        return;
    }
    state.MemberMaterials = state.Materials;
    kolbarg::SetDefaultInput(state);
    common::SilentNotifier notifier;
    for (auto _ : bench) {
        kolbarg::BatchTable table;
        const auto opened = kolbarg::OpenBatchFile(input, table, state, notifier);
        const auto saved = kolbarg::SaveBatchResults(table, state, notifier, '.');
        if (!opened.opened() || !saved.saved()) bench.SkipWithError("batch run failed");
        benchmark::DoNotOptimize(table.RowCount);
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_BatchFileOfTenThousandRows)->Unit(benchmark::kMillisecond);

}  // namespace
