#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "common/core/NumberFormat.h"

#include "tests/kolbars/engine/EngineFixture.h"
#include "kolbars/engine/RowText.h"

namespace kolbars {
namespace {

using common::kNotComputed;
using fixture::Recalculated;
using fixture::StartedState;

// psd = 0 and no transverse stress: neither set runs first, the stiffener-side
// set (Eq 7.54-7.57) runs once at the end.
TEST(CapacityTest, NoLateralLoadRunsTheStiffenerSideSet) {
    StiffenerState s = StartedState();
    s.Input.psd = 0.0;
    s.Input.SigyA = 0;
    s.Input.SigyC = 0;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.Values.p0, 0);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Label, "UF1s=Nsd/Nks1Rd-2*NSd/N1Rd+(M1Sd+NSd*z)/(Mst1Rd*(1-Nsd/Ne))+u = ");
    EXPECT_EQ(s.Results.InteractionRowUF1s.Reference, "  < 1.00 (Eq 7.54)");
    EXPECT_EQ(s.Results.InteractionRowUF2p.Reference, "  < 1.00 (Eq 7.57)");
    // With no lateral load the recommended length is the span.
    EXPECT_DOUBLE_EQ(double(s.Input.lkc), 3000);
}

// Sniped: the support rows stay empty and -2, the governing value is the
// larger of UF2s and UF2p; the deflection is five times the continuous one.
TEST(CapacityTest, SnipedStiffener) {
    StiffenerState s = Recalculated(StartedState());
    const std::string continuousRatio = s.Results.DeformationRow.Ratio;
    s.Input.SnipedStiffener = 1;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.UFs.UF1s, kNotComputed);
    EXPECT_DOUBLE_EQ(s.UFs.UF1p, kNotComputed);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Label, "");
    EXPECT_EQ(s.Results.InteractionRowUF1p.Label, "");
    EXPECT_DOUBLE_EQ(s.UFs.InteractionUF, std::max(s.UFs.UF2s, s.UFs.UF2p));
    EXPECT_EQ(s.Results.InteractionRowUF2s.Reference, "  < 1.00 (Eq 7.59)");
    // 5 * 0.3336 mm (hand-worked in the default case) = 1.668 mm.
    EXPECT_EQ(continuousRatio, "0.3 mm ");
    EXPECT_EQ(s.Results.DeformationRow.Ratio, "1.7 mm ");
    EXPECT_EQ(s.Results.DeformationRow.Label, "Deformation y = 5*psd*(s1+s2)/2*l^4/(384*E*Iyeff) = ");
    EXPECT_EQ(s.Results.DeformationRow.Values, "5*0.03*(600+700)/2*3000^4/(384*E*58.7E+6) = ");
    EXPECT_EQ(s.Results.DeformationRow.Reference, " ==> l/1799");
}

// |psd/pf| >= 1: the recommended length is cut at 0.5 l.
TEST(CapacityTest, RecommendedLengthFloor) {
    StiffenerState s = StartedState();
    s.Input.psd = 1.0;
    s = Recalculated(s);
    EXPECT_FLOAT_EQ(s.Values.RecommendedLkContinuous, 1500);
    EXPECT_DOUBLE_EQ(s.Values.lk, 1500);
}

// Closed profiles do not buckle torsionally: fT = frSupport = frField = fys.
// lT below 0.4 l: both limited strengths equal fT.
TEST(CapacityTest, TorsionalStrengths) {
    StiffenerState s = StartedState();
    s.Input.ProfileType = kRHS;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.Values.fT, 355);
    EXPECT_DOUBLE_EQ(s.Values.frSupport, 355);
    EXPECT_DOUBLE_EQ(s.Values.frField, 355);
    EXPECT_EQ(s.Values.fET, 0.0f);
    s.Input.ProfileType = kRolledL;
    s.Input.lt = 1000;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.Values.frSupport, s.Values.fT);
    EXPECT_DOUBLE_EQ(s.Values.frField, s.Values.fT);
    s.Input.lt = 3000;  // at or above 0.8 l: 0.4 l and 0.8 l are used
    s = Recalculated(s);
    EXPECT_GT(s.Values.frSupport, s.Values.frField);
    EXPECT_GE(s.Values.frField, s.Values.fT);
}

