// Time of one stiffener report page (both result sections, stock picture and
// to scale), of one panel sketch and of the usage-factor chart data of a
// z*-optimised default case, drawn on a recording surface.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/ReportBenchLoops.h"
#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "common/core/RecordingSurface.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/report/Drawings.h"
#include "kolbars/report/ResultData.h"
#include "kolbars/report/StiffenerReport.h"

namespace {

std::unique_ptr<kolbars::StiffenerState> DefaultCase() {
    auto st = std::make_unique<kolbars::StiffenerState>();
    kolbars::SetDefaultInput(*st);
    (void)common::ReadMaterials(MERVANE_DATA_DIR, st->Materials);
    st->MemberMaterials = st->Materials;
    (void)common::ReadProfileTables(MERVANE_DATA_DIR, st->Profiles);
    st->Input.OptimiseZStar = 1;
    common::SilentNotifier quiet;
    kolbars::Recalculate(*st, quiet);
    return st;
}

void BM_ReportPage(benchmark::State& state) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 2;
    st->Input.FigureNotToScale = static_cast<std::int16_t>(state.range(0));
    benchloops::TimeReportPage(state, [&st](common::RecordingSurface& page) {
        return kolbars::PrintReport(page, *st, {"12.12.2026", 9, 5});
    });
}
BENCHMARK(BM_ReportPage)->Arg(0)->Arg(1);

void BM_PanelSketch(benchmark::State& state) {
    auto st = DefaultCase();
    benchloops::TimePanelSketch(
        state, [&st](common::RecordingSurface& box) { kolbars::DrawPanelSketch(box, st->Input, 0, 2); });
}
BENCHMARK(BM_PanelSketch);

void BM_UsageFactorChart(benchmark::State& state) {
    auto st = DefaultCase();
    for (auto _ : state) {
        kolbars::UsageFactorChart c = kolbars::FillUsageFactorChart(*st);
        benchmark::DoNotOptimize(c.Rows.size());
    }
}
BENCHMARK(BM_UsageFactorChart);

}  // namespace
