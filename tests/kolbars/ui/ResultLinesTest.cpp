// The three result views, from hand-set rows and usage factors: which lines
// each view lists, in which order, with which headings.
#include "kolbars/ui/ResultLines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

namespace {

using kolbars::ResultLine;
using kolbars::ResultListing;
using kolbars::StiffenerState;

// Builds a row whose listed text is the label followed by "v = ", with the ratio kept in a
// separate field. For example, Row("UF1s=", "0.70") lists as "UF1s=v = " and carries ratio "0.70".
// Rows are green unless another colour is passed.
common::ResultRow Row(const char* label, const char* ratio, std::int16_t colour = common::kColourGreen) {
    return {label, "v = ", ratio, " < 1.00", colour};
}

// Every row the checks can write, each with its own label.
StiffenerState Filled() {
    // Each row has its own label, so any listed text points back to one row. The usage factors
    // repeat the rows' ratios, so the combined view's choices can be worked out by hand. UF2s at
    // 1.10 is the largest and the only red row.
    StiffenerState st;
    auto& r = st.Results;
    r.PlateYieldRow = Row("Yield, max in point: ", "0.50");
    r.LateralPressureRow = Row("Lateral: PL1 - UF = ", "0.60");
    r.ThicknessRow = Row("Point: ", "0.40");
    r.PlateBucklingRow1 = Row("PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ", "0.30");
    r.PlateBucklingRow2 = Row("PL2: Buckling - UF = Sigy/(ksp*SigyRd) = ", "0.35");
    r.InteractionRowUF1s = Row("UF1s=", "0.70");
    r.InteractionRowUF1p = Row("UF1p=", "0.20");
    r.InteractionRowUF2s = Row("UF2s=", "1.10", common::kColourRed);
    r.InteractionRowUF2p = Row("UF2p=", "0.90");
    r.ShearRow = Row("Shear check:  Vsd/Vrd = ", "0.10");
    r.WebReductionNote = "No web reduction";
    r.DeformationRow = Row("Deformation y = ", "4.2", 0);
    r.StiffnessRow = Row("IsR/Is = ", "0.80");
    r.StiffenerYieldRowP = Row("Point 2p: UF = Sigjd/fyd  = ", "0.45");
    r.StiffenerYieldRowS = Row("Point 2s: UF = Sigx/fyd  = ", "0.55");
    r.SectionModulusRowP = Row("Point 2p: Sigjd = ", "0.65");
    r.SectionModulusRowS = Row("Point 2s: Sigxd = ", "0.60");
    auto& uf = st.UFs;
    uf.UFpyield = 0.5, uf.UFplat = 0.6, uf.UFp1 = 0.3, uf.UFp2 = 0.35;
    uf.UF1s = 0.7, uf.UF1p = 0.2, uf.UF2s = 1.1, uf.UF2p = 0.9;
    uf.UFyp = 0.45, uf.UFys = 0.55, uf.UFzp = 0.65, uf.UFzs = 0.6;
    // se, PlateFlangeWidth and ZStar feed the summary line of the buckling view. The flange width
    // of 600 also shows as "600.0 mm" in the yield headings.
    st.Section.se = 641.75f;
    st.Section.PlateFlangeWidth = 600;
    st.Section.ZStar = 0.0125f;
    // SigySd1 and SigySd2 are equal here, so the summary line shows a single "Sigysd". The first
    // test makes them unequal to get the PL1/PL2 split.
    st.Stresses.Sigxsd = -100;
    st.Stresses.SigySd1 = -30;
    st.Stresses.SigySd2 = -30;
    st.Values.p0 = 0.0254;
    return st;
}

// Only the text is kept, dropping ratio and colour, so the comparisons check wording and order
// alone.
std::vector<std::string> Texts(const ResultListing& l) {
    std::vector<std::string> t;
    for (const ResultLine& line : l.lines) t.push_back(line.text);
    return t;
}

// Default inputs describe a continuous stiffener with no shear, deformation or z* optimisation
// switched on.
TEST(ResultLinesTest, BucklingViewOfAContinuousStiffener) {
    StiffenerState st = Filled();
    const ResultListing l = kolbars::BucklingResults(st);
    // Values by hand: se 641.75 -> "641.8" ("#0.0", half away from zero),
    // p0 0.0254 -> "0.025", z* 0.0125 m -> 12.5 mm.
    const std::vector<std::string> expected = {
        "PLATE BUCKLING CHECK (DNV-RP-C201):",
        "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = v = ",
        "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = v = ",
        "STIFFENER BUCKLING CHECK (DNV-RP-C201): (1 = Support, 2 = field; s = stiffener, p = plate)",
        "se = 641.8 mm    Sigxsd = -100.0 MPa    Sigysd = -30.0 MPa    p0 = 0.025 MPa    z* = 12.5 mm",
        "UF1s=v = ",
        "UF1p=v = ",
        "UF2s=v = ",
        "UF2p=v = ",
        "Shear check:  Vsd/Vrd = v = "};
    // Ten lines: a plate heading with two rows, a stiffener heading, the summary line, four
    // interaction rows and the shear row.
    EXPECT_EQ(Texts(l), expected);
    EXPECT_EQ(l.lines[0].kind, ResultLine::Kind::Heading);
    EXPECT_EQ(l.lines[7].ratio, "1.10");
    EXPECT_EQ(l.lines[7].colour, common::kColourRed);
    // The z* box is enabled for a continuous stiffener but stays unticked until OptimiseZStar is
    // set.
    EXPECT_TRUE(l.zBoxEnabled);
    EXPECT_FALSE(l.zBoxTicked);

    // Unequal transverse stresses, shear note, deformation and a comma.
    st.Stresses.SigySd2 = -20;
    // These three switches add the web reduction note, the deformation group and a ticked z* box.
    st.Input.ConsiderShear = 1;
    st.Input.IncludeDeformation = 1;
    st.Input.OptimiseZStar = 1;
    // With ',' passed as the separator, every decimal in the summary line uses a comma: 641.8
    // becomes "641,8".
    const ResultListing m = kolbars::BucklingResults(st, ',');
    const auto t = Texts(m);
    EXPECT_EQ(t[4],
              "se = 641,8 mm    Sigxsd = -100,0 MPa    Sigysd(PL1) = -30,0 MPa    Sigysd(PL2) = -20,0 MPa"
              "    p0 = 0,025 MPa    z* = 12,5 mm");
    // The web reduction note is appended to the shear line's text after five spaces rather than
    // listed as a line of its own.
    EXPECT_EQ(t[9], "Shear check:  Vsd/Vrd = v =      No web reduction");
    EXPECT_EQ(t[10],
              "STIFFENER DEFORMATION CHECK: (Based on the full plate flange s = (s1+s2)/2, as the yield check) ");
    EXPECT_EQ(t[11], "Deformation y = v = ");
    EXPECT_TRUE(m.zBoxTicked);
    EXPECT_TRUE(m.chartEnabled);
    // No pressure: no deformation group even when asked for.
    st.Input.psd = 0.0;
    // With psd at zero the count falls back to ten, because the shear note stays inside the shear
    // line.
    EXPECT_EQ(kolbars::BucklingResults(st).lines.size(), 10u);
}

// A sniped stiffener has no support-end interaction rows, so UF1s and UF1p are cleared and set to
// the not-computed marker.
TEST(ResultLinesTest, SnipedStiffenerWithStiffnessControl) {
    StiffenerState st = Filled();
    st.Input.SnipedStiffener = 1;
    st.Input.StiffnessControl = 1;
    st.Results.InteractionRowUF1s = {};
    st.Results.InteractionRowUF1p = {};
    st.UFs.UF1s = st.UFs.UF1p = common::kNotComputed;
    st.Results.PlateBucklingRow1 = {};
    st.Results.PlateBucklingRow2 = {};
    const auto t = Texts(kolbars::BucklingResults(st));
    // No plate buckling heading without plate rows.
    EXPECT_EQ(t[0], "STIFFENER BUCKLING CHECK (DNV-RP-C201): (2 = field; s = stiffener, p = plate)");
    // The stiffness group comes last: a heading naming the web stiffener direction, then the
    // IsR/Is row.
    EXPECT_EQ(t[t.size() - 2], "STIFFENER STIFFNESS: (Transverse web stiffener) ");
    EXPECT_EQ(t.back(), "IsR/Is = v = ");
    // The z* box is disabled for a sniped stiffener.
    EXPECT_FALSE(kolbars::BucklingResults(st).zBoxEnabled);
    // Clearing WebStiffenerTransverse changes only the wording of the stiffness heading, at the
    // same position.
    st.Input.WebStiffenerTransverse = 0;
    EXPECT_EQ(Texts(kolbars::BucklingResults(st)).at(t.size() - 2),
              "STIFFENER STIFFNESS: (Longitudinal web stiffener) ");
    // A continuous stiffener lists no stiffness group.
    st.Input.SnipedStiffener = 0;
    // Every line is searched, so neither the heading nor any row of the stiffness group may
    // appear.
    for (const auto& text : Texts(kolbars::BucklingResults(st))) EXPECT_EQ(text.find("STIFFNESS"), std::string::npos);
}

TEST(ResultLinesTest, YieldViewWithAndWithoutPressure) {
    StiffenerState st = Filled();
    const std::vector<std::string> expected = {
        "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:",
        "Yield, max in point: v = ",
        "Lateral: PL1 - UF = v = ",
        "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):",
        "Point: v = ",
        "STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)).  Plate flange s = 600.0 mm",
        "Point 2p: UF = Sigjd/fyd  = v = ",
        "Point 2s: UF = Sigx/fyd  = v = ",
        "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400):",
        " (check at points 1-3, plate(p) and stiffener(s)) Plate flange s = 600.0 mm, full width: no shear-lag "
        "reduction after DNV OS C101, sec 5, G400",
        "Point 2p: Sigjd = v = ",
        "Point 2s: Sigxd = v = "};
    EXPECT_EQ(Texts(kolbars::YieldResults(st)), expected);
    // A yield-only listing reports no buckling part.
    EXPECT_FALSE(kolbars::YieldResults(st).bucklingPart);
    // WSD without pressure; the stiffener yield rows are listed even unlabelled.
    st.Input.psd = 0.0;
    st.Input.SafetyFormat = 1;
    st.Results.LateralPressureRow = {};
    st.Results.StiffenerYieldRowS = {};
    const auto t = Texts(kolbars::YieldResults(st));
    EXPECT_EQ(t[0], "PLATE YIELD CHECK (Points A-D):");
    EXPECT_EQ(t[2], "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, B 200):");
    // Seven lines: plate yield heading and row, thickness heading and row, stiffener yield
    // heading, then the 2p row and the cleared 2s row. The last of these lists as an empty text,
    // and no section modulus group follows.
    EXPECT_EQ(t.size(), 7u);
    EXPECT_EQ(t.back(), "");
    // With pressure back under the same safety format, the thickness clause cites DNV-OS-C201, sec
    // 6, B 300.
    st.Input.psd = 0.05;
    EXPECT_EQ(Texts(kolbars::YieldResults(st))[2], "PLATE THICKNESS CHECK (DNV-OS-C201, sec 6, B 300):");
}

// The combined view lists the governing line of each group.
TEST(ResultLinesTest, CombinedViewPicksTheGoverningLines) {
    StiffenerState st = Filled();
    // The headings of the combined view differ in spacing from the separate views. Note the
    // trailing space on the plate heading and the double space before the stiffener legend, so
    // they are spelled out in full.
    const std::vector<std::string> expected = {
        "PLATE BUCKLING CHECK (DNV-RP-C201): ",
        "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = v = ",  // 0.35 > 0.30
        "STIFFENER BUCKLING CHECK (DNV-RP-C201):  (1 = Support, 2 = field; s = stiffener, p = plate)",
        "UF2s=v = ",  // 1.10 is the largest
        "Shear check:  Vsd/Vrd = v = ",
        "PLATE YIELD CHECK (Points A-D) AND LATERAL CHECK:",
        "Lateral: PL1 - UF = v = ",  // 0.60 > 0.50
        "PLATE THICKNESS CHECK (DNV-OS-C101, sec 5, F 300):",
        "Point: v = ",
        "STIFFENER YIELD CHECK: (check at points 1-3, plate(p) and stiffener(s)). Plate flange s = 600.0 mm",
        "Point 2s: UF = Sigx/fyd  = v = ",  // 0.55 > 0.45
        "STIFFENER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, F 400): (check at points 1-3, plate(p) and "
        "stiffener(s))",
        "Plate flange s = 600.0 mm, full width: no shear-lag reduction after DNV OS C101, sec 5, G400",
        "Point 2p: Sigjd = v = "};  // 0.65 > 0.60
    EXPECT_EQ(Texts(kolbars::BucklingYieldResults(st)), expected);
    // The default ResultView lists the buckling view alone.
    EXPECT_EQ(Texts(kolbars::ResultsForView(st)), Texts(kolbars::BucklingResults(st)));
    st.Input.ResultView = 7;  // any other value lists both
    EXPECT_EQ(Texts(kolbars::ResultsForView(st)), expected);

    // Equal spacings list field 1; equal usage factors with unequal spacings field 2.
    st.Input.s2 = st.Input.s1;
    EXPECT_EQ(Texts(kolbars::BucklingYieldResults(st))[1], "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = v = ");
    st.Input.s2 = 700;
    // With s2 = 700 and both plate factors at 0.3, the tie goes to field 2.
    st.UFs.UFp1 = st.UFs.UFp2 = 0.3;
    EXPECT_EQ(Texts(kolbars::BucklingYieldResults(st))[1], "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = v = ");
    // A shared largest interaction usage factor still lists a governing line.
    st.UFs.UF1s = st.UFs.UF2s = 1.1;
    EXPECT_EQ(Texts(kolbars::BucklingYieldResults(st))[3], "UF1s=v = ");
    // All four not computed: no interaction line.
    for (auto* row : {&st.Results.InteractionRowUF1s, &st.Results.InteractionRowUF1p, &st.Results.InteractionRowUF2s,
                      &st.Results.InteractionRowUF2p}) {
        *row = {};
    }
    st.UFs.UF1s = st.UFs.UF1p = st.UFs.UF2s = st.UFs.UF2p = common::kNotComputed;
    EXPECT_EQ(Texts(kolbars::BucklingYieldResults(st))[3], "Shear check:  Vsd/Vrd = v = ");
}

// A check that could not be evaluated writes a red "n/a" row and leaves its
// usage factor at the "not computed" marker. In the combined view such a row
// governs its group: the group's verdict is unknown, so no evaluated line of
// the same group may stand in for it, and an unwritten row tied with it at
// the marker may not hide it.
TEST(ResultLinesTest, CombinedViewListsChecksThatCouldNotBeEvaluated) {
    // Builds a failed row the way the case comment above describes: labelled, red, ratio "n/a",
    // usage factor left to be set to the marker.
    const auto failed = [](const char* label) {
        return common::ResultRow{label, "not evaluated = ", "n/a", " < 1.00", common::kColourRed};
    };
    constexpr double nc = common::kNotComputed;
    // Each case names itself for the failure message and mutates a fresh state. It gives the
    // failed row's text that must be listed and the evaluated row's text of the same group that
    // must not be.
    struct Case {
        const char* name;
        std::function<void(StiffenerState&)> set;
        std::string listed;     // the failed row
        std::string notListed;  // the evaluated row of the same group
    };
    const Case cases[] = {
        {"sniped stiffener, capacity check failed",
         [&](StiffenerState& st) {
             // In this case all four interaction factors sit at the marker. The empty UF1s and
             // UF1p rows therefore tie with the failed field rows and must not be chosen over
             // them.
             st.Input.SnipedStiffener = 1;
             st.Results.InteractionRowUF1s = {};
             st.Results.InteractionRowUF1p = {};
             st.Results.InteractionRowUF2s = failed("UF2s = ");
             st.Results.InteractionRowUF2p = failed("UF2p = ");
             st.UFs.UF1s = st.UFs.UF1p = st.UFs.UF2s = st.UFs.UF2p = nc;
         },
         "UF2s = not evaluated = ", "UF1s=v = "},
        {"support equations failed, field equations evaluated",
         [&](StiffenerState& st) {
             st.Results.InteractionRowUF1s = failed("UF1s = ");
             st.Results.InteractionRowUF1p = failed("UF1p = ");
             st.UFs.UF1s = st.UFs.UF1p = nc;
         },
         "UF1s = not evaluated = ", "UF2s=v = "},
        {"lateral check failed, plate yield evaluated",
         [&](StiffenerState& st) {
             st.Results.LateralPressureRow = failed("Lateral: PL1 - UF = ");
             st.UFs.UFplat = nc;
             st.UFs.UFpyield = 0.5;
         },
         "Lateral: PL1 - UF = not evaluated = ", "Yield, max in point: v = "},
        {"no pressure, plate check failed",
         [&](StiffenerState& st) {
             // Without pressure, the failed plate yield row must still be listed. The lateral row
             // is empty and also at the marker.
             st.Input.psd = 0;
             st.Results.PlateYieldRow = failed("Yield, max in point: ");
             st.Results.LateralPressureRow = {};
             st.UFs.UFpyield = st.UFs.UFplat = nc;
         },
         "Yield, max in point: not evaluated = ", "Lateral: PL1 - UF = v = "},
        {"plate field 1 failed, field 2 evaluated",
         [&](StiffenerState& st) {
             st.Results.PlateBucklingRow1 = failed("PL1: Buckling - UF = Sigy/(ksp*SigyRd) = ");
             st.UFs.UFp1 = nc;
         },
         "PL1: Buckling - UF = Sigy/(ksp*SigyRd) = not evaluated = ", "PL2: Buckling - UF = Sigy/(ksp*SigyRd) = v = "},
        {"plate-side section modulus failed, stiffener side evaluated",
         [&](StiffenerState& st) {
             st.Results.SectionModulusRowP = failed("Point 2p: Sigjd = ");
             st.UFs.UFzp = nc;
         },
         "Point 2p: Sigjd = not evaluated = ", "Point 2s: Sigxd = v = "},
    };
    // Each case starts again from Filled, so one case's mutations never leak into the next.
    for (const Case& c : cases) {
        StiffenerState st = Filled();
        c.set(st);
        const std::vector<std::string> texts = Texts(kolbars::BucklingYieldResults(st));
        // The failed row must appear somewhere in the combined listing.
        EXPECT_NE(std::find(texts.begin(), texts.end(), c.listed), texts.end()) << c.name;
        // The evaluated row of the same group must be absent, because the failed row governs that
        // group.
        EXPECT_EQ(std::find(texts.begin(), texts.end(), c.notListed), texts.end()) << c.name;
    }
}

}  // namespace
