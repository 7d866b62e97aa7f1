#include <gtest/gtest.h>

#include "tests/kolbars/engine/EngineFixture.h"

namespace kolbars {
namespace {

using fixture::Recalculated;
using fixture::StartedState;

TEST(SectionTest, NoPressureNoShear) {
    StiffenerState s = StartedState();
    s.Input.psd = 0.0;
    s.Input.ConsiderShear = 1;
    s = Recalculated(s);
    EXPECT_DOUBLE_EQ(s.Section.Vsd, 0);
    EXPECT_DOUBLE_EQ(s.UFs.UFv, 0);
    EXPECT_EQ(s.Section.WebReduction, 0.0f);
    EXPECT_DOUBLE_EQ(s.Section.Wep1, s.Section.Wep2);
    EXPECT_DOUBLE_EQ(s.Section.Wes1, s.Section.Wes2);
    EXPECT_EQ(s.Results.ShearRow.Label, "");
}

// Vsd = psd*650*3000/2/1000 = 975 psd kN; a psd giving Vsd = 0.75 Vrd.
// rho = (2*0.75 - 1)^2 = 0.25; the support moduli lose 0.25*9*188^2/6 = 13254 mm3
// and the area 0.25*9*188 = 423 mm2.
TEST(SectionTest, WebReductionForShear) {
    StiffenerState s = Recalculated(StartedState());
    const double vrd = s.Section.Vrd;
    s.Input.ConsiderShear = 1;
    s.Input.psd = 0.75 * vrd / 975;
    s = Recalculated(s);
    EXPECT_NEAR(s.UFs.UFv, 0.75, 1e-6);
    EXPECT_NEAR(s.Section.WebReduction, 25.0, 1e-3);
    EXPECT_NEAR(s.Section.Wep2 - s.Section.Wep1, 13254, 0.01);
    EXPECT_NEAR(s.Section.Wes2 - s.Section.Wes1, 13254, 0.01);
    EXPECT_NEAR(s.Section.AxSupport, 2772 - 423, 0.01);
    EXPECT_EQ(s.Results.WebReductionNote, " (Webarea reduced by 25.0 %)");
    EXPECT_EQ(s.Results.ShearRow.Reference, "  < 1.00  (Ch 7.8)");
    EXPECT_TRUE(s.Hints.ShearBoxEnabled);

    // UFv = 1.3: rho = 1, the whole web (1692 mm2) goes at the support.
    s.Input.psd = 1.3 * vrd / 975;
    s = Recalculated(s);
    EXPECT_FLOAT_EQ(s.Section.WebReduction, 100.0f);
    EXPECT_NEAR(s.Section.AxSupport, 1080, 0.01);

    // The same shear on a sniped stiffener: no reduction, no note.
    s.Input.SnipedStiffener = 1;
    s = Recalculated(s);
    EXPECT_EQ(s.Section.WebReduction, 0.0f);
    EXPECT_DOUBLE_EQ(s.Section.Wep1, s.Section.Wep2);
    EXPECT_EQ(s.Results.WebReductionNote, "");
}

// eps = sqrt(235/355) = 0.81362: web limit 42*9*eps = 307.5; flange outstand
// c = 90 - 9 = 81 with 15*12*eps = 146.5 (rolled L) or 14*12*eps = 136.7
// (built-up L); fys = 235 (grade 0): eps = 1 and the web limit is 42*9 = 378.
TEST(SectionTest, LocalBucklingLines) {
    struct Case {
        int kind;
        std::int16_t grade;
        const char* web;
        const char* flange;
    };
    const Case cases[] = {
        {kRolledL, 2, "Web: hw = 188.0 <= 307.5", "Flange: c = 81.0 <= 146.5"},
        {kBuiltUpL, 2, "Web: hw = 188.0 <= 307.5", "Flange: c = 81.0 <= 136.7"},
        {kBuiltUpL, 0, "Web: hw = 188.0 <= 378.0", "Flange: c = 81.0 <= 168.0"},
        {kBuiltUpT, 2, "Web: hw = 188.0 <= 307.5", "Flange: c = 40.5 <= 136.7"},
        {kRolledFlatBar, 2, " ", " "},
        {kBuiltUpFlatBar, 2, " ", " "},
        {kBulbFlat, 2, "Web: hw = 180.0 <= 341.7", " "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.web);
        StiffenerState s = StartedState();
        s.Input.ProfileType = static_cast<std::int16_t>(c.kind);
        s.Input.StiffenerGrade = c.grade;
        s = Recalculated(s);
        EXPECT_EQ(s.Section.LocalWebText, c.web);
        EXPECT_EQ(s.Section.LocalFlangeText, c.flange);
    }
}

// Sniped: z* is zp in metres and the range stays from the last continuous run.
TEST(SectionTest, SnipedZStarIsTheNeutralAxis) {
    StiffenerState s = Recalculated(StartedState());
    const double zlo = s.Section.zlo;
    const std::int16_t zhi = s.Section.zhi;
    EXPECT_DOUBLE_EQ(zlo, 25);  // floor(25.789)
    EXPECT_EQ(zhi, 184);        // floor(200 + 10 - 25.789)
    EXPECT_EQ(s.Section.ZStar, 0.0f);
    s.Input.SnipedStiffener = 1;
    s.Input.ProfileType = kBuiltUpT;  // another section: zp changes
    s = Recalculated(s);
    EXPECT_FLOAT_EQ(s.Section.ZStar, static_cast<float>(s.Section.zp / 1000));
    EXPECT_DOUBLE_EQ(s.Section.zlo, zlo);
    EXPECT_EQ(s.Section.zhi, zhi);
}

// Sniped rolled L 200x90x9x12 (Ax = 2772, ez + t/2 = 142.961) with an
// effective width that puts the neutral axis at zp = 45.5 mm:
// se = (2772*142.961/45.5 - 2772)/20 = 296.881; ZStar = 45.5/1000 = 0.0455 m.
TEST(SectionTest, SnipedZStarInMetres) {
    StiffenerState s = Recalculated(StartedState());
    s.Input.SnipedStiffener = 1;
    s.Section.se = 296.88132f;
    ComputeStiffenerSection(s);
    EXPECT_NEAR(s.Section.zp, 45.5, 1e-5);
    EXPECT_NEAR(s.Section.ZStar, 0.0455f, 1e-8);
}

// Outline of the rolled L: a 9-point polygon (its rounding radius 2 tw = 18),
// then the plate rectangle in points 10 and 11; a T has 3 rectangles with the
// plate first; the I has 4.
TEST(SectionTest, Outline) {
    StiffenerState s = Recalculated(StartedState());
    const SectionOutline& o = s.Outline;
    const float se = s.Section.se;
    EXPECT_EQ(o.PolygonCount, 9);
    EXPECT_EQ(o.RectangleCount, 1);
    EXPECT_FLOAT_EQ(o.OutlinePoints[1].x, se / 2 - 4.5f);
    EXPECT_FLOAT_EQ(o.OutlinePoints[1].y, 20);
    EXPECT_FLOAT_EQ(o.OutlinePoints[3].y, 200 + 20 - 12 - 18);
    EXPECT_FLOAT_EQ(o.OutlinePoints[9].x, o.OutlinePoints[1].x);
    EXPECT_FLOAT_EQ(o.OutlinePoints[11].x, se);
    EXPECT_FLOAT_EQ(o.OutlinePoints[11].y, 20);
    EXPECT_DOUBLE_EQ(double(s.CurrentStiffener.r), 18);
    EXPECT_DOUBLE_EQ(o.OutlineHeight, 220);
    EXPECT_NEAR(o.NeutralAxisHeight, 25.789 + 10, 1e-3);
    EXPECT_NEAR(o.LabelX, se / 2 + 27, 1e-3);

    s.Input.ProfileType = kBuiltUpT;
    s = Recalculated(s);
    EXPECT_EQ(s.Outline.PolygonCount, 0);
    EXPECT_EQ(s.Outline.RectangleCount, 3);
    EXPECT_FLOAT_EQ(s.Outline.OutlinePoints[2].x, s.Section.se);
    EXPECT_FLOAT_EQ(s.Outline.OutlinePoints[6].y, 220);
    s.Input.ProfileType = kBuiltUpI;
    s = Recalculated(s);
    EXPECT_EQ(s.Outline.RectangleCount, 4);
    EXPECT_FLOAT_EQ(s.Outline.OutlinePoints[4].y, 20 + 12);
}

}  // namespace
}  // namespace kolbars
