// The worked example of the theory manual is the new-project case run through
// the check: every number the manual marks is the program's own, formatted as
// the manual shows it. The key values were worked by hand in
// DefaultsTest.ShippedTableGivesTheNewCase.
#include <cmath>

#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "common/core/NumberFormat.h"
#include "common/core/Notifier.h"
#include "kolbar2/engine/StripCheck.h"
#include "tests/kolbar2/engine/Plate2Fixture.h"
#include "tests/common/ManualPages.h"

namespace kolbar2 {
namespace {

// Formats v by the pattern with '.' passed as the decimal mark, the way the numbers below are
// written in the manual; the pattern fixes how many decimals are shown.
std::string F(double v, const char* pattern) { return common::FormatNumber(v, pattern, '.'); }

// Opens the shipped new case, makes sure it was evaluated, and compares each number marked in the
// theory manual with the text the program gives for it.
TEST(TheoryManualTest, WorkedExampleIsTheNewCase) {
    common::RecordingNotifier notes;
    const Plate2State state = test::ShippedNewCase(notes);
    // The test stops here if the case was not evaluated, because the values below would not be
    // results of the check.
    ASSERT_TRUE(state.Status.Evaluated());
    const Plate2Input& in = state.Input;
    const PlateCheckValues& c = state.Values;
    const double sigxA = in.SigxA.Value(), sigxB = in.SigxB;
    // psi is the signed smaller edge stress over the larger, and is 1 when the divisor is zero.
    // For example, SigxA = -30 and SigxB = -60 gives -30 >= -60, so psi = -30 / -60 = 0.5.
    const double psi = sigxA >= sigxB ? (sigxB == 0 ? 1 : sigxA / sigxB) : (sigxA == 0 ? 1 : sigxB / sigxA);
    // The manual's k and sqrt(k) come from BucklingFactor, using the buckling case the check chose
    // and the psi above.
    const double k = BucklingFactor(c.BucklingCase, psi);
    const common::ResultRow& row = c.BucklingRow;
    // Each key names a marked place in theory.html. lambdap is turned into a double before
    // squaring, and the result row's four parts are joined into one string.
    manualtest::ExpectManualMatches(MERVANE_DATA_DIR "/manuals/kolbar2/theory.html",
                                    {
                                        {"grade", state.Materials.grades.at(in.MaterialIndex).name},
                                        {"fyk", F(in.fyk, "0")},
                                        {"gm", F(in.gm, "0.00")},
                                        {"uf", F(in.UF, "0.00")},
                                        {"s", F(in.s, "0")},
                                        {"t", F(in.t, "0")},
                                        {"sigxa", in.SigxA.Format("0.0", '.')},
                                        {"sigxb", F(in.SigxB, "0.0")},
                                        {"case", std::to_string(c.BucklingCase)},
                                        {"psi", F(psi, "0.00")},
                                        {"k", F(k, "0.000")},
                                        {"sqrtk", F(std::sqrt(k), "0.0000")},
                                        {"eps", F(c.eps, "0.0000")},
                                        {"st", F(in.s / in.t, "0.0")},
                                        {"lambdap", F(c.lambdap, "0.0000")},
                                        {"lambdap2", F(static_cast<double>(c.lambdap) * c.lambdap, "0.0000")},
                                        {"rho", F(c.rho, "0.0000")},
                                        {"sigxrd", F(c.SigxRd, "0.00")},
                                        {"sigx1", F(c.Sigx1, "0.0")},
                                        {"ufbuck", F(c.UFbuck, "0.0000")},
                                        {"beff", F(c.beff, "0.0")},
                                        {"row", row.Label + row.Values + row.Ratio + row.Reference},
                                    });
}

}  // namespace
}  // namespace kolbar2
