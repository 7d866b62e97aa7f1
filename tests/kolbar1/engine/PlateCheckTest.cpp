// Input record, material lookup and the check driver: defaults, yield at the
// five points, design transverse stress and lateral-pressure capacity.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "tests/kolbar1/engine/Plate1Fixture.h"
#include "common/core/CheckedMath.h"

namespace kolbar1 {
namespace {

using test::DefaultState;
using test::Check;
using test::Stressed;

TEST(MaterialTest, TwentyOneRowsReadAndTheTwentySecondFails) {
    std::string rows;
    for (int i = 0; i < 20; ++i)
        rows += "\"G" + std::to_string(i) + "\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n";
    rows += "\"User defined\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n";
    common::MaterialTable table;
    ASSERT_TRUE(common::ParseMaterials(rows, "21", table).ok());
    EXPECT_EQ(table.LastGrade(), 20);
    const auto r = common::ParseMaterials(rows + "\"G21\",1,2,3,4,5,6,7,8,9,10,11,12,13\r\n", "22", table);
    EXPECT_EQ(r.status, common::TableRead::Status::TooManyRows);
    EXPECT_EQ(r.row, 21);
}

TEST(MaterialTest, PlateYieldTakesTheBandOfTheThickness) {
    // Grade 0: 235 up to 16, 235 to 40, 225 to 63, 215 to 80, 205 to 100, 195 to 150, 185 above.
    // Grade 3: band values 354.5 (t <= 10) and 355.5 (t <= 20) round half to even.
    struct Case {
        int grade;
        float t;
        int fyk;
    };
    const Case cases[] = {
        {0, 16.0f, 235}, {0, 40.0f, 235}, {0, 40.01f, 225}, {0, 150.0f, 195}, {0, std::nextafter(150.0f, 200.0f), 185},
        {3, 10.0f, 354}, {3, 20.0f, 356}};
    for (const auto& c : cases) {
        Plate1State st = DefaultState();
        st.Input.t = c.t;
        PlateYield(st, c.grade);
        EXPECT_EQ(st.Input.fyk, c.fyk) << "grade " << c.grade << " t " << c.t;
    }
}

TEST(MaterialTest, UserGradeKeepsTypedYieldAndBadIndexesFail) {
    Plate1State st = DefaultState();
    const int user = st.Materials.LastGrade();
    st.Input.fyk = 420;
    for (float t : {1.0f, 50.0f, 500.0f}) {
        st.Input.t = t;
        PlateYield(st, user);
        EXPECT_EQ(st.Input.fyk, 420);
    }
    EXPECT_THROW(PlateYield(st, -1), common::CalcFailure);
    EXPECT_THROW(PlateYield(st, 21), common::CalcFailure);
}

TEST(MaterialTest, ShippedTableGivesGrade2AtTenMillimetres) {
    Plate1State st;
    ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, st.Materials).ok());
    SetDefaultInput(st);
    PlateYield(st, st.Input.MaterialIndex);
    EXPECT_EQ(st.Materials.grades[2].name, "NV-32");
    EXPECT_EQ(st.Input.fyk, 315);  // NV-32, t = 10 <= 50
    Check(st);
    EXPECT_EQ(st.Values.YieldRow.Values, "30.0/273.9 = ");  // 315/1.15 = 273.91
    EXPECT_EQ(st.Values.YieldRow.Ratio, "0.11");            // 30/315 x 1.15 = 0.1095
}

TEST(DefaultsTest, NewCaseValuesAndItsYieldRow) {
    Plate1State st = DefaultState();
    st.Input.SigxA = 77;
    st.Input.BucklingCheck = 1;
    SetDefaultInput(st);
    const Plate1Input& in = st.Input;
    EXPECT_EQ(in.FileName, "New File");
    EXPECT_EQ(in.MaterialIndex, 2);
    EXPECT_EQ(in.fyk, 235);  // not touched by the defaults
    EXPECT_EQ(in.E, 210000);
    EXPECT_FLOAT_EQ(in.gm, 1.15f);
    EXPECT_EQ(in.SigxA, -30);
    EXPECT_EQ(in.SigxB, -30);
    EXPECT_EQ(in.SigyA + in.SigyC + in.Tau + in.p, 0);
    EXPECT_EQ(in.BucklingCheck, 0.0f);
    EXPECT_EQ(st.CurrentFontSize, 11);

    Check(st);
    // Sigj = 30 at every corner, so point A; fyk/gm = 235/1.15 = 204.35.
    // UFyield = 30/235 x 1.15 = 0.1468.
    EXPECT_EQ(st.Values.YieldRow.Label, "UF = Sigj/SigRd = ");
    EXPECT_EQ(st.Values.YieldRow.Values, "30.0/204.3 = ");
    EXPECT_EQ(st.Values.YieldRow.Ratio, "0.15");
    EXPECT_EQ(st.Values.YieldRow.Reference, " < 1.00  (Point A)");
    EXPECT_EQ(st.Values.YieldRow.Colour, common::kColourGreen);
    EXPECT_FALSE(st.Values.LateralRow.Shown());
    EXPECT_TRUE(st.Values.SigjText.empty());
    EXPECT_EQ(*st.Values.UFlat, 0.0);
}

