// The worked example of the theory manual is the new-project case run through
// the check with the shipped material table: every number the manual marks is
// the program's own, formatted as the manual shows it.
#include <cmath>

#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "common/core/NumberFormat.h"
#include "tests/kolbar1/engine/Plate1Fixture.h"
#include "tests/common/ManualPages.h"

namespace kolbar1 {
namespace {

// Formats a value by a pattern with '.' passed as the separator, so every number compared with the
// manual is text written with a decimal point.
std::string F(double v, const char* pattern) { return common::FormatNumber(v, pattern, '.'); }
// Joins the label, values, ratio and reference texts of a result row with nothing between them, so
// a whole printed line compares as one string.
std::string Line(const common::ResultRow& r) { return r.Label + r.Values + r.Ratio + r.Reference; }

// The new-project case with some inputs changed, checked as the window does.
template <class Change>
Plate1State NewCaseWith(Change change) {
    // The material table is read before the defaults are set and the change is applied after them,
    // so the check at the end runs on the changed case. EXPECT is used because gtest's ASSERT
    // cannot return from a function that returns a value.
    Plate1State st;
    EXPECT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
    SetDefaultInput(st);
    change(st.Input);
    test::Check(st);
    return st;
}

// The usage factor is formatted to two places. When it is empty, the missing value is recorded as
// a failure and the text "none" is returned, so the empty optional is never dereferenced.
std::string Uf(const Plate1State& st) {
    EXPECT_TRUE(st.Values.UFbuck.has_value());
    return st.Values.UFbuck ? F(*st.Values.UFbuck, "0.00") : std::string("none");
}

// The values the manual's notes quote, each from a run of the case the note
// names; the claims the notes make about those runs are checked here too.
std::vector<manualtest::Computed> NoteValues() {
    std::vector<manualtest::Computed> values;
    {
        // The exemption printed above a failing buckling line.
        const Plate1State st = NewCaseWith([](Plate1Input& in) {
            // s/t = 36 lies just under the limit 42·eps = 36.28 worked out below, so the plate is
            // exempt from buckling. The box is ticked anyway, which puts the failing buckling line
            // beneath the exemption text.
            in.s = 720;
            in.t = 20;
            in.SigxA = -265;
            in.SigxB = -265;
            in.BucklingCheck = 1;
        });
        EXPECT_EQ(st.Input.fyk, 315);
        EXPECT_TRUE(st.Results.CheckBoxShown);
        EXPECT_TRUE(st.Results.BucklingRowShown);
        EXPECT_GT(*st.Values.UFbuck, 1.0);
        std::string line;
        // The exemption line comes in several text parts, and they are joined here to compare as
        // one.
        for (const PanelText& part : st.Results.NotNecessaryLine) line += part.Text;
        values.push_back({"exempt-line", line});
        values.push_back({"exempt-row", Line(st.Results.Buckling)});
        // eps = sqrt(235/315) ≈ 0.8637, so the breadth passed on the next line is 42 × 0.8637 × 20
        // ≈ 725.5. That breadth sits just above the 720 entered.
        const double eps = std::sqrt(235.0 / 315.0);
        values.push_back(
            {"exempt-cx", F(buckling::CxUniform(static_cast<float>(42 * eps * 20), 20, 315, 210000), "0.000")});
    }
    {
        // C_tau of B5 on both sides of its branch change at 1.2.
        values.push_back({"ctau-below", F(buckling::CtauInteraction(1.2f, -1), "0.0000")});
        // nextafter gives the smallest float above 1.2, so the two values sit on either side of
        // the branch with no gap between them.
        values.push_back({"ctau-above", F(buckling::CtauInteraction(std::nextafter(1.2f, 2.0f), -1), "0.0000")});
        // A case loaded only by shear and a small transverse stress. The breadth is the one thing
        // that changes.
        const auto shear = [](float s) {
            return NewCaseWith([s](Plate1Input& in) {
                in.L = 4000;
                in.s = s;
                in.t = 10;
                in.SigxA = 0;
                in.SigxB = 0;
                in.SigyA = -5;
                in.SigyC = -5;
                in.Tau = 60;
            });
        };
        // The two breadths differ by one. Both runs must stay in buckling case 4 for their values
        // to pair up.
        const Plate1State narrow = shear(918), wide = shear(919);
        EXPECT_EQ(narrow.Values.BucklingCase, 4);
        EXPECT_EQ(wide.Values.BucklingCase, 4);
        EXPECT_LT(*wide.Values.UFbuck, *narrow.Values.UFbuck);  // the wider plate shows less
        // k gives the narrow run the suffix "1" and the wide run "2".
        int k = 1;
        for (const Plate1State* st : {&narrow, &wide}) {
            const std::string n = std::to_string(k++);
            const Plate1Input& in = st->Input;
            // LambdaW is worked out from the inputs after the check, and those are the inputs the
            // check used.
            values.push_back({"ctau-lw" + n, F(buckling::LambdaW(in.s, in.t, in.L, in.fyk, in.E), "0.0000")});
            values.push_back({"ctau-c" + n, F(st->Values.Ctau, "0.0000")});
            values.push_back({"ctau-uf" + n, F(*st->Values.UFbuck, "0.0000")});
        }
    }
    {
        // A breadth above the length is checked as s = L; the field entered
        // turned shows the higher usage factor.
        const Plate1State typed = NewCaseWith([](Plate1Input& in) {
            // The breadth 2500 exceeds L = 2000, so the check runs with s = L and marks the
            // correction, as the next two lines confirm.
            in.L = 2000;
            in.s = 2500;
            in.t = 13;
            in.SigxA = -105;
            in.SigxB = -105;
        });
        EXPECT_TRUE(typed.BreadthCorrected);
        EXPECT_EQ(typed.Input.s, 2000);
        // The same plate with L and s swapped and the stress moved from the x to the y fields, so
        // it is the field entered turned.
        const Plate1State turned = NewCaseWith([](Plate1Input& in) {
            in.L = 2500;
            in.s = 2000;
            in.t = 13;
            in.SigxA = 0;
            in.SigxB = 0;
            in.SigyA = -105;
            in.SigyC = -105;
        });
        // Only the formatted usage factors are recorded. Which of the two is higher is left to the
        // manual's text to show.
        values.push_back({"turned-typed", Uf(typed)});
        values.push_back({"turned-swapped", Uf(turned)});
    }
    return values;
}

TEST(TheoryManualTest, WorkedExampleIsTheNewCase) {
    Plate1State st;
    // The test body returns void, so ASSERT can stop it here before the status or the optionals
    // are used.
    ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
    SetDefaultInput(st);
    test::Check(st);
    const Plate1Input& in = st.Input;
    const PlateCheckValues& c = st.Values;
    // Both checks must be evaluated before UFbuck and UFyield are dereferenced below.
    ASSERT_TRUE(st.Status.Evaluated() && st.BucklingStatus.Evaluated());
    // By hand: lambda_p = 0.525 x 100 x sqrt(315 / 210000) = 2.033316,
    // Cx = (2.033316 - 0.22) / 2.033316^2 = 0.438595, SigxRd = 315 x 0.438595 / 1.15
    // = 120.137, UFbuck = 30 / 120.137 = 0.24971; UFyield = 30 / 315 x 1.15 = 0.10952.
    EXPECT_NEAR(c.Cx, 0.438595, 2e-6);
    // The tolerances match the five decimal places of the hand figures.
    EXPECT_NEAR(*c.UFbuck, 0.24971, 1e-5);
    EXPECT_NEAR(*c.UFyield, 0.10952, 1e-5);

    // lambda_p is computed in float from the checked inputs with the manual's factor 0.525. Its
    // square below is taken in double from that same float value.
    const float lambdaP = static_cast<float>(0.525 * (in.s / in.t) * std::sqrt(double(in.fyk) / in.E));
    // The notes' runs come first, and the new case's own figures are added after them, each under
    // the key the manual marks.
    std::vector<manualtest::Computed> computed = NoteValues();
    computed.insert(computed.end(), {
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
    // Each computed text must match the number the theory manual page marks with the same key.
    manualtest::ExpectManualMatches(MERVANE_DATA_DIR "/manuals/kolbar1/theory.html", computed);
}

}  // namespace
}  // namespace kolbar1