// p0 = 0 when both ends are in tension or when Sigy2/Sigy1 = -1.5.
TEST(CapacityTest, EquivalentPressureOfTheTransverseStress) {
    struct Case {
        double sigyA;
        float sigyC;
        bool zero;
    };
    const Case cases[] = {{20, 40, true}, {-20, 30, true}, {-30, -30, false}};
    for (const Case& c : cases) {
        StiffenerState s = StartedState();
        s.Input.SigyA = c.sigyA;
        s.Input.SigyC = c.sigyC;
        s = Recalculated(s);
        if (c.zero) EXPECT_DOUBLE_EQ(s.Values.p0, 0) << c.sigyA;
        else EXPECT_GT(s.Values.p0, 0) << c.sigyA;
    }
}

// Shear at the tension-field bound: u = (Tau/TauRd)^2 while |Tau| is at most
// Taucrl/gm, u = 0 and Tautf = |Tau| - Taucrg above it.
TEST(CapacityTest, TensionFieldBound) {
    StiffenerState s = Recalculated(StartedState());
    EXPECT_FLOAT_EQ(s.Values.u, static_cast<float>((40 / s.Values.TauRd) * (40 / s.Values.TauRd)));
    s.Input.s1 = 3000;
    s.Input.s2 = 3000;
    s.Input.Lg = 6000;
    s.Input.t = 6.0;
    s.Input.Tau = 60;
    s = Recalculated(s);
    ASSERT_GT(60, s.Values.Taucrl / 1.15f);
    EXPECT_EQ(s.Values.u, 0.0f);
    EXPECT_NEAR(s.Values.Tautf, 60 - s.Values.Taucrg, 1e-3);
}

// A user's buckling length of 30 m puts the Euler force below the axial force
// (Ne = 15718*(2776/30000)^2 = 135 kN < Nsd = 1577 kN): the amplification
// 1 - Nsd/Ne is negative, so no interaction value exists. The rows are red and
// show no number, the usage factors are not computed, and the error text says why.
TEST(CapacityTest, AxialForceAboveEulerForceIsNotGreen) {
    StiffenerState s = StartedState();
    s.Input.OwnValuesContinuous = 1;
    s.Input.lkc = 30000;
    common::RecordingNotifier notes;
    Recalculate(s, notes);
    EXPECT_LT(s.Values.Ne, s.Values.Nsd);
    EXPECT_EQ(s.Status.Reason(),
              "Error:  Nsd >= Ne, the stiffener buckles as a column (Eq 7.72). Decrease Sigx-stress. ");
    for (const ResultRow* r : {&s.Results.InteractionRowUF1s, &s.Results.InteractionRowUF1p,
                               &s.Results.InteractionRowUF2s, &s.Results.InteractionRowUF2p}) {
        EXPECT_EQ(r->Ratio, "n/a");
        EXPECT_EQ(r->Colour, common::kColourRed);
    }
    EXPECT_DOUBLE_EQ(s.UFs.UF2p, kNotComputed);
    EXPECT_DOUBLE_EQ(s.UFs.GoverningBucklingUF, kNotComputed);
    ASSERT_EQ(notes.texts.size(), 1u);  // the buckling view shows the error
    EXPECT_EQ(notes.texts[0], s.Status.Reason());
}

// The values text of an interaction row lists every term; z* = 0 prints 0.000.
TEST(Interaction, ValuesTextAndVerdict) {
    StiffenerState s = Recalculated(StartedState());
    const ResultRow& r = s.Results.InteractionRowUF1s;
    EXPECT_EQ(r.Label, "UF1s=Nsd/Nks1Rd+(M1Sd-NSd*z)/(Ms1Rd*(1-Nsd/Ne))+u = ");
    EXPECT_EQ(r.Values.substr(0, 7), "1577.2/");
    EXPECT_NE(r.Values.find("-1577.2*0.000)/("), std::string::npos);
    EXPECT_NE(r.Values.find("*(1-1577.2/15718.4))+0.050 = "), std::string::npos);
    // Only a usage factor strictly above UF is red: one float step either side.
    float above = static_cast<float>(s.UFs.UF1s);
    if (above < s.UFs.UF1s) above = std::nextafter(above, 2.0f);
    s.Input.UF = above;
    CheckInteractionEq750(s);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Colour, common::kColourGreen);
    s.Input.UF = std::nextafter(static_cast<float>(s.UFs.UF1s), 0.0f);
    if (s.Input.UF >= s.UFs.UF1s) s.Input.UF = std::nextafter(s.Input.UF, 0.0f);
    CheckInteractionEq750(s);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Colour, common::kColourRed);
}

