// Input record, material lookup and the check driver: defaults, yield at the
// five points, design transverse stress and lateral-pressure capacity.
#include <gtest/gtest.h>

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
    for (int i = 0; i < 21; ++i)
        rows += "\"G" + std::to_string(i) + "\",235,16,235,40,235,63,235,80,235,100,235,150,235\r\n";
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

}  // namespace
}  // namespace kolbar1
