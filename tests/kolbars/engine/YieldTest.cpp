#include <gtest/gtest.h>

#include <algorithm>

#include "tests/kolbars/engine/EngineFixture.h"

namespace kolbars {
namespace {

using common::kNotComputed;
using fixture::Recalculated;
using fixture::StartedState;

// psd = 0: both required moduli fall to the 15000 mm3 floor; the support point
// governs the tie. Full-flange section (b = 650): zf = 2772*142.961/15772 = 25.126,
// Iyeff = 58.7186e6, Wp = Iyeff/zf = 2.33696e6, Ws = Iyeff/(210 - 25.126) = 317614:
// UFzp = 15000/2.33696e6 = 0.0064186, UFzs = 15000/317614 = 0.047227.
TEST(YieldTest, NoPressureGivesTheFloorModulus) {
    StiffenerState s = StartedState();
    s.Input.psd = 0.0;
    s = Recalculated(s);
    EXPECT_NEAR(s.UFs.UFzp, 0.0064186, 1e-7);
    EXPECT_NEAR(s.UFs.UFzs, 0.047227, 1e-6);
    EXPECT_EQ(s.Results.SectionModulusRowP.Values, "1.500E+4/2.337E+6 = ");
    EXPECT_EQ(s.Results.SectionModulusRowS.Label, "Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ");
    EXPECT_EQ(s.Results.SectionModulusRowP.Label.substr(0, 8), "Point 1p");
    // No bending: |Sigxsd| = 100 on the stiffener side, UFys = 100/355*1.15.
    EXPECT_NEAR(s.UFs.UFys, 100.0 / 355 * 1.15, 1e-7);
    EXPECT_DOUBLE_EQ(s.UFs.StiffenerCurveUF, std::max({s.UFs.UFzp, s.UFs.UFzs, s.UFs.UFys, s.UFs.UFyp}));
}

// SigyA = SigyC: points 1 and 3 tie, no row names point 3; sniped: point 2 only.
TEST(YieldTest, GoverningPoints) {
    StiffenerState s = Recalculated(StartedState());
    for (const ResultRow* r : {&s.Results.StiffenerYieldRowS, &s.Results.StiffenerYieldRowP,
                               &s.Results.SectionModulusRowP, &s.Results.SectionModulusRowS})
        EXPECT_EQ(r->Label.find("Point 3"), std::string::npos) << r->Label;
    s.Input.SnipedStiffener = 1;
    s = Recalculated(s);
    for (const ResultRow* r : {&s.Results.StiffenerYieldRowS, &s.Results.StiffenerYieldRowP,
                               &s.Results.SectionModulusRowP, &s.Results.SectionModulusRowS})
        EXPECT_EQ(r->Label.substr(0, 7), "Point 2") << r->Label;
}

TEST(YieldTest, WsdLimits) {
    StiffenerState s = StartedState();
    s.Input.SafetyFormat = 1;
    s.Input.gm = 1.0f;
    s.Input.UF = 0.8f;
    s = Recalculated(s);
    EXPECT_EQ(s.Results.StiffenerYieldRowS.Reference, " < 0.80");
    EXPECT_EQ(s.Results.StiffenerYieldRowP.Reference, " < 0.80");
    EXPECT_EQ(s.Results.StiffenerYieldRowS.Label.substr(7), "s: UF = Sigx/fy  = ");
    EXPECT_EQ(s.Results.SectionModulusRowP.Reference, " < 1.00");
    EXPECT_EQ(s.Results.SectionModulusRowS.Reference, " < 1.00");
}

// SigxA = SigxB = -320 is above fys/gm = 308.7: with a lateral pressure no
// section modulus suffices. The Zs/Ws row must not show the 15000 mm3 floor as
// a low, green usage factor: it is red, "n/a", and the value is not computed.
TEST(YieldTest, StressAboveDesignYieldIsNotGreen) {
    StiffenerState s = StartedState();
    s.Input.SigxA = -320;
    s.Input.SigxB = -320;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.UFs.UFzs, kNotComputed);
    EXPECT_EQ(s.Results.SectionModulusRowS.Ratio, "n/a");
    EXPECT_EQ(s.Results.SectionModulusRowS.Colour, common::kColourRed);
    EXPECT_DOUBLE_EQ(s.UFs.StiffenerCurveUF, kNotComputed);
    EXPECT_EQ(s.Status.Reason(),
              "Error:  Stress above the design yield stress, no section modulus is sufficient (Zs). ");
    EXPECT_GT(s.UFs.UFys, 1.0);
    EXPECT_EQ(s.Results.StiffenerYieldRowS.Colour, common::kColourRed);
}

// Stiffness of the sniped stiffener as a web stiffener. Full flange s = 650:
// zp = 25.126; Ie = 629.72*20^3/12 + 11588672 + 2772*(142.961 - 25.126)^2
// + 650*20*25.126^2 = 58.7051e6.
// Eq 9.3: IsR = 0.3*3000*650^2*9*(2.5*3000/650 - 2*650/3000)*355/210000 = 64.2457e6,
// UF = 1.0944 (red); Eq 9.4: IsR = 0.25*3000^2*(2772 + 650*9)*355/210000 = 32.7944e6, UF = 0.5586.
TEST(Stiffness, WebStiffenerRequirementKeepsTheSectionApart) {
    StiffenerState s = StartedState();
    s.Input.SnipedStiffener = 1;
    s = Recalculated(s);
    const double zp = s.Section.zp, Ie = s.Section.Ie;
    s.Input.StiffnessControl = 1;
    s = Recalculated(s);
    EXPECT_NEAR(s.Stiffness.zp, 25.126, 1e-3);
    EXPECT_NEAR(s.Stiffness.Ie / 1e6, 58.7051, 1e-4);
    EXPECT_NEAR(s.Stiffness.IsR / 1e6, 64.2457, 1e-4);
    EXPECT_NEAR(s.UFs.UFstiffness, 1.0944, 1e-4);
    EXPECT_EQ(s.Results.StiffnessRow.Label, "IsR/Is = ");
    EXPECT_EQ(s.Results.StiffnessRow.Values, "6.425E+7/5.871E+7 = ");
    EXPECT_EQ(s.Results.StiffnessRow.Reference, " > 1.00  (Eq 9.3)");  // 1.09 fails
    EXPECT_EQ(s.Results.StiffnessRow.Colour, common::kColourRed);
    // The effective section that the other views read is not overwritten.
    EXPECT_DOUBLE_EQ(s.Section.zp, zp);
    EXPECT_DOUBLE_EQ(s.Section.Ie, Ie);

    s.Input.WebStiffenerTransverse = 0;
    s = Recalculated(s);
    EXPECT_NEAR(s.UFs.UFstiffness, 0.5586, 1e-4);
    EXPECT_EQ(s.Results.StiffnessRow.Reference, " < 1.00  (Eq 9.4)");

    // Back to continuous: the row stays in store but the check does not run.
    const std::string row = s.Results.StiffnessRow.Values;
    s.Input.SnipedStiffener = 0;
    s.Input.t = 22.0;
    s = Recalculated(s);
    EXPECT_EQ(s.Results.StiffnessRow.Values, row);
}

}  // namespace
}  // namespace kolbars
