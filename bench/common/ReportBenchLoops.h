// Timing loops shared by the report benchmarks of the programs: one report
// page and one panel sketch, each drawn on a fresh recording surface.
#pragma once

#include <benchmark/benchmark.h>

#include "common/core/RecordingSurface.h"

namespace benchloops {

// print(page) draws one page on the surface and returns what the page reports.
template <class Print>
void TimeReportPage(benchmark::State& state, Print print) {
    for (auto _ : state) {
        common::RecordingSurface page;
        auto p = print(page);
        benchmark::DoNotOptimize(p);
        benchmark::DoNotOptimize(page.Ops().size());
    }
}

// draw(box) draws one sketch in a 1500 x 1125 box scaled 0..100 by 75..0.
template <class Draw>
void TimePanelSketch(benchmark::State& state, Draw draw) {
    for (auto _ : state) {
        common::RecordingSurface box(1500, 1125);
        box.Scale(0, 75, 100, 0);
        draw(box);
        benchmark::DoNotOptimize(box.Ops().size());
    }
}

}  // namespace benchloops