TEST(RecalculateTest, BreadthAboveLengthIsCorrectedWithOneWarning) {
    Plate1State st = DefaultState();
    st.Input.s = 2500;
    common::RecordingNotifier n;
    Recalculate(st, n);
    ASSERT_EQ(n.texts.size(), 1u);
    EXPECT_EQ(n.texts[0], " l >= s ");
    EXPECT_EQ(st.Input.s, 2000);
    EXPECT_TRUE(st.BreadthCorrected);
    Recalculate(st, n);
    EXPECT_EQ(n.texts.size(), 1u);
    EXPECT_FALSE(st.BreadthCorrected);
}

TEST(RecalculateTest, SketchOffset) {
    // -6 when 0.65 L < s (1300 for L = 2000) or a transverse stress is set.
    struct Case {
        float s, yA, yC;
        int offset;
    };
    const Case cases[] = {{1000, 0, 0, 0}, {1300, 0, 0, 0}, {1301, 0, 0, -6}, {1000, -1, 0, -6}, {1000, 0, 5, -6}};
    for (const auto& c : cases) {
        Plate1State st = Stressed(-30, -30, c.yA, c.yC, 0);
        st.Input.s = c.s;
        Check(st);
        EXPECT_EQ(st.SketchOffset, c.offset) << c.s << " " << c.yA << " " << c.yC;
        EXPECT_TRUE(st.SketchCurrent);
    }
}

TEST(RecalculateTest, LongitudinalStressRatio) {
    struct Case {
        float xA, xB, sigx1, psi;
    };
    const Case cases[] = {
        {-50, -50, -50, 1}, {0, -50, -50, 0}, {50, 40, 40, 1.25f}, {100, 10, 10, 2}, {-100, 50, -100, -0.5f}};
    for (const auto& c : cases) {
        Plate1State st = Stressed(c.xA, c.xB, 0, 0, 0);
        RunPlateChecks(st);
        // Sigx1 is read before the buckling case flips its sign: compare magnitudes.
        EXPECT_FLOAT_EQ(st.Values.psi, c.psi) << c.xA << " " << c.xB;
    }
    Plate1State st = Stressed(50, 40, 0, 0, 0);
    RunPlateChecks(st);
    EXPECT_FLOAT_EQ(st.Values.Sigx1, -40);  // case 4 flips the sign of Sigx1 = 40
}

TEST(RecalculateTest, DesignTransverseStress) {
    // d = min(s/2, L/4); the stress at d from the more compressed end, but not
    // less compressive than 3/4 of the end stress.
    struct Case {
        float yA, yC, s, sigySd, distance;
    };
    const Case cases[] = {
        {-100, 0, 400, -90, 200},         // d 200: -100 + 200 x 100/2000 = -90, not above -75
        {0, -100, 400, -90, 200},         // the same from the C end
        {-100, 0, 1000, -75, 500},        // d 500: exactly -75
        {-100, 50, 1000, -75, 333.333f},  // -62.5 > -75: SigySd = -75 at |2000 x 25/150| = 333.3
        {20, 40, 1000, 30, 500},          // both in tension: the mean
    };
    for (const auto& c : cases) {
        Plate1State st = Stressed(0, 0, c.yA, c.yC, 0);
        st.Input.s = c.s;
        st.Input.t = 10;
        RunPlateChecks(st);
        // Cases 2 and 6 make SigySd positive, 4 and 7 negate it: compare magnitudes.
        EXPECT_FLOAT_EQ(std::fabs(st.Values.SigySd), std::fabs(c.sigySd)) << c.yA << " " << c.yC << " " << c.s;
        EXPECT_NEAR(st.Values.SigySdDistance, c.distance, 0.01) << c.yA << " " << c.yC << " " << c.s;
    }
}

