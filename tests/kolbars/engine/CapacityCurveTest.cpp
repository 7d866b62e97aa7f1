#include <gtest/gtest.h>

#include <cmath>

#include "tests/kolbars/engine/EngineFixture.h"
#include "kolbars/engine/CapacityCurves.h"

namespace kolbars {
namespace {

using fixture::Recalculated;
using fixture::StartedState;

void ExpectWellFormed(const CapacityCurve& c) {
    ASSERT_TRUE(c.Computed);
    EXPECT_TRUE(c.Complete) << c.Message;
    EXPECT_LT(c.SigxLimit, 0);
    EXPECT_EQ(std::fmod(c.SigxLimit, 10.0), 0.0);
    const std::size_t n = static_cast<std::size_t>(std::lround(-c.SigxLimit / 10));
    ASSERT_EQ(c.Points.size(), n + 1);
    for (std::size_t i = 0; i < n; ++i) {
        EXPECT_EQ(c.Points[i][0], 10.0f * i);
        EXPECT_GE(c.Points[i][1], 0.0f);
        EXPECT_LE(-c.Points[i][1], 0.0f);
        EXPECT_GE(-c.Points[i][1], c.SigyLimit);  // the limit is the most negative Sigy reached
    }
    EXPECT_EQ(c.Points[n][0], 0.0f);
    EXPECT_EQ(c.Points[n][1], 0.0f);
    EXPECT_LT(c.SigyLimit, 0.0f);
}

// Both curves of the default case are computed and end; the user's case and
// its results are exactly as before the runs.
TEST(CapacityCurves, DefaultCaseBothCurvesAndTheCaseUntouched) {
    StiffenerState s = Recalculated(StartedState());
    const StiffenerInput in = s.Input;
    const UsageFactors uf = s.UFs;
    const ResultRows rows = s.Results;
    const EffectiveStiffenerSection sec = s.Section;

    ComputeStiffenerCapacityCurve(s);
    ComputePlateCapacityCurve(s);
    ExpectWellFormed(s.Capacity.Stiffener);
    ExpectWellFormed(s.Capacity.Plate);

    EXPECT_DOUBLE_EQ(double(s.Input.SigxA), double(in.SigxA));
    EXPECT_EQ(s.Input.SigxB, in.SigxB);
    EXPECT_DOUBLE_EQ(double(s.Input.SigyA), double(in.SigyA));
    EXPECT_EQ(s.Input.SigyC, in.SigyC);
    EXPECT_EQ(s.Input.Tau, in.Tau);
    EXPECT_DOUBLE_EQ(double(s.Input.lkc), double(in.lkc));
    EXPECT_EQ(s.UFs.UF2p, uf.UF2p);
    EXPECT_EQ(s.UFs.GoverningBucklingUF, uf.GoverningBucklingUF);
    EXPECT_EQ(s.UFs.UFt, uf.UFt);
    EXPECT_EQ(s.UFs.UFys, uf.UFys);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Values, rows.InteractionRowUF1s.Values);
    EXPECT_EQ(s.Results.ThicknessRow.Values, rows.ThicknessRow.Values);
    EXPECT_EQ(s.Results.PlateBucklingRow1.Values, rows.PlateBucklingRow1.Values);
    EXPECT_EQ(s.Section.se, sec.se);
    EXPECT_EQ(s.Section.zp, sec.zp);
    EXPECT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
}

// A case that already fails at Sigx = -10: the limit is -10, only point 0 is
// computed (at Sigx = -0.5) and it reaches the limit at Sigy = 0, so the Sigy
// limit becomes -0.1 and point 1 stays (0, 0).
TEST(CapacityCurves, FailsAtTheFirstStep) {
    StiffenerState s = StartedState();
    s.Input.UF = 0.5f;
    s.Input.psd = 2.0;
    s = Recalculated(s);
    ComputeStiffenerCapacityCurve(s);
    const CapacityCurve& c = s.Capacity.Stiffener;
    EXPECT_TRUE(c.Complete);
    EXPECT_EQ(c.SigxLimit, -10);
    ASSERT_EQ(c.Points.size(), 2u);
    EXPECT_EQ(c.Points[0][0], 0.0f);
    EXPECT_EQ(c.Points[0][1], 0.0f);
    EXPECT_EQ(c.Points[1][1], 0.0f);
    EXPECT_EQ(c.SigyLimit, -0.1f);
}

// A case whose check cannot be evaluated even at the first trial (Sigx =
// -10 MPa, Sigy = 0) has no stiffener curve: not a finished curve lying on
// the Sigx axis, but none, with the reason. The plate curve of a plate of no
// thickness is refused as well, and so is that of a stiffener without a web,
// which cannot be built: the plate check stands on the effective width of
// the stiffened fields, which is not worked out for it.
TEST(CapacityCurves, CaseThatCannotBeEvaluatedHasNoCurve) {
    const struct {
        const char* name;
        void (*set)(StiffenerInput&);
        const char* reason;
        bool plateCurve;
    } cases[] = {
        {"plate of no thickness", [](StiffenerInput& in) { in.t = 0.0f; }, "t = 0.0 is refused (0.1 <= t)", false},
        {"built-up L of negative height",
         [](StiffenerInput& in) {
             in.ProfileType = kBuiltUpL;
             in.BuiltUpL.H = -5.0f;
         },
         "the stiffener profile could not be evaluated (web height hw not positive)", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StiffenerState s = StartedState();
        c.set(s.Input);
        s = Recalculated(s);
        ASSERT_TRUE(s.Status.NotEvaluated());
        for (int view : {0, 1, 2}) {
            s.Input.ResultView = static_cast<std::int16_t>(view);
            ComputeStiffenerCapacityCurve(s);
            const CapacityCurve& curve = s.Capacity.Stiffener;
            EXPECT_FALSE(curve.Computed);
            EXPECT_TRUE(curve.Points.empty());
            EXPECT_EQ(curve.Message.rfind("The capacity curve could not be computed: the check could not be "
                                          "evaluated at Sigx = -10 MPa (",
                                          0),
                      0u)
                << curve.Message;
            EXPECT_NE(curve.Message.find(c.reason), std::string::npos) << curve.Message;
        }
        ComputePlateCapacityCurve(s);
        EXPECT_EQ(s.Capacity.Plate.Computed, c.plateCurve);
    }
}

// A search that cannot reach the allowed value within its bound ends with a
// clear result instead of running on. (The bounds are lowered here so that
// the default case meets them.)
TEST(CapacityCurves, UnfinishedSearchEndsWithAClearResult) {
    StiffenerState s = Recalculated(StartedState());
    ComputeStiffenerCapacityCurve(s, CurveBounds{5, 400});  // Sigx only to -50 MPa
    const CapacityCurve& c = s.Capacity.Stiffener;
    EXPECT_TRUE(c.Computed);
    EXPECT_FALSE(c.Complete);
    EXPECT_EQ(c.Message,
              "The capacity curve could not be completed: the usage factor stays below the allowed value down to "
              "Sigx = -50 MPa.");
    EXPECT_EQ(c.Points.size(), 1u);

    ComputePlateCapacityCurve(s, CurveBounds{200, 2});  // Sigy only to -10 MPa per point
    EXPECT_FALSE(s.Capacity.Plate.Complete);
    EXPECT_EQ(s.Capacity.Plate.Message.rfind("The capacity curve could not be completed: at ", 0), 0u)
        << s.Capacity.Plate.Message;
    EXPECT_GE(s.Capacity.Plate.SigyLimit, -10.0f);

    // Without a lateral pressure the plate value does not depend on the
    // stresses: the curve is refused.
    s.Input.psd = 0.0;
    ComputePlateCapacityCurve(s);
    EXPECT_FALSE(s.Capacity.Plate.Computed);
    EXPECT_EQ(s.Capacity.Plate.Message, "The plate capacity curve needs a lateral pressure psd different from 0.");
}

// Under WSD with UF 0.8 the plate curve stops where tmin/t first reaches 1.0
// (not 0.8): the check at the Sigx limit gives at least 1.0, one step before
// it less.
TEST(CapacityCurves, WsdPlateLimitIsOne) {
    StiffenerState s = StartedState();
    s.Input.SafetyFormat = 1;
    s.Input.gm = 1.0f;
    s.Input.UF = 0.8f;
    s = Recalculated(s);
    ComputePlateCapacityCurve(s);
    const double limit = s.Capacity.Plate.SigxLimit;
    ASSERT_TRUE(s.Capacity.Plate.Complete);
    auto plateValue = [&](double sigx) {
        StiffenerState t = s;
        t.Input.SigxA = sigx;
        t.Input.SigxB = static_cast<float>(sigx);
        t.Input.SigyA = 0;
        t.Input.SigyC = 0;
        ComputeDesignStresses(t);
        CheckPlates(t);
        return t.UFs.PlateCurveUF;
    };
    EXPECT_GE(plateValue(limit), 1.0f);
    EXPECT_LT(plateValue(limit + 10), 1.0f);
}

// The stiffener curve follows the value of the result view: with the yield
// view the yield value, with the buckling view the buckling value. At the Sigx
// limit the chosen value reaches UF, one step before it does not.
TEST(CapacityCurves, GoverningValueFollowsTheResultView) {
    for (std::int16_t view : {std::int16_t(0), std::int16_t(1), std::int16_t(2)}) {
        SCOPED_TRACE(view);
        StiffenerState s = StartedState();
        s.Input.ResultView = view;
        s = Recalculated(s);
        ComputeStiffenerCapacityCurve(s);
        const double limit = s.Capacity.Stiffener.SigxLimit;
        auto value = [&](double sigx) {
            StiffenerState t = s;
            t.Input.SigxA = sigx;
            t.Input.SigxB = static_cast<float>(sigx);
            t.Input.SigyA = 0;
            t.Input.SigyC = 0;
            common::SilentNotifier silent;
            RecalculateQuiet(t, silent);
            if (view == 0) return t.UFs.GoverningBucklingUF;
            if (view == 1) return t.UFs.StiffenerCurveUF;
            return std::max(t.UFs.GoverningBucklingUF, t.UFs.StiffenerCurveUF);
        };
        EXPECT_GE(value(limit), 1.0);
        EXPECT_LT(value(limit + 10), 1.0);
        EXPECT_GE(value(limit + 10), 0.0);
    }
}

}  // namespace
}  // namespace kolbars
