// Time of one recalculation of the default girder case, with and without the
// z* optimisation.
#include <benchmark/benchmark.h>

#include <memory>

#include "kolbarg/engine/GirderEngine.h"

namespace {

// The default case needs grade 2 and row 0 of the L table only.
std::unique_ptr<kolbarg::GirderState> DefaultCase(bool optimise) {
    auto st = std::make_unique<kolbarg::GirderState>();
    for (int i = 0; i < 4; ++i) {
        common::MaterialGrade g;
        g.name = "grade";
        g.fy = {355, 345, 335, 325, 315, 295, 285};
        g.t = {40, 63, 80, 100, 150, 200};
        st->Materials.grades.push_back(g);
    }
    st->MemberMaterials = st->Materials;
    st->Profiles.l.rows[0] = {200, 90, 9, 12};
    st->Profiles.l.LastRow = 0;
    kolbarg::SetDefaultInput(*st);
    st->Input.OptimiseZStar = optimise ? 1 : 0;
    return st;
}

void BM_Recalculate(benchmark::State& state) {
    auto st = DefaultCase(state.range(0) != 0);
    common::SilentNotifier quiet;
    for (auto _ : state) {
        kolbarg::Recalculate(*st, quiet);
        benchmark::DoNotOptimize(st->UFs.UF1g);
    }
    if (st->Status.NotEvaluated()) state.SkipWithError("the default case failed");
}
BENCHMARK(BM_Recalculate)->Arg(0)->Arg(1)->ArgName("optimise_zstar")->Unit(benchmark::kMicrosecond);

}  // namespace