TEST(RecalculateTest, LateralRowOnlyWithPressure) {
    Plate1State st = Stressed(-30, -30, 0, 0, 0, 0.1f);
    Check(st);
    // SigjLateral = 30; q = 1 - (30/235)^2 = 0.983703; psi_y = q/sqrt(1 - 0.75 (30/235)^2) = 0.989786;
    // psi_x = q; pRd = (10/1000)^2 x (940/1.15) x (0.989786 + 0.25 x 0.983703) = 0.101005.
    EXPECT_EQ(st.Values.SigjText, "Sigj = 30.0 MPa");
    EXPECT_EQ(st.Values.LateralRow.Label, "UF = p/pRd = ");
    EXPECT_EQ(st.Values.LateralRow.Values, "0.100/0.101 = ");
    EXPECT_EQ(st.Values.LateralRow.Ratio, "0.99");
    EXPECT_EQ(st.Values.LateralRow.Reference, " < 1.00  (Ch 5)");
    EXPECT_EQ(st.Values.LateralRow.Colour, common::kColourGreen);
    EXPECT_NEAR(st.Values.pRd, 0.101005, 1e-5);
}

// The rows name the case's own values with their digits: p 0.0625 (not the
// "0.063" of "0.000"), Tau -10.25 (its magnitude in case 3, itself in the
// interaction of case 4; not "10.3"); the resistances keep their patterns.
TEST(RecalculateTest, RowsNameTheValuesOfTheCase) {
    Plate1State lateral = Stressed(-30, -30, 0, 0, 0, 0.0625f);
    Plate1State shear = Stressed(0, 0, 0, 0, -10.25f);
    Plate1State interaction = Stressed(-30, -30, -10, -10, -10.25f);
    for (Plate1State* st : {&lateral, &shear, &interaction}) Check(*st);
    ASSERT_EQ(shear.Values.BucklingCase, 3);
    ASSERT_EQ(interaction.Values.BucklingCase, 4);
    EXPECT_EQ(lateral.Values.LateralRow.Values.rfind("0.0625/", 0), 0u) << lateral.Values.LateralRow.Values;
    EXPECT_EQ(shear.Values.BucklingRow.Values.rfind("10.25/", 0), 0u) << shear.Values.BucklingRow.Values;
    EXPECT_NE(interaction.Values.BucklingRow.Values.find("+(-10.25/"), std::string::npos)
        << interaction.Values.BucklingRow.Values;
}

TEST(RecalculateTest, YieldPointTiesKeepTheEarlierPoint) {
    // A (-100, 0), C (-100, -100) and D (0, -100) all give Sigj = 100: point A.
    Plate1State st = Stressed(-100, 0, 0, -100, 0);
    Check(st);
    EXPECT_EQ(st.Values.SigjPoint, "A");
    EXPECT_DOUBLE_EQ(st.Values.Sigj, 100);
    // B (20, -40): sqrt(400 + 1600 + 800) = 52.9 beats A (0, -40) = 40.
    Plate1State b = Stressed(0, 20, -40, 0, 0);
    Check(b);
    EXPECT_EQ(b.Values.SigjPoint, "B");
}

TEST(RecalculateTest, CommaLocaleWritesCommas) {
    Plate1State st = DefaultState(',');
    Check(st);
    EXPECT_EQ(st.Values.YieldRow.Values, "30,0/204,3 = ");
    EXPECT_EQ(st.Values.YieldRow.Reference, " < 1,00  (Point A)");
}

