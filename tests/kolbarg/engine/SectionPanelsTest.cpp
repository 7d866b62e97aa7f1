// The section-property panels of the profile dialogs.
#include "kolbarg/engine/SectionPanels.h"

#include <gtest/gtest.h>

#include "tests/kolbarg/engine/ControlTexts.h"
#include "tests/kolbarg/engine/EngineFixture.h"

namespace kolbarg {
namespace {

std::vector<std::string> Controls(const std::vector<ControlText>& texts) {
    std::vector<std::string> names;
    for (const ControlText& t : texts) names.push_back(t.control);
    return names;
}

using fixture::TextOf;

// The new project's built-up T 600 x 200 x 12 x 20, by hand:
//   hw = 580, A = 580 x 12 + 200 x 20 = 10960 mm2, g = 10960 x 7850 / 1e6
//   = 86.04 kg/m; from the web toe zg = (12 x 580^2 / 2 + 4000 x 590) /
//   10960 = 399.489; Iy = (12 x 580^3 + 200 x 20^3) / 12 + 4000 x 190.511^2
//   + 6960 x 109.489^2 = 1.9525E+8 + 1.4518E+8 + 8.343E+7 = 4.2386E+8;
//   Iz = 4000 x 200^2 / 12 = 1.3333E+7 (a T's flange is centred).
// The effective-section values are set here: zp 123.44, zpl 4 in a 20 mm
// plate gives 4 - 10 = -6.0 (pl), classes 3, 1, 4 and flange class 2.
TEST(SectionPanelsTest, BuiltUpTGirderPanel) {
    auto st = fixture::NewState();
    ASSERT_EQ(st->Input.GirderType, kBuiltUpT);
    SetGirderProfile(*st, kBuiltUpT);
    EffectiveGirderSection& e = st->Section;
    e.Ae = 22960;
    e.zp = 123.44;
    e.zpl = 4;
    e.Ie = 1.23456E+9;
    e.Wep1 = 9.87654E+6, e.WeG1 = 2.5E+6, e.Wep2 = 1.0E+7, e.WeG2 = 2.0E+6;
    e.WebClassTension = 1, e.WebClassCompression = 3, e.WebClassAxial = 4, e.FlangeClass = 2;
    const auto panel = GirderSectionPanel(*st, kBuiltUpT);
    EXPECT_EQ(Controls(panel),
              (std::vector<std::string>{"sta", "stg", "stiy", "stiz", "ae", "zp", "ez", "iy", "wep1", "wep2", "weg1",
                                        "weg2", "webclass1", "webclass2", "webclassn", "flangeclass1"}));
    EXPECT_EQ(TextOf(panel, "sta"), "10960 mm2");
    EXPECT_EQ(TextOf(panel, "stg"), "86.0 kg/m");
    EXPECT_EQ(TextOf(panel, "stiy"), "4.239E+8 mm4");
    EXPECT_EQ(TextOf(panel, "stiz"), "1.333E+7 mm4");
    EXPECT_EQ(TextOf(panel, "ae"), "2.296E+4 mm2");
    EXPECT_EQ(TextOf(panel, "zp"), "123.4 mm (el)");
    EXPECT_EQ(TextOf(panel, "ez"), "-6.0 mm (pl)");
    EXPECT_EQ(TextOf(panel, "iy"), "1.235E+9 mm4");
    EXPECT_EQ(TextOf(panel, "wep1"), "9.877E+6 mm3");
    EXPECT_EQ(TextOf(panel, "weg2"), "2.000E+6 mm3");
    EXPECT_EQ(TextOf(panel, "webclass1"), "Webclass: 1");
    EXPECT_EQ(TextOf(panel, "webclass2"), "Webclass: 3");
    EXPECT_EQ(TextOf(panel, "webclassn"), "Webclass: 4");
    EXPECT_EQ(TextOf(panel, "flangeclass1"), "Flangeclass: 2");

    // The plastic axis in the plate's mid-plane shows 0.0.
    e.zpl = 10;
    EXPECT_EQ(TextOf(GirderSectionPanel(*st, kBuiltUpT), "ez"), "0.0 mm (pl)");
}

// T-table row 0, 300 x 150 x 10 x 15, by hand: A = 285 x 10 + 150 x 15 = 5100
// mm2, g = 5100 x 7850 / 1e6 = 40.04 kg/m, Iz = 2250 x 150^2 / 12 = 4.21875E+6.
TEST(SectionPanelsTest, TableRowPanel) {
    auto st = fixture::NewState();
    st->Input.GirderRows[kRowT] = 0;
    SetGirderProfile(*st, kTableT);
    const auto panel = GirderSectionPanel(*st, kTableT);
    EXPECT_EQ(TextOf(panel, "sta"), "5100 mm2");
    EXPECT_EQ(TextOf(panel, "stg"), "40.0 kg/m");
    EXPECT_EQ(TextOf(panel, "stiz"), "4.219E+6 mm4");
}

// Which labels each kind writes.
TEST(SectionPanelsTest, EachKindWritesItsOwnLabels) {
    auto st = fixture::NewState();
    struct Case {
        int kind;
        bool stiz, wep1, flange, sttf;
    };
    const Case cases[] = {{kTableL, true, true, true, false},          {kBuiltUpL, true, true, true, false},
                          {kTableFlatBar, false, false, false, false}, {kBuiltUpFlatBar, false, false, false, false},
                          {kBulbFlat, true, false, false, true},       {kRhs, false, false, true, false},
                          {kTrapezoid, false, false, true, false}};
    for (const Case& c : cases) {
        const auto panel = GirderSectionPanel(*st, c.kind);
        EXPECT_EQ(TextOf(panel, "stiz") != "<absent>", c.stiz) << c.kind;
        EXPECT_EQ(TextOf(panel, "wep1") != "<absent>", c.wep1) << c.kind;
        EXPECT_EQ(TextOf(panel, "weg1") != "<absent>", c.wep1) << c.kind;
        EXPECT_EQ(TextOf(panel, "flangeclass1") != "<absent>", c.flange) << c.kind;
        EXPECT_EQ(!panel.empty() && panel.front().control == "sttf", c.sttf) << c.kind;
    }
}

// As 987.6 shows 988 mm2, Is 1.23456E+8 shows 1.235E+8 mm4.
TEST(SectionPanelsTest, StiffenerProperties) {
    GirderState st;
    st.CurrentStiffener.As = 987.6f;
    st.CurrentStiffener.Is = 1.23456E+8;
    const auto texts = StiffenerProperties(st);
    EXPECT_EQ(TextOf(texts, "sta"), "988 mm2");
    EXPECT_EQ(TextOf(texts, "stiy"), "1.235E+8 mm4");
}

}  // namespace
}  // namespace kolbarg
