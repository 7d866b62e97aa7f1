// A large batch file: the golden file's data rows repeated up to 10000 rows
// (the most a batch file may hold), read, run and written as the batch
// window does it.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>
#include <vector>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "common/core/TextFile.h"
#include "kolbars/engine/StiffenerState.h"
#include "kolbars/files/BatchFiles.h"

namespace {

kolbars::StiffenerState StartedState() {
    kolbars::StiffenerState s;
    common::ReadMaterials(MERVANE_DATA_DIR, s.Materials);
    common::ReadProfileTables(MERVANE_DATA_DIR, s.Profiles);
    s.MemberMaterials = s.Materials;
    kolbars::SetDefaultInput(s);
    kolbars::PlateYield(s);
    kolbars::SetStiffenerProfile(s, s.Input.ProfileType);
    return s;
}

// `rows` data rows taken in turn from the golden file.
std::string LargeBatch(int rows) {
    std::vector<std::string> data;
    for (const std::string& line : common::SplitLines(*common::ReadFileBytes(KOLBARS_GOLDEN_BATCH))) {
        if (line == "End") break;
        if (!line.empty() && line[0] != '%') data.push_back(line);
    }
    std::vector<std::string> lines;
    for (int i = 0; i < rows; ++i) lines.push_back(data[static_cast<std::size_t>(i) % data.size()]);
    lines.push_back("End");
    return common::JoinLines(lines);
}

void BM_ReadBatchFile(benchmark::State& st) {
    const kolbars::StiffenerState state = StartedState();
    const std::string bytes = LargeBatch(static_cast<int>(st.range(0)));
    common::SilentNotifier silent;
    for (auto _ : st) {
        kolbars::BatchTable table;
        benchmark::DoNotOptimize(kolbars::ParseBatchInput(bytes, state, table, silent).ok);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
}
BENCHMARK(BM_ReadBatchFile)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_RunBatchAndWriteResults(benchmark::State& st) {
    kolbars::StiffenerState state = StartedState();
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "kolbars_files_bench";
    std::filesystem::create_directories(dir);
    const auto batch = dir / "large.tolmi";
    common::SaveFileAtomic(batch, LargeBatch(static_cast<int>(st.range(0))));
    common::SilentNotifier silent;
    for (auto _ : st) {
        kolbars::BatchTable table;
        kolbars::ReadBatchInput(batch, state, table, silent);
        benchmark::DoNotOptimize(kolbars::WriteBatchResults(batch, state, table).ok);
    }
    st.SetItemsProcessed(st.iterations() * st.range(0));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_RunBatchAndWriteResults)->Arg(10000)->Unit(benchmark::kMillisecond);

}  // namespace
