// Branches of the stiffener check that the common cases never reach: the
// web reduction under shear, unequal transverse stresses in the lateral-
// pressure check, the sniped Eq 7.63/7.64 set, the section outline of each
// kind and a capacity curve whose step bound is the step of its limit.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/kolbars/engine/EngineFixture.h"
#include "kolbars/engine/CapacityCurves.h"

namespace kolbars {
namespace {

using fixture::Recalculated;
using fixture::StartedState;

// Default case (L 200x90x9x12, hw = H - tf = 188, s = 650, l = 3000) with
// "Consider Vsd/Vrd > 0.5": Vrd = 1692*355/sqrt(3)/1.15/1000 = 301.56 kN,
// Vsd = 975 psd kN. psd = 0.75 Vrd/975 gives UFv = 0.75 > 0.5, so the web is
// reduced: rho = (2*0.75 - 1)^2 = 0.25, dW = rho tw hw^2/6 = 0.25*9*188^2/6
// = 13254 mm3 off every section modulus at the support and in the field
// point 1, dA = rho tw hw = 423 mm2 off the areas at the support.
TEST(EdgeBranches, WebReducedUnderShear) {
    StiffenerState s = Recalculated(StartedState());
    ASSERT_NEAR(s.Section.Vrd, 301.56, 0.01);
    s.Input.ConsiderShear = 1;
    s.Input.psd = static_cast<float>(0.75 * s.Section.Vrd / 975);
    s = Recalculated(s);
    const EffectiveStiffenerSection& e = s.Section;
    EXPECT_NEAR(s.UFs.UFv, 0.75, 1e-6);
    EXPECT_NEAR(e.WebReduction, 25.0, 1e-3);
    EXPECT_NEAR(e.Wep2 - e.Wep1, 13254, 0.05);
    EXPECT_NEAR(e.Wes2 - e.Wes1, 13254, 0.05);
    EXPECT_NEAR(e.WpField - e.WpSupport, 13254, 0.05);
    EXPECT_NEAR(e.Ae - e.AeSupport, 423, 0.01);
    EXPECT_NEAR(s.CurrentStiffener.Ax - e.AxSupport, 423, 1e-3);
    EXPECT_EQ(s.Results.WebReductionNote, " (Webarea reduced by 25.0 %)");
    EXPECT_EQ(s.Results.ShearRow.Ratio, "0.75");
    EXPECT_EQ(s.Results.ShearRow.Colour, common::kColourGreen);  // against UF = 1.00 when shear is considered
}

// Lateral pressure with unequal transverse stresses: the plates take the
// larger one in size, -200, whichever end has it. With SigxPlate = -100, Tau
// = 40, fyp = 355, gm = 1.15, t = 20, l = 3000, psd = 0.3:
//   sj^2 = 100^2 + 200^2 - 100*200 + 3*40^2 = 34800, K = 1 - 34800/355^2 = 0.723864;
//   a = (0.75*100^2 + 3*40^2)/355^2 = 0.097600, psiA = K/sqrt(1 - a) = 0.762005;
//   b = (0.75*200^2 + 3*40^2)/355^2 = 0.276136, psiB = K/sqrt(1 - b) = 0.850802;
//   pRd = 4*308.696*(t/w)^2*(psiA + (w/l)^2 psiB): PL1 (w 600) 1.092147,
//   PL2 (w 700) 0.814781 -> UF 0.274688 and 0.368197, PL2 governs.
TEST(EdgeBranches, LateralPressureTakesTheLargerTransverseStress) {
    for (const auto& [sigyA, sigyC] : {std::pair{-200.0, 0.0}, std::pair{0.0, -200.0}}) {
        SCOPED_TRACE(sigyA);
        StiffenerState s = StartedState();
        s.Input.SigyA = sigyA;
        s.Input.SigyC = static_cast<float>(sigyC);
        s.Input.psd = 0.3;
        s = Recalculated(s);
        EXPECT_NEAR(s.UFs.UFplat1, 0.274688, 1e-6);
        EXPECT_NEAR(s.UFs.UFplat2, 0.368197, 1e-6);
        EXPECT_NEAR(s.UFs.UFplat, 0.368197, 1e-6);
        EXPECT_EQ(s.Results.LateralPressureRow.Label, "Lateral: PL2 - UF = p/pRd = ");
        EXPECT_EQ(s.Results.LateralPressureRow.Values, "0.300/0.815 = ");
        EXPECT_EQ(s.Results.LateralPressureRow.Ratio, "0.37");
    }
}

// Sniped stiffener, SigxA = SigxB = -120, psd = -0.02: psd - p0 < 0, so the
// stiffener-side set is worked out, and M2Sd(min) < Nsd z* takes it to Eq
// 7.63/7.64:
//   UF2s = Nsd/NksRd - 2 Nsd/NRd + (Nsd z* - MSd)/(MstRd (1 - Nsd/Ne)) + u,
//   UF2p = Nsd/NkpRd + (Nsd z* - MSd)/(MpRd (1 - Nsd/Ne)) + u,
// with Nsd = 120*650*20/1000 = 1560 kN (the plate alone for a sniped
// stiffener) and z* = zp/1000. Here psd + p0 > 0 too and the plate-side set
// (Eq 7.59) has the larger value, so it is the one that stands; the
// stiffener-side set is run once more on its own to read its rows.
TEST(EdgeBranches, SnipedNzAboveTheMomentTakesEq763) {
    StiffenerState s = StartedState();
    s.Input.SnipedStiffener = 1;
    s.Input.SigxA = -120;
    s.Input.SigxB = -120;
    s.Input.psd = -0.02;
    s = Recalculated(s);
    const StiffenerCheckValues& v = s.Values;
    const double z = s.Section.ZStar;
    EXPECT_NEAR(v.Nsd, 1560, 1e-9);
    EXPECT_NEAR(z, s.Section.zp / 1000, 1e-7);
    ASSERT_LT(double(s.Input.psd) - v.p0, 0);
    ASSERT_LT(double(v.M2Sdmin), v.Nsd * z);
    const double plateSide = s.UFs.GoverningBucklingUF;
    EXPECT_EQ(s.Results.InteractionRowUF2s.Reference, "  < 1.00 (Eq 7.59)");

    const float stiffenerSide = CheckInteractionEq761(s);
    EXPECT_EQ(s.Results.InteractionRowUF2s.Reference, "  < 1.00 (Eq 7.63)");
    EXPECT_EQ(s.Results.InteractionRowUF2p.Reference, "  < 1.00 (Eq 7.64)");
    const double amp = 1 - v.Nsd / double(v.Ne);
    const double bending = v.Nsd * z - double(v.M2Sdmin);
    ASSERT_GT(bending, 0);
    const double uf2s = v.Nsd / v.NksRd2 - 2 * v.Nsd / v.NRd2 + bending / (v.Mst2Rd * amp) + double(v.u);
    const double uf2p = v.Nsd / v.NkpRd2 + bending / (v.Mp2Rd * amp) + double(v.u);
    EXPECT_NEAR(s.UFs.UF2s, uf2s, 1e-9);
    EXPECT_NEAR(s.UFs.UF2p, uf2p, 1e-9);
    EXPECT_NEAR(stiffenerSide, std::max(uf2s, uf2p), 1e-6);
    EXPECT_GT(plateSide, stiffenerSide);  // why Eq 7.59 stood
    EXPECT_EQ(s.UFs.UF1s, common::kNotComputed);
}

// The outline of the section with its plate: corners of the plate and the
// rectangles of each built-up kind (H 200, B 90, tw 9, tf 12, t 20). A T
// web runs from the plate (t) to the flange's underside H + t - tf; the RHS
// inner box is inset by tw on every side; the I web stands between its
// flanges.
TEST(EdgeBranches, SectionOutlineOfEachBuiltUpKind) {
    struct Rect {
        double x1, y1, x2, y2;
    };
    struct Case {
        std::int16_t kind;
        int rects;
        std::vector<Rect> expected;
    };
    // x measured from the web's or box's centre line se/2.
    const std::vector<Case> cases = {
        {kBuiltUpT, 3, {{-4.5, 20, 4.5, 208}, {-45, 208, 45, 220}}},
        {kBuiltUpFlatBar, 2, {{-4.5, 20, 4.5, 220}}},
        {kRHS, 3, {{-45, 20, 45, 220}, {-36, 29, 36, 211}}},
        {kBuiltUpI, 4, {{-45, 20, 45, 32}, {-4.5, 32, 4.5, 208}, {-45, 208, 45, 220}}},
        {kBuiltUpL, 3, {{-4.5, 20, 4.5, 208}, {-4.5, 208, 85.5, 220}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        StiffenerState s = StartedState();
        s.Input.ProfileType = c.kind;
        s = Recalculated(s);
        ASSERT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
        const SectionOutline& o = s.Outline;
        const double se = s.Section.se, mid = se / 2;
        ASSERT_EQ(o.RectangleCount, c.rects);
        EXPECT_EQ(o.PolygonCount, 0);
        // Rectangle 1: the effective plate, (0, 0) to (se, t).
        EXPECT_NEAR(o.OutlinePoints[1].x, 0, 1e-4);
        EXPECT_NEAR(o.OutlinePoints[1].y, 0, 1e-4);
        EXPECT_NEAR(o.OutlinePoints[2].x, se, 1e-3);
        EXPECT_NEAR(o.OutlinePoints[2].y, 20, 1e-4);
        for (std::size_t r = 0; r < c.expected.size(); ++r) {
            const OutlinePoint& a = o.OutlinePoints[3 + 2 * r];
            const OutlinePoint& b = o.OutlinePoints[4 + 2 * r];
            const Rect& e = c.expected[r];
            EXPECT_NEAR(a.x, mid + e.x1, 1e-3) << r;
            EXPECT_NEAR(a.y, e.y1, 1e-4) << r;
            EXPECT_NEAR(b.x, mid + e.x2, 1e-3) << r;
            EXPECT_NEAR(b.y, e.y2, 1e-4) << r;
        }
        EXPECT_NEAR(o.OutlineHeight, 220, 1e-9);
    }
}

// A capacity curve whose step bounds are exactly the steps at which its
// limits are reached is complete and the same as with room to spare; one
// step less leaves it unfinished.
TEST(EdgeBranches, CurveBoundEqualToTheLimitStep) {
    StiffenerState s = Recalculated(StartedState());
    ComputeStiffenerCapacityCurve(s);
    const CapacityCurve wide = s.Capacity.Stiffener;
    ASSERT_TRUE(wide.Complete);
    const int sigxSteps = static_cast<int>(std::lround(-wide.SigxLimit / 10));
    const int sigySteps = static_cast<int>(std::lround(-wide.SigyLimit / 5));
    ASSERT_GT(sigxSteps, 1);
    ASSERT_GT(sigySteps, 1);

    ComputeStiffenerCapacityCurve(s, CurveBounds{sigxSteps, sigySteps});
    const CapacityCurve& exact = s.Capacity.Stiffener;
    EXPECT_TRUE(exact.Complete) << exact.Message;
    EXPECT_EQ(exact.SigxLimit, wide.SigxLimit);
    EXPECT_EQ(exact.SigyLimit, wide.SigyLimit);
    EXPECT_EQ(exact.Points, wide.Points);

    ComputeStiffenerCapacityCurve(s, CurveBounds{sigxSteps - 1, sigySteps});
    EXPECT_FALSE(s.Capacity.Stiffener.Complete);
    ComputeStiffenerCapacityCurve(s, CurveBounds{sigxSteps, sigySteps - 1});
    EXPECT_FALSE(s.Capacity.Stiffener.Complete);
}

}  // namespace
}  // namespace kolbars
