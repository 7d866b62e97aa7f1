// The z*-optimised recalculation against the plain sequence of its steps,
// run one after the other on the case recalculated without z*: the capacity
// check at z* = 0, the scan of each set the loads call for, the governing set
// scanned again where the other one was scanned after it, and its rows
// written at the optimum. The recalculation does less work than that sequence
// (no second capacity check, no second scan); every number, curve and row
// must be the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "common/core/ScanTie.h"
#include "tests/kolbars/engine/EngineFixture.h"

namespace kolbars {
namespace {

using fixture::StartedState;

// The z* optimisation of a case as the plain sequence of its steps.
void PlainZStarSteps(StiffenerState& s) {
    CheckStiffenerCapacity(s);
    const StiffenerCheckValues& v = s.Values;
    double a = 0, b = 0;
    if (v.psdPlusP0 >= 0) a = ComputeUsageCurvesEq750(s);
    if (v.psdMinusP0 <= 0) b = ComputeUsageCurvesEq754(s);
    double optimum;
    float written;
    if (a > b) {
        optimum = v.psdMinusP0 <= 0 ? ComputeUsageCurvesEq750(s) : a;
        written = CheckInteractionEq750(s);
    } else {
        optimum = ComputeUsageCurvesEq754(s);
        written = CheckInteractionEq754(s);
    }
    const bool defined = v.Ne > 0 && 1 - v.Nsd / v.Ne > 0;
    if (!defined) s.UFs.InteractionUF = common::kNotComputed;
    else if (optimum >= 2) s.UFs.InteractionUF = written;
    s.UFs.GoverningBucklingUF = s.UFs.InteractionUF;
}

std::vector<std::string> RowTexts(const StiffenerState& s) {
    std::vector<std::string> out;
    const ResultRows& r = s.Results;
    for (const common::ResultRow* row :
         {&r.PlateYieldRow, &r.LateralPressureRow, &r.PlateBucklingRow1, &r.PlateBucklingRow2, &r.InteractionRowUF1s,
          &r.InteractionRowUF1p, &r.InteractionRowUF2s, &r.InteractionRowUF2p, &r.ShearRow, &r.StiffnessRow,
          &r.ThicknessRow, &r.StiffenerYieldRowS, &r.StiffenerYieldRowP, &r.SectionModulusRowP, &r.SectionModulusRowS,
          &r.DeformationRow})
        out.push_back(row->Label + '|' + row->Values + '|' + row->Ratio + '|' + row->Reference + '|' +
                      std::to_string(row->Colour));
    out.push_back(r.WebReductionNote);
    return out;
}

// The interaction sets of the capacity check as the plain sequence of runs,
// each writing its rows: the first set where psd + p0 > 0, the second where
// psd - p0 < 0, and the first again where it governs after the second ran;
// or the second alone where the first gave no larger value.
void PlainInteractionRuns(StiffenerState& s) {
    const bool sniped = s.Input.SnipedStiffener == 1;
    float (*const first)(StiffenerState&) = sniped ? CheckInteractionEq759 : CheckInteractionEq750;
    float (*const second)(StiffenerState&) = sniped ? CheckInteractionEq761 : CheckInteractionEq754;
    const StiffenerCheckValues& v = s.Values;
    double a = 0, b = 0;
    if (v.psdPlusP0 > 0) a = first(s);
    if (v.psdMinusP0 < 0) b = second(s);
    if (a > b) {
        if (v.psdMinusP0 < 0) first(s);
    } else if (!(v.psdMinusP0 < 0)) {
        second(s);
    }
}

struct Case {
    const char* name;
    void (*edit)(StiffenerInput&);
};

// The capacity check runs the set that governs with its texts once more
// instead of writing every run's rows: the rows and usage factors are those
// of the plain sequence.
TEST(InteractionRuns, CapacityCheckWritesWhatThePlainRunsWrite) {
    const Case cases[] = {
        {"both sets, Eq 7.50 governs", [](StiffenerInput&) {}},
        {"both sets, Eq 7.54 governs",
         [](StiffenerInput& in) {
             in.psd = -0.002;
             in.SigyA = -60;
             in.SigyC = -60;
         }},
        {"Eq 7.54 alone", [](StiffenerInput& in) { in.psd = -0.05; }},
        {"Eq 7.50 alone",
         [](StiffenerInput& in) {
             in.SigyA = 0;
             in.SigyC = 0;
         }},
        {"sniped, both sets", [](StiffenerInput& in) { in.SnipedStiffener = 1; }},
        {"sniped, both sets, suction",
         [](StiffenerInput& in) {
             in.SnipedStiffener = 1;
             in.psd = -0.002;
             in.SigyA = -60;
             in.SigyC = -60;
         }},
        {"sniped, Eq 7.61 alone",
         [](StiffenerInput& in) {
             in.SnipedStiffener = 1;
             in.psd = -0.05;
         }},
        {"above the Euler force",
         [](StiffenerInput& in) {
             in.OwnValuesContinuous = 1;
             in.lkc = 30000;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StiffenerState s = StartedState();
        c.edit(s.Input);
        s = fixture::Recalculated(s);
        StiffenerState plain = s;
        PlainInteractionRuns(plain);
        const UsageFactors& u = s.UFs;
        const UsageFactors& p = plain.UFs;
        EXPECT_EQ((std::vector<double>{u.UF1s, u.UF1p, u.UF2s, u.UF2p}),
                  (std::vector<double>{p.UF1s, p.UF1p, p.UF2s, p.UF2p}));
        EXPECT_EQ(RowTexts(s), RowTexts(plain));
        EXPECT_EQ(s.Status, plain.Status);
    }
}

// A scan works out its first step with a test on every operation and the
// others without: each step of a whole scan equals that step scanned alone
// (a range of one step), both sets, on either side of the plate.
TEST(ZStarSteps, EveryStepIsTheStepScannedAlone) {
    const Case cases[] = {
        {"default", [](StiffenerInput&) {}},
        {"suction", [](StiffenerInput& in) { in.psd = -0.05; }},
        {"near the Euler force",
         [](StiffenerInput& in) {
             in.l = 9000;
             in.SigxA = -300;
             in.SigxB = -300;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StiffenerState s = StartedState();
        c.edit(s.Input);
        s.Input.OptimiseZStar = 1;
        s = fixture::Recalculated(s);
        for (double (*scan)(StiffenerState&) : {ComputeUsageCurvesEq750, ComputeUsageCurvesEq754}) {
            StiffenerState whole = s;
            scan(whole);
            const int from = -whole.Section.zhi, to = static_cast<int>(whole.Section.zlo) - 1;
            ASSERT_LT(from + 100, to);
            int differing = 0;
            for (int i = from; i <= to; ++i) {
                StiffenerState alone = s;
                alone.Section.zhi = static_cast<std::int16_t>(-i);
                alone.Section.zlo = i + 1;
                scan(alone);
                const std::size_t k = UsageFactorCurves::Slot(i);
                for (const auto curve : {&UsageFactorCurves::UF1sCurve, &UsageFactorCurves::UF1pCurve,
                                         &UsageFactorCurves::UF2sCurve, &UsageFactorCurves::UF2pCurve})
                    differing += (alone.Curves.*curve)[k] != (whole.Curves.*curve)[k];
            }
            EXPECT_EQ(differing, 0);
        }
    }
}

// Where both sets are scanned and the Eq 7.50 set governs, the chart shows
// the Eq 7.50 scan again over the whole range, whatever its length: ranges
// of one, two and three steps at either end and in the middle of the
// section's range, the optimisation against the plain sequence of its scans.
TEST(ZStarSteps, ShortRangesShowTheGoverningScan) {
    StiffenerState s = StartedState();
    s.Input.OptimiseZStar = 1;
    s = fixture::Recalculated(s);
    const StiffenerCheckValues& v = s.Values;
    ASSERT_TRUE(v.psdPlusP0 >= 0 && v.psdMinusP0 <= 0) << "the default case scans both sets";
    const int from = -s.Section.zhi, to = static_cast<int>(s.Section.zlo) - 1;
    int governing750 = 0;
    for (int first : {from, (from + to) / 2, to - 2}) {
        for (int steps : {1, 2, 3}) {
            SCOPED_TRACE("z* steps " + std::to_string(first) + " + " + std::to_string(steps));
            StiffenerState optimised = s;
            optimised.Section.zhi = static_cast<std::int16_t>(-first);
            optimised.Section.zlo = first + steps;
            StiffenerState plain = optimised;
            OptimizeZStar(optimised);

            const double a = ComputeUsageCurvesEq750(plain);
            const double b = ComputeUsageCurvesEq754(plain);
            if (!common::Eq750SetGoverns(a, b)) continue;
            ++governing750;
            const double optimum = ComputeUsageCurvesEq750(plain);
            const float written = CheckInteractionEq750(plain);
            if (optimum >= 2) plain.UFs.InteractionUF = written;
            EXPECT_EQ(optimised.UFs.InteractionUF, plain.UFs.InteractionUF);
            for (int i = first; i < first + steps; ++i) {
                const std::size_t k = UsageFactorCurves::Slot(i);
                for (const auto curve : {&UsageFactorCurves::UF1sCurve, &UsageFactorCurves::UF1pCurve,
                                         &UsageFactorCurves::UF2sCurve, &UsageFactorCurves::UF2pCurve})
                    EXPECT_EQ((optimised.Curves.*curve)[k], (plain.Curves.*curve)[k]) << "z* step " << i;
            }
            EXPECT_EQ(optimised.Section.ZStar, plain.Section.ZStar);
            EXPECT_EQ(optimised.Curves.InteractionUFAtZ, plain.Curves.InteractionUFAtZ);
        }
    }
    // The case is one where the Eq 7.50 set governs short ranges as well.
    EXPECT_GE(governing750, 3);
}

TEST(ZStarSteps, RecalculationGivesWhatThePlainStepsGive) {
    const Case cases[] = {
        // Both sets scanned, Eq 7.50 governs (0.526 against 0.464).
        {"default", [](StiffenerInput&) {}},
        // Both sets scanned, equal optima (0.474): Eq 7.54 is written.
        {"no lateral load",
         [](StiffenerInput& in) {
             in.psd = 0.0;
             in.SigyA = 0;
             in.SigyC = 0;
         }},
        // Both sets scanned, Eq 7.54 governs (0.554 against 0.547).
        {"small suction",
         [](StiffenerInput& in) {
             in.psd = -0.002;
             in.SigyA = -60;
             in.SigyC = -60;
         }},
        // Eq 7.54 alone, Eq 7.50 alone.
        {"suction", [](StiffenerInput& in) { in.psd = -0.05; }},
        {"no transverse stress",
         [](StiffenerInput& in) {
             in.SigyA = 0;
             in.SigyC = 0;
         }},
        // Both sets scanned, Eq 7.50 governs with no value below 2: z* stays
        // where the Eq 7.54 scan left it.
        {"near the Euler force",
         [](StiffenerInput& in) {
             in.l = 9000;
             in.SigxA = -300;
             in.SigxB = -300;
         }},
        // No value anywhere (Nsd above Ne): the curves read -2.
        {"above the Euler force",
         [](StiffenerInput& in) {
             in.OwnValuesContinuous = 1;
             in.lkc = 30000;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StiffenerState plain = StartedState();
        c.edit(plain.Input);
        StiffenerState optimised = plain;
        optimised.Input.OptimiseZStar = 1;
        plain = fixture::Recalculated(plain);
        optimised = fixture::Recalculated(optimised);
        plain.Input.OptimiseZStar = 1;
        PlainZStarSteps(plain);

        EXPECT_EQ(optimised.Section.ZStar, plain.Section.ZStar);
        const UsageFactors& u = optimised.UFs;
        const UsageFactors& p = plain.UFs;
        EXPECT_EQ((std::vector<double>{u.UF1s, u.UF1p, u.UF2s, u.UF2p, u.InteractionUF, u.GoverningBucklingUF}),
                  (std::vector<double>{p.UF1s, p.UF1p, p.UF2s, p.UF2p, p.InteractionUF, p.GoverningBucklingUF}));
        EXPECT_EQ(optimised.Curves.UF1sCurve, plain.Curves.UF1sCurve);
        EXPECT_EQ(optimised.Curves.UF1pCurve, plain.Curves.UF1pCurve);
        EXPECT_EQ(optimised.Curves.UF2sCurve, plain.Curves.UF2sCurve);
        EXPECT_EQ(optimised.Curves.UF2pCurve, plain.Curves.UF2pCurve);
        EXPECT_EQ(optimised.Curves.InteractionUFAtZ, plain.Curves.InteractionUFAtZ);
        EXPECT_EQ(RowTexts(optimised), RowTexts(plain));
        EXPECT_EQ(optimised.Status, plain.Status);
        // Which sets the case scans (for the reader of a failure).
    }
}

}  // namespace
}  // namespace kolbars