// Sniped: Nsd = N0/1000 = 1300 kN (no term of the stiffener's own area).
// Eq 7.61/7.62 when M2Sdmin equals Nsd*z* (z* = 0, M2Sdmin = 0), Eq 7.63/7.64 below it.
TEST(Interaction, SnipedStiffenerSideChoice) {
    StiffenerState s = StartedState();
    s.Input.SnipedStiffener = 1;
    s = Recalculated(s);
    s.Values.M2Sdmin = 0;
    s.Section.ZStar = 0;
    CheckInteractionEq761(s);
    EXPECT_EQ(s.Results.InteractionRowUF2s.Reference, "  < 1.00 (Eq 7.61)");
    EXPECT_EQ(s.Results.InteractionRowUF2p.Reference, "  < 1.00 (Eq 7.62)");
    s.Section.ZStar = 0.05f;
    CheckInteractionEq761(s);
    EXPECT_EQ(s.Results.InteractionRowUF2s.Reference, "  < 1.00 (Eq 7.63)");
    EXPECT_NE(s.Results.InteractionRowUF2s.Values.find("1300.0*0.050-0.0)/("), std::string::npos);
}

// The z* scan: the optimum is the smallest governing value over the range
// -zhi .. zlo-1, the interaction rows are written at it, and it is at most the
// value at z* = 0.
TEST(ZStarTest, OptimumOfTheScan) {
    StiffenerState s = Recalculated(StartedState());
    const double atZero = s.UFs.InteractionUF;
    s.Input.OptimiseZStar = 1;
    s = Recalculated(s);
    const UsageFactorCurves& c = s.Curves;
    float best = 2;
    int bestIndex = 0;
    for (int i = -s.Section.zhi; i <= s.Section.zlo - 1; ++i) {
        const std::size_t k = UsageFactorCurves::Slot(i);
        const float g = std::max({c.UF1sCurve[k], c.UF1pCurve[k], c.UF2sCurve[k], c.UF2pCurve[k]});
        if (g < best) {
            best = g;
            bestIndex = i;
        }
    }
    EXPECT_FLOAT_EQ(static_cast<float>(s.UFs.InteractionUF), best);
    EXPECT_FLOAT_EQ(s.Section.ZStar, static_cast<float>(bestIndex * 0.001 + 0.001));
    EXPECT_LE(s.UFs.InteractionUF, atZero);
    EXPECT_DOUBLE_EQ(s.UFs.GoverningBucklingUF, s.UFs.InteractionUF);
    EXPECT_NEAR(std::max({s.UFs.UF1s, s.UFs.UF1p, s.UFs.UF2s, s.UFs.UF2p}), best, 1e-5);
    EXPECT_NE(s.Results.InteractionRowUF1s.Values.find("*" + common::FormatNumber(s.Section.ZStar, "0.000")),
              std::string::npos);

    // A sniped stiffener is never scanned.
    s.Input.SnipedStiffener = 1;
    s = Recalculated(s);
    EXPECT_FLOAT_EQ(s.Section.ZStar, static_cast<float>(s.Section.zp / 1000));
}

// An empty range: no step, the scan returns 2 and z* stays.
TEST(ZStarTest, EmptyRange) {
    StiffenerState s = Recalculated(StartedState());
    s.Section.zlo = 0;
    s.Section.zhi = 0;
    s.Section.ZStar = 0;
    EXPECT_DOUBLE_EQ(ComputeUsageCurvesEq754(s), 2);
    EXPECT_EQ(s.Section.ZStar, 0.0f);
}

