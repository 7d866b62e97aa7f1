#include <gtest/gtest.h>

#include <algorithm>

#include "EngineFixture.h"

namespace kolbars {
namespace {

using common::kNotComputed;
using fixture::Recalculated;
using fixture::StartedState;

// psd = 0: both required moduli fall to the 15000 mm3 floor; the support point
// governs the tie. Full-flange section (b = 650): zf = 2772*142.961/15772 = 25.126,
// Iyeff = 58.7186e6, Wp = Iyeff/zf = 2.33696e6, Ws = Iyeff/(210 - 25.126) = 317614:
// UFzp = 15000/2.33696e6 = 0.0064186, UFzs = 15000/317614 = 0.047227.
TEST(StiffenerYield, NoPressureGivesTheFloorModulus) {
    StiffenerState s = StartedState();
    s.input.psd = 0.0;
    s = Recalculated(s);
    EXPECT_NEAR(s.uf.UFzp, 0.0064186, 1e-7);
    EXPECT_NEAR(s.uf.UFzs, 0.047227, 1e-6);
    EXPECT_EQ(s.rows.SectionModulusRowP.Values, "1.500E+4/2.337E+6 = ");
    EXPECT_EQ(s.rows.SectionModulusRowS.Label, "Point 1s: Sigxd = 100.0 MPa  UF = Zs/Ws  = ");
    EXPECT_EQ(s.rows.SectionModulusRowP.Label.substr(0, 8), "Point 1p");
    // No bending: |Sigxsd| = 100 on the stiffener side, UFys = 100/355*1.15.
    EXPECT_NEAR(s.uf.UFys, 100.0 / 355 * 1.15, 1e-7);
    EXPECT_DOUBLE_EQ(s.uf.StiffenerCurveUF, std::max({s.uf.UFzp, s.uf.UFzs, s.uf.UFys, s.uf.UFyp}));
}

// SigyA = SigyC: points 1 and 3 tie, no row names point 3; sniped: point 2 only.
TEST(StiffenerYield, GoverningPoints) {
    StiffenerState s = Recalculated(StartedState());
    for (const ResultRow* r : {&s.rows.StiffenerYieldRowS, &s.rows.StiffenerYieldRowP, &s.rows.SectionModulusRowP,
                               &s.rows.SectionModulusRowS})
        EXPECT_EQ(r->Label.find("Point 3"), std::string::npos) << r->Label;
    s.input.SnipedStiffener = 1;
    s = Recalculated(s);
    for (const ResultRow* r : {&s.rows.StiffenerYieldRowS, &s.rows.StiffenerYieldRowP, &s.rows.SectionModulusRowP,
                               &s.rows.SectionModulusRowS})
        EXPECT_EQ(r->Label.substr(0, 7), "Point 2") << r->Label;
}

TEST(StiffenerYield, WsdLimits) {
    StiffenerState s = StartedState();
    s.input.SafetyFormat = 1;
    s.input.gm = 1.0f;
    s.input.UF = 0.8f;
    s = Recalculated(s);
    EXPECT_EQ(s.rows.StiffenerYieldRowS.Reference, " < 0.80");
    EXPECT_EQ(s.rows.StiffenerYieldRowP.Reference, " < 0.80");
    EXPECT_EQ(s.rows.StiffenerYieldRowS.Label.substr(7), "s: UF = Sigx/fy  = ");
    EXPECT_EQ(s.rows.SectionModulusRowP.Reference, " < 1.00");
    EXPECT_EQ(s.rows.SectionModulusRowS.Reference, " < 1.00");
}

// SigxA = SigxB = -320 is above fys/gm = 308.7: with a lateral pressure no
// section modulus suffices. The Zs/Ws row must not show the 15000 mm3 floor as
// a low, green usage factor: it is red, "n/a", and the value is not computed.
TEST(StiffenerYield, StressAboveDesignYieldIsNotGreen) {
    StiffenerState s = StartedState();
    s.input.SigxA = -320;
    s.input.SigxB = -320;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.uf.UFzs, kNotComputed);
    EXPECT_EQ(s.rows.SectionModulusRowS.Ratio, "n/a");
    EXPECT_EQ(s.rows.SectionModulusRowS.Colour, common::kColourRed);
    EXPECT_DOUBLE_EQ(s.uf.StiffenerCurveUF, kNotComputed);
    EXPECT_EQ(s.CalcErrorText, "Error:  Stress above the design yield stress, no section modulus is sufficient (Zs). ");
    EXPECT_GT(s.uf.UFys, 1.0);
    EXPECT_EQ(s.rows.StiffenerYieldRowS.Colour, common::kColourRed);
}

// Stiffness of the sniped stiffener as a web stiffener. Full flange s = 650:
// zp = 25.126; Ie = 629.72*20^3/12 + 11588672 + 2772*(142.961 - 25.126)^2
// + 650*20*25.126^2 = 58.7051e6.
// Eq 9.3: IsR = 0.3*3000*650^2*9*(2.5*3000/650 - 2*650/3000)*355/210000 = 64.2457e6,
// UF = 1.0944 (red); Eq 9.4: IsR = 0.25*3000^2*(2772 + 650*9)*355/210000 = 32.7944e6, UF = 0.5586.
TEST(Stiffness, WebStiffenerRequirementKeepsTheSectionApart) {
    StiffenerState s = StartedState();
    s.input.SnipedStiffener = 1;
    s = Recalculated(s);
    const double zp = s.section.zp, Ie = s.section.Ie;
    s.input.StiffnessControl = 1;
    s = Recalculated(s);
    EXPECT_NEAR(s.stiffness.zp, 25.126, 1e-3);
    EXPECT_NEAR(s.stiffness.Ie / 1e6, 58.7051, 1e-4);
    EXPECT_NEAR(s.stiffness.IsR / 1e6, 64.2457, 1e-4);
    EXPECT_NEAR(s.uf.UFstiffness, 1.0944, 1e-4);
    EXPECT_EQ(s.rows.StiffnessRow.Label, "IsR/Is = ");
    EXPECT_EQ(s.rows.StiffnessRow.Values, "6.425E+7/5.871E+7 = ");
    EXPECT_EQ(s.rows.StiffnessRow.Reference, " > 1.00  (Eq 9.3)");  // 1.09 fails
    EXPECT_EQ(s.rows.StiffnessRow.Colour, common::kColourRed);
    // The effective section that the other views read is not overwritten.
    EXPECT_DOUBLE_EQ(s.section.zp, zp);
    EXPECT_DOUBLE_EQ(s.section.Ie, Ie);

    s.input.WebStiffenerTransverse = 0;
    s = Recalculated(s);
    EXPECT_NEAR(s.uf.UFstiffness, 0.5586, 1e-4);
    EXPECT_EQ(s.rows.StiffnessRow.Reference, " < 1.00  (Eq 9.4)");

    // Back to continuous: the row stays in store but the check does not run.
    const std::string row = s.rows.StiffnessRow.Values;
    s.input.SnipedStiffener = 0;
    s.input.t = 22.0;
    s = Recalculated(s);
    EXPECT_EQ(s.rows.StiffnessRow.Values, row);
}

}  // namespace
}  // namespace kolbars
