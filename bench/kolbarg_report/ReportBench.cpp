// Time of one report page (both result sections) and of one panel sketch of
// the default girder case, drawn on a recording surface.
#include <benchmark/benchmark.h>

#include <memory>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "common/core/RecordingSurface.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/report/Drawings.h"
#include "kolbarg/report/GirderReport.h"

namespace {

std::unique_ptr<kolbarg::GirderState> DefaultCase() {
    auto st = std::make_unique<kolbarg::GirderState>();
    (void)common::ReadMaterials(MERVANE_DATA_DIR, st->PlateMaterialTable);
    st->MemberMaterialTable = st->PlateMaterialTable;
    (void)common::ReadProfileTables(MERVANE_DATA_DIR, st->Profiles);
    kolbarg::SetDefaultInput(*st);
    common::SilentNotifier quiet;
    kolbarg::Recalculate(*st, quiet);
    return st;
}

void BM_ReportPage(benchmark::State& state) {
    auto st = DefaultCase();
    st->Input.PrintSelection = 2;
    st->Neighbours.FigureNotToScale = static_cast<std::int16_t>(state.range(0));
    for (auto _ : state) {
        common::RecordingSurface page;
        kolbarg::ReportPage p = kolbarg::PrintReport(page, *st, {"12.12.2026", 9, 5});
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(page.Ops().size());
    }
}
BENCHMARK(BM_ReportPage)->Arg(0)->Arg(1);

void BM_PanelSketch(benchmark::State& state) {
    auto st = DefaultCase();
    for (auto _ : state) {
        common::RecordingSurface box(1500, 1125);
        box.Scale(0, 75, 100, 0);
        kolbarg::DrawPanelSketch(box, st->Input, 0, 5);
        benchmark::DoNotOptimize(box.Ops().size());
    }
}
BENCHMARK(BM_PanelSketch);

}  // namespace