// Without the z* optimisation the same rule holds (z* = 0). With psd = 0, a
// transverse compression SigyA = SigyC = -30 gives p0 > 0, so both sets are
// worked (psd + p0 > 0 > psd - p0); the user's km1 = km2 = 12 and s1 = s2
// give support and field moments of one size and one section, so the two
// sets are the same four usage factors in another order. With the T
// 146x96x13x18 on t = 19 under SigxA = SigxB = -60: As = 96 x 18 + (146 -
// 18) x 13 = 3392 mm2, Nsd = 60 (3392 + 19 x 686) / 1000 = 985.56 kN, and the
// Eq 7.50 set comes out one float step above: a tie, the Eq 7.54 set.
TEST(CapacityTest, SetsOneFloatStepApartAreATieWithoutOptimisation) {
    StiffenerState s = fixture::StartedState();
    StiffenerInput& in = s.Input;
    in.psd = 0.0;
    in.SigyA = -30;
    in.SigyC = -30;
    in.OptimiseZStar = 0;
    in.OwnValuesContinuous = 1;
    in.Km1Continuous = 12;
    in.Km2Continuous = 12;
    in.SigxA = -60;
    in.SigxB = -60;
    in.Tau = 32;
    in.t = 19;
    in.l = 1999;
    in.s1 = 686;
    in.s2 = 686;
    in.ProfileType = kBuiltUpT;
    in.BuiltUpT.H = 146;
    in.BuiltUpT.B = 96;
    in.BuiltUpT.tw = 13;
    in.BuiltUpT.tf = 18;
    s = fixture::Recalculated(s);
    ASSERT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    EXPECT_NEAR(s.Values.Nsd, 985.56, 1e-9);
    ASSERT_GT(s.Values.psdPlusP0, 0);
    ASSERT_LT(s.Values.psdMinusP0, 0);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Reference, "  < 1.00 (Eq 7.54)");
    const UsageFactors chosen = s.UFs;
    StiffenerState t = s;
    const float a = CheckInteractionEq750(t);
    EXPECT_EQ(a, std::nextafter(static_cast<float>(chosen.InteractionUF), 1.0f));
    EXPECT_NEAR(t.UFs.UF1s, chosen.UF2s, 1e-6);
    EXPECT_NEAR(t.UFs.UF1p, chosen.UF2p, 1e-6);
    EXPECT_NEAR(t.UFs.UF2s, chosen.UF1s, 1e-6);
    EXPECT_NEAR(t.UFs.UF2p, chosen.UF1p, 1e-6);
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

TEST(Interaction, EqualityIsGreen) {
    common::ResultRow row;
    common::SetVerdict(row, 1.0, 1.0);
    EXPECT_EQ(row.Colour, common::kColourGreen);
    common::SetVerdict(row, std::nextafter(1.0, 2.0), 1.0);
    EXPECT_EQ(row.Colour, common::kColourRed);
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// Both plate fields at their strength: n = 1, so C = 0 and Beta = (0 + 0.2)/(0 + 0.2) = 1.
TEST(CapacityTest, PlateFieldsAtTheirStrength) {
    StiffenerState s = fixture::Recalculated(fixture::StartedState());
    s.Values.nPL1 = 1.5;
    s.Values.nPL2 = 1.0;
    CheckStiffenerCapacity(s);
    EXPECT_DOUBLE_EQ(s.Values.n, 1.0);
    EXPECT_DOUBLE_EQ(s.Values.C, 0);
    EXPECT_DOUBLE_EQ(s.Values.Beta, 1.0);
}

// No longitudinal stress and a small shear: Nsd = 0, so z* has no influence;
// the rows still show every term with 0.0 for Nsd.
TEST(Interaction, NoAxialForce) {
    StiffenerState s = fixture::StartedState();
    s.Input.SigxA = 0;
    s.Input.SigxB = 0;
    s = fixture::Recalculated(s);
    ASSERT_DOUBLE_EQ(s.Values.Nsd, 0);
    const double uf2p = s.UFs.UF2p;
    EXPECT_EQ(s.Results.InteractionRowUF2p.Values.substr(0, 4), "0.0/");
    s.Input.OptimiseZStar = 1;
    s = fixture::Recalculated(s);
    EXPECT_NEAR(s.UFs.UF2p, uf2p, 1e-12);
}

// With Nsd above Ne the z* scan finds no value: the curves of the range read
// -2 rather than those of an earlier run.
TEST(ZStarTest, NoValueAboveTheEulerForce) {
    StiffenerState s = fixture::StartedState();
    s.Input.OptimiseZStar = 1;
    s = fixture::Recalculated(s);
    s.Input.OwnValuesContinuous = 1;
    s.Input.lkc = 30000;
    s = fixture::Recalculated(s);
    const std::size_t k = UsageFactorCurves::Slot(0);
    EXPECT_EQ(s.Curves.UF2pCurve[k], -2.0f);
    EXPECT_DOUBLE_EQ(s.UFs.GoverningBucklingUF, common::kNotComputed);
    EXPECT_TRUE(s.Status.NotEvaluated());
}

}  // namespace
}  // namespace kolbars

