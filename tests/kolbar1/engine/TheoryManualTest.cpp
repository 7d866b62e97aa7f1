// The worked example of the theory manual is the new-project case run through
// the check with the shipped material table: every number the manual marks is
// the program's own, formatted as the manual shows it.
#include <cmath>

#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "common/core/NumberFormat.h"
#include "Plate1Fixture.h"
#include "tests/common/ManualPages.h"

namespace kolbar1 {
namespace {

std::string F(double v, const char* pattern) { return common::FormatNumber(v, pattern, '.'); }
std::string Line(const common::ResultRow& r) { return r.Label + r.Values + r.Ratio + r.Reference; }

TEST(Plate1TheoryManual, WorkedExampleIsTheNewCase) {
    Plate1State st;
    ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
    SetDefaultInput(st);
    test::Check(st);
    const Plate1Input& in = st.Input;
    const PlateCheckValues& c = st.Check;
    ASSERT_TRUE(c.Evaluated && c.BucklingEvaluated);
    // By hand: lambda_p = 0.525 x 100 x sqrt(315 / 210000) = 2.033316,
    // Cx = (2.033316 - 0.22) / 2.033316^2 = 0.438595, SigxRd = 315 x 0.438595 / 1.15
    // = 120.137, UFbuck = 30 / 120.137 = 0.24971; UFyield = 30 / 315 x 1.15 = 0.10952.
    EXPECT_NEAR(c.Cx, 0.438595, 2e-6);
    EXPECT_NEAR(*c.UFbuck, 0.24971, 1e-5);
    EXPECT_NEAR(*c.UFyield, 0.10952, 1e-5);

    const float lambdaP = static_cast<float>(0.525 * (in.s / in.t) * std::sqrt(double(in.fyk) / in.E));
    manualtest::ExpectManualMatches(
        MERVANE_DATA_DIR "/manuals/kolbar1/theory.html",
        {
            {"grade", st.Materials.grades.at(in.MaterialIndex).name},
            {"fyk", F(in.fyk, "0")},
            {"e", F(in.E, "0")},
            {"gm", F(in.gm, "0.00")},
            {"uf", F(in.UF, "0.00")},
            {"l", F(in.L, "0")},
            {"s", F(in.s, "0")},
            {"t", F(in.t, "0")},
            {"sigxa", F(in.SigxA, "0.0")},
            {"sigxb", F(in.SigxB, "0.0")},
            {"psi", F(c.psi, "0.00")},
            {"case", std::to_string(c.BucklingCase)},
            {"sigj", F(c.Sigj, "0.0")},
            {"point", c.SigjPoint},
            {"fykgm", F(in.fyk / in.gm, "0.0")},
            {"ufyield", F(*c.UFyield, "0.0000")},
            {"yieldrow", Line(c.YieldRow)},
            {"eps", F(c.eps, "0.0000")},
            {"st", F(in.s / in.t, "0.0")},
            {"stlimit", F(c.StLimit * c.eps, "0.00")},
            {"lambdap", F(lambdaP, "0.0000")},
            {"lambdap2", F(double(lambdaP) * lambdaP, "0.0000")},
            {"cx", F(c.Cx, "0.0000")},
            {"sigxrd", F(c.SigxRd, "0.00")},
            {"ufbuck", F(*c.UFbuck, "0.0000")},
            {"bucklingrow", Line(c.BucklingRow)},
            {"beff", F(c.beff, "0.0")},
            {"be1", F(c.be1, "0.0")},
            {"be2", F(c.be2, "0.0")},
            {"bstartb", F(c.bStartB, "0.0")},
        });
}

}  // namespace
}  // namespace kolbar1
