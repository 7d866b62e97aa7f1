// Time of one report page (both result sections) and of one panel sketch of
// the default girder case, drawn on a recording surface.
#include <benchmark/benchmark.h>

#include <memory>

#include "bench/common/ReportBenchLoops.h"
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
    (void)common::ReadMaterials(MERVANE_DATA_DIR, st->Materials);
    st->MemberMaterials = st->Materials;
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
    benchloops::TimeReportPage(state, [&st](common::RecordingSurface& page) {
        return kolbarg::PrintReport(page, *st, {"12.12.2026", 9, 5});
    });
}
BENCHMARK(BM_ReportPage)->Arg(0)->Arg(1);

void BM_PanelSketch(benchmark::State& state) {
    auto st = DefaultCase();
    benchloops::TimePanelSketch(
        state, [&st](common::RecordingSurface& box) { kolbarg::DrawPanelSketch(box, st->Input, 0, 5); });
}
BENCHMARK(BM_PanelSketch);

}  // namespace