// Every refusal of the check, word for word, one input per step that can
// refuse: a whole check refused shows its message alone in the panel; a
// lateral or buckling line that cannot be evaluated shows its reason in
// place of its limit, and the batch comment names the check it belongs to.
// The inputs are those a case file can hold (any single, any 16-bit fyk); a
// value outside its box's rule is refused as the box refuses it, naming it.
TEST(RecalculateTest, EveryRefusalNamesItsStep) {
    enum class Shown { Panel, Lateral, Buckling };
    const struct {
        const char* step;
        void (*set)(Plate1Input&);
        Shown where;
        const char* text;     // the panel's message, or the whole failing line
        const char* comment;  // the batch comment (the reasons of the case)
    } cases[] = {
        {"fyk",
         [](Plate1Input& in) {
             in.MaterialIndex = 4;  // the user's own grade
             in.fyk = 0;
         },
         Shown::Panel, "The check could not be evaluated: fyk = 0 is refused (50 <= fyk <= 2000)",
         "fyk = 0 is refused (50 <= fyk <= 2000)"},
        {"E", [](Plate1Input& in) { in.E = 0; }, Shown::Panel,
         "The check could not be evaluated: E = 0.00E+0 is refused (1000 <= E-modulus)",
         "E = 0.00E+0 is refused (1000 <= E-modulus)"},
        {"gm", [](Plate1Input& in) { in.gm = -1.15f; }, Shown::Panel,
         "The check could not be evaluated: gm = -1.15 is refused (0.5 < gm < 2.5)",
         "gm = -1.15 is refused (0.5 < gm < 2.5)"},
        {"UF", [](Plate1Input& in) { in.UF = 0; }, Shown::Panel,
         "The check could not be evaluated: UF = 0.00 is refused (0.5 < UF < 1.5)",
         "UF = 0.00 is refused (0.5 < UF < 1.5)"},
        // s > L is corrected to s = L first; L is refused before s.
        {"L", [](Plate1Input& in) { in.L = -2000; }, Shown::Panel,
         "The check could not be evaluated: L = -2000 is refused (50 <= L)", "L = -2000 is refused (50 <= L)"},
        {"s", [](Plate1Input& in) { in.s = 0; }, Shown::Panel,
         "The check could not be evaluated: s = 0 is refused (50 <= s)", "s = 0 is refused (50 <= s)"},
        {"t", [](Plate1Input& in) { in.t = -10; }, Shown::Panel,
         "The check could not be evaluated: t = -10.0 is refused (0.1 <= t)", "t = -10.0 is refused (0.1 <= t)"},
        // SigxA/SigxB = 1e30/1e-10 = 1e40 is beyond a single.
        {"psi",
         [](Plate1Input& in) {
             in.SigxA = 1e30f;
             in.SigxB = 1e-10f;
         },
         Shown::Panel, "The check could not be evaluated: psi: overflow", "psi: overflow"},
        // Both tension, SigyA below SigyC by one step of a single: SigySd = 0.75 SigyA
        // and d = L x 0.25 SigyA / (SigyC - SigyA) = 3e38 x 0.25e30 / 7.6e22, beyond a single.
        {"SigySd distance",
         [](Plate1Input& in) {
             in.L = 3e38f;
             in.SigyA = 1e30f;
             in.SigyC = std::nextafter(1e30f, 2e30f);
         },
         Shown::Panel, "The check could not be evaluated: SigySd distance: overflow", "SigySd distance: overflow"},
        // The middle point's (SigxA + SigxB)/2 of -3e38 each passes the single
        // range: its equivalent stress has no value.
        {"Sigj",
         [](Plate1Input& in) {
             in.SigxA = -3e38f;
             in.SigxB = -3e38f;
         },
         Shown::Panel, "The check could not be evaluated: Sigj: not a number", "Sigj: not a number"},
        // fyk/gm = 235/1e-37 is beyond a single; gm is named as it is, not as
        // the "0.00" its box shows.
        {"fyk/gm", [](Plate1Input& in) { in.gm = 1e-37f; }, Shown::Panel,
         "The check could not be evaluated: gm = 1E-37 is refused (0.5 < gm < 2.5)",
         "gm = 1E-37 is refused (0.5 < gm < 2.5)"},
        // |SigxA| = 300 > 1.155 fy: no real root of eq 5.2.
        {"lateral, radicand",
         [](Plate1Input& in) {
             in.SigxA = in.SigxB = -300;
             in.p = 0.1f;
         },
         Shown::Lateral, "UF = p/pRd = not evaluated (the in-plane stresses alone reach the yield stress)  (Ch 5)",
         "lateral pressure: the in-plane stresses alone reach the yield stress"},
        // Sigj = 250 > fy with real roots: q < 0 and pRd < 0.
        {"lateral, pRd <= 0",
         [](Plate1Input& in) {
             in.SigxA = in.SigxB = -250;
             in.p = 0.1f;
         },
         Shown::Lateral, "UF = p/pRd = not evaluated (the in-plane stresses alone reach the yield stress)  (Ch 5)",
         "lateral pressure: the in-plane stresses alone reach the yield stress"},
        {"lateral, 4 fyk",
         [](Plate1Input& in) {
             in.MaterialIndex = 4;
             in.fyk = 9000;
             in.p = 0.1f;
         },
         Shown::Panel, "The check could not be evaluated: fyk = 9000 is refused (50 <= fyk <= 2000)",
         "fyk = 9000 is refused (50 <= fyk <= 2000)"},
        // (t/s)^2 = 1e54: pRd is beyond a single.
        {"lateral, pRd",
         [](Plate1Input& in) {
             in.t = 1e30f;
             in.p = 0.1f;
         },
         Shown::Lateral, "UF = p/pRd = not evaluated (pRd: overflow)  (Ch 5)", "lateral pressure: pRd: overflow"},
        // p/pRd = 3e38/0.101 is beyond a single.
        {"lateral, UFlat", [](Plate1Input& in) { in.p = 3e38f; }, Shown::Lateral,
         "UF = p/pRd = not evaluated (UFlat: overflow)  (Ch 5)", "lateral pressure: UFlat: overflow"},
        // kp = 0: p = 60 >= fy (1/h + 2 (t/s)^2) = 55.34.
        {"buckling, kp = 0",
         [](Plate1Input& in) {
             in.SigxA = in.SigxB = 0;
             in.SigyA = in.SigyC = -50;
             in.p = 60;
         },
         Shown::Buckling,
         "UF = Sigy/SigyRd = not evaluated (the lateral pressure leaves no transverse resistance (SigyRd = 0))  "
         "(Ch 6.3)",
         "buckling: the lateral pressure leaves no transverse resistance (SigyRd = 0)"},
        // s/t = 1e41: lambda_p = 0.525 x 1e41 x 0.0334523 is beyond a single.
        {"buckling, lambda_p", [](Plate1Input& in) { in.t = 1e-38f; }, Shown::Buckling,
         "UF = Sigx/SigxRd = not evaluated (lambda_p: overflow)  (Ch 6.2)", "buckling: lambda_p: overflow"},
        {"buckling, lambda_c",
         [](Plate1Input& in) {
             in.SigxA = in.SigxB = 0;
             in.SigyA = in.SigyC = -50;
             in.t = 1e-38f;
         },
         Shown::Buckling, "UF = Sigy/SigyRd = not evaluated (lambda_c: overflow)  (Ch 6.3)",
         "buckling: lambda_c: overflow"},
        {"buckling, lambda_w",
         [](Plate1Input& in) {
             in.SigxA = in.SigxB = 0;
             in.Tau = 40;
             in.t = 1e-38f;
         },
         Shown::Buckling, "UF = Tau/TauRd = not evaluated (lambda_w: overflow)  (Ch 6.4)",
         "buckling: lambda_w: overflow"},
        // Case 4, both compressive, s/t = 1e39: the slendernesses are singles
        // (1.8e37, 3.7e37, 1.1e37), s/t of ci is not.
        {"buckling, ci",
         [](Plate1Input& in) {
             in.SigxA = in.SigxB = -100;
             in.SigyA = in.SigyC = -20;
             in.t = 1e-36f;
         },
         Shown::Buckling,
         "UF = (Sigx/SigxRd)^2+(Sigy/SigyRd)^2-ci(Sigx/SigxRd)(Sigy/SigyRd)+(Tau/TauRd)^2 = not evaluated (s/t: "
         "overflow)  (Ch 6.5)",
         "buckling: s/t: overflow"},
        // Case 4, s/t = 1e33: Ctau = 1/lambda_w^2 = 1/(1.1e31)^2 is below the
        // smallest single, TauRd = 0, and Tau/TauRd has no value.
        {"buckling, UFbuck",
         [](Plate1Input& in) {
             in.SigxA = in.SigxB = -100;
             in.SigyA = in.SigyC = -20;
             in.t = 1e-30f;
         },
         Shown::Buckling,
         "UF = (Sigx/SigxRd)^2+(Sigy/SigyRd)^2-ci(Sigx/SigxRd)(Sigy/SigyRd)+(Tau/TauRd)^2 = not evaluated (UFbuck: "
         "division by zero)  (Ch 6.5)",
         "buckling: UFbuck: division by zero"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.step);
        Plate1State st = DefaultState();
        c.set(st.Input);
        if (c.where == Shown::Panel) {
            Check(st);
        } else {
            // A line that fails on its own is reached with values such as
            // t = 1e-38, which no box takes: straight through the checks.
            RunPlateChecks(st);
            BuildResultPanel(st);
        }
        EXPECT_EQ(NotEvaluatedReasons(st), c.comment);
        const ResultPanel& panel = st.Results;
        if (c.where == Shown::Panel) {
            EXPECT_FALSE(st.Status.Evaluated());
            EXPECT_EQ(st.Status.Message(), c.text);
            continue;
        }
        ASSERT_TRUE(st.Status.Evaluated());
        const bool lateral = c.where == Shown::Lateral;
        ASSERT_TRUE(lateral ? panel.LateralShown : panel.BucklingRowShown);
        const common::ResultRow& row = lateral ? panel.Lateral : panel.Buckling;
        EXPECT_EQ(row.Label + row.Values + row.Ratio + row.Reference, c.text);
        EXPECT_EQ(row.Colour, common::kColourRed);
    }
}

}  // namespace
}  // namespace kolbar1