namespace kolbars {
namespace {

// psd = p0 = 0: both sets are scanned (the tests admit equality) and the one
// with the larger optimum is written.
TEST(ZStarTest, BothSetsScannedWithoutLateralLoad) {
    StiffenerState s = fixture::StartedState();
    s.Input.psd = 0.0;
    s.Input.SigyA = 0;
    s.Input.SigyC = 0;
    s.Input.OptimiseZStar = 1;
    s = fixture::Recalculated(s);
    StiffenerState t = s;
    const double a = ComputeUsageCurvesEq750(t);
    const double b = ComputeUsageCurvesEq754(t);
    const std::string expected = a > b ? "  < 1.00 (Eq 7.50)" : "  < 1.00 (Eq 7.54)";
    EXPECT_EQ(s.Results.InteractionRowUF1s.Reference, expected);
    EXPECT_DOUBLE_EQ(s.UFs.InteractionUF, a > b ? a : b);
}

// psd = p0 = 0 on a continuous stiffener with s1 = s2 under an axial stress
// alone: the support and the field are one section with no moment, so each
// line of the Eq 7.54 set is a line of the Eq 7.50 set (UF1s(7.54) =
// UF2s(7.50), UF1p(7.54) = UF2p(7.50) and the other way round) and the two
// optima are equal in exact arithmetic; worked along their two paths they
// come out one float step apart. A tie: the Eq 7.54 set governs. Nsd = 120
// (As + t s) / 1000 with the T 126x96x13x18 on t = 13, s = 686: As = 96 x 18
// + (126 - 18) x 13 = 3132 mm2, Nsd = 120 (3132 + 13 x 686) / 1000 = 1446 kN.
TEST(ZStarTest, SetsOneFloatStepApartAreATie) {
    StiffenerState s = fixture::StartedState();
    StiffenerInput& in = s.Input;
    in.psd = 0.0;
    in.SigyA = 0;
    in.SigyC = 0;
    in.OptimiseZStar = 1;
    in.SigxA = -120;
    in.SigxB = -120;
    in.Tau = 32;
    in.t = 13;
    in.l = 1999;
    in.s1 = 686;
    in.s2 = 686;
    in.ProfileType = kBuiltUpT;
    in.BuiltUpT.H = 126;
    in.BuiltUpT.B = 96;
    in.BuiltUpT.tw = 13;
    in.BuiltUpT.tf = 18;
    s = fixture::Recalculated(s);
    ASSERT_FALSE(s.Status.NotEvaluated()) << s.Status.Reason();
    EXPECT_NEAR(s.Values.Nsd, 1446, 1e-9);
    EXPECT_EQ(s.Results.InteractionRowUF1s.Reference, "  < 1.00 (Eq 7.54)");
    StiffenerState t = s;
    const double a = ComputeUsageCurvesEq750(t);
    const double b = ComputeUsageCurvesEq754(t);
    EXPECT_EQ(a, double(std::nextafter(float(b), 1.0f)));
    EXPECT_EQ(s.UFs.InteractionUF, b);
}

}  // namespace
}  // namespace kolbars
