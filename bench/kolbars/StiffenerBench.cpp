// Speed of the stiffener check: one recalculation with and without the z*
// scan, and one stiffener capacity curve, on the new-project case (rolled L
// 200x90x9x12, 355 MPa steel).
#include <benchmark/benchmark.h>

#include "common/core/Notifier.h"
#include "kolbars/engine/CapacityCurves.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerState.h"

namespace {

kolbars::StiffenerState DefaultCase() {
    kolbars::StiffenerState s;
    kolbars::SetDefaultInput(s);
    s.Profiles.l.rows[0] = {200, 90, 9, 12};
    s.Profiles.l.LastRow = 0;
    common::MaterialGrade grade{"NV-36", {355, 355, 345, 335, 325, 315, 295}, {16, 40, 63, 80, 100, 150}};
    s.Materials.grades = {grade, grade, grade, grade};
    s.MemberMaterials = s.Materials;
    common::SilentNotifier silent;
    kolbars::Recalculate(s, silent);
    return s;
}

void BM_Recalculate(benchmark::State& bench) {
    kolbars::StiffenerState s = DefaultCase();
    s.Input.OptimiseZStar = static_cast<std::int16_t>(bench.range(0));
    common::SilentNotifier silent;
    for (auto _ : bench) {
        kolbars::Recalculate(s, silent);
        benchmark::DoNotOptimize(s.UFs.GoverningBucklingUF);
    }
}
BENCHMARK(BM_Recalculate)->Arg(0)->Arg(1)->ArgName("zstar")->Unit(benchmark::kMicrosecond);

void BM_StiffenerCapacityCurve(benchmark::State& bench) {
    kolbars::StiffenerState s = DefaultCase();
    for (auto _ : bench) {
        kolbars::ComputeStiffenerCapacityCurve(s);
        benchmark::DoNotOptimize(s.Capacity.Stiffener.SigyLimit);
    }
}
BENCHMARK(BM_StiffenerCapacityCurve)->Unit(benchmark::kMillisecond);

}  // namespace
