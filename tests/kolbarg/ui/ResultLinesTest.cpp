#include <algorithm>
// The lines of the three result views, from result records set by hand.
#include "kolbarg/ui/ResultLines.h"

#include <gtest/gtest.h>

namespace kolbarg {
namespace {

common::ResultRow Row(const std::string& label, const std::string& ratio = "0.50") {
    return {label, " values", ratio, "(Eq 7.50)", common::kColourGreen};
}

// The worked example of the buckling view: a continuous girder, LRFD,
// Method 1 with Le 1250 and LeBending 1200, Sigxsd -85, p0 0.012, z* 0.
GirderState Example() {
    GirderState st;
    st.Values.Le = 1250;
    st.Values.LeBending = 1200;
    st.Values.Sigxsd = -85;
    st.Values.p0 = 0.012;
    st.Section.zStar = 0;
    st.Results.BucklingRow1 = Row("UF1g");
    st.Results.BucklingRow2 = Row("UF2g");
    st.Results.BucklingRow3 = Row("UF1p");
    st.Results.BucklingRow4 = Row("UF2p");
    static_cast<common::ResultRow&>(st.Results.ShearRow) = Row("Shear");
    st.Results.TrippingLine = {"Lgt0", "2500", "(Eq 8.31)"};
    st.Results.YieldRow1 = Row("Yg");
    st.Results.YieldRow2 = Row("Yp");
    st.Results.ModulusRow1 = Row("Zp");
    st.Results.ModulusRow2 = Row("Zg");
    st.Results.WebAreaRow = Row("Aw");
    return st;
}

std::vector<std::string> Texts(const ResultListing& listing) {
    std::vector<std::string> texts;
    for (const ResultLine& line : listing.lines) texts.push_back(line.text);
    return texts;
}

TEST(ResultLinesTest, BucklingViewOfTheWorkedExample) {
    const GirderState st = Example();
    const ResultListing listing = BucklingResults(st);
    const std::vector<std::string> expected = {
        "GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)",
        "Le = 1250.0 / 1200.0 mm (buckling/bending, ref ch 8.4.2)    Sigxsd = -85.0 MPa    p0 = 0.012 MPa    "
        "z* = 0.0 mm",
        "UF1g values",
        "UF1p values",
        "UF2g values",
        "UF2p values",
        "Shear values",
        "Lgt0 =  2500  (Eq 8.31)"};
    EXPECT_EQ(Texts(listing), expected);
    EXPECT_EQ(listing.lines[0].kind, ResultLine::Kind::Heading);
    EXPECT_EQ(listing.lines[1].kind, ResultLine::Kind::Plain);
    EXPECT_EQ(listing.lines[2].kind, ResultLine::Kind::Row);
    EXPECT_EQ(listing.lines[2].ratio, "0.50");
    EXPECT_EQ(listing.lines[2].reference, "(Eq 7.50)");
    EXPECT_EQ(listing.lines[2].colour, common::kColourGreen);
    EXPECT_DOUBLE_EQ(listing.ratioWidth, 0.10);
    EXPECT_TRUE(listing.bucklingPart);
}

TEST(ResultLinesTest, BucklingViewVariants) {
    GirderState st = Example();
    st.Input.SnipedGirder = 1;
    st.Input.EffectiveWidthMethod = 1;  // Method 2: Le alone, whatever LeBending holds
    st.Input.ConsiderShear = 1;
    st.Results.BucklingRow3.Label.clear();
    st.Section.zStar = -0.0125;  // metres, shown in mm
    st.DecimalSeparator = ',';
    const auto texts = Texts(BucklingResults(st));
    EXPECT_EQ(texts[0], "GIRDER BUCKLING CONTROL:  (2 = field  g = girder, p = plate)");
    EXPECT_EQ(texts[1], "Le = 1250,0 mm    Sigxsd = -85,0 MPa    p0 = 0,012 MPa    z* = -12,5 mm");
    EXPECT_EQ(texts.size(), 7u);               // the empty row is left out
    EXPECT_EQ(texts[5], "Shear values     ");  // five blanks although Extra is empty

    st = Example();
    st.Values.LeBending = st.Values.Le;
    EXPECT_EQ(Texts(BucklingResults(st))[1].substr(0, 16), "Le = 1250.0 mm  ");
}

// A check that stopped shows no width, stress or z* of an earlier run.
TEST(ResultLinesTest, FailedCheckShowsNoOldValues) {
    GirderState st = Example();
    st.Section.le_yield = 987.65;
    st.Status.Fail("Error in calculation");
    st.UFs.UFyg = common::kNotComputed;  // it stopped before its section
    EXPECT_EQ(Texts(BucklingResults(st))[1], "Le, Sigxsd, p0, z*: not evaluated (Error in calculation)");
    const auto yield = Texts(YieldResults(st));
    EXPECT_EQ(yield[1],
              "(check at points 1-2, plate(p) and girder(g)). Effective width Le = not evaluated , ref DNV OS "
              "C101, sec 5, G400");
    // No unit behind a width that was not evaluated.
    EXPECT_EQ(yield[5],
              " (check at points 1-3, plate(p) and girder(g)) Effective width Le = not evaluated calculated "
              "according to DNV OS C101, sec 5, G400, Np>5");
    for (const auto& text : Texts(BucklingYieldResults(st))) EXPECT_EQ(text.find("987"), std::string::npos);

    // Stopped in the capacity check, after the section and the yield check:
    // the widths and Sigxsd of this run stand, p0 and z* do not.
    st.UFs.UFyg = 0.44;
    EXPECT_EQ(Texts(BucklingResults(st))[1],
              "Le = 1250.0 / 1200.0 mm (buckling/bending, ref ch 8.4.2)    Sigxsd = -85.0 MPa    p0 = not evaluated    "
              "z* = not evaluated");
    EXPECT_NE(Texts(YieldResults(st))[1].find("Effective width Le = 987.7 ,"), std::string::npos);
}

TEST(ResultLinesTest, YieldView) {
    GirderState st = Example();
    st.Section.le_yield = 987.65;
    ResultListing listing = YieldResults(st);
    std::vector<std::string> expected = {
        "GIRDER YIELD CHECK:",
        "(check at points 1-2, plate(p) and girder(g)). Effective width Le = 987.7 , ref DNV OS C101, sec 5, G400",
        "Yp values",
        "Yg values",
        "GIRDER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, G 600):",
        " (check at points 1-3, plate(p) and girder(g)) Effective width Le = 987.7 mm calculated according to DNV "
        "OS C101, sec 5, G400, Np>5",
        "Zp values",
        "Zg values",
        "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):",
        "Aw values"};
    EXPECT_EQ(Texts(listing), expected);
    EXPECT_FALSE(listing.bucklingPart);
    EXPECT_DOUBLE_EQ(listing.ratioWidth, 0.08);

    // WSD, sniped, no pressure, no web-area row; the yield rows stand even
    // with empty labels.
    st.Input.SafetyFormat = 1;
    st.Input.SnipedGirder = 1;
    st.Input.psd = 0;
    st.Results.WebAreaRow.Label.clear();
    st.Results.YieldRow1.Label.clear();
    expected = {"GIRDER YIELD CHECK:",
                "(check at point 2, plate(p) and girder(g)). Effective width Le = 987.7 , ref DNV OS C201, sec 6, "
                "C400",
                "Yp values", " values"};
    EXPECT_EQ(Texts(YieldResults(st)), expected);
}

// The governing rows of the combined view: usage factors and the row listed.
TEST(ResultLinesTest, BothViewListsTheGoverningRows) {
    struct Case {
        double uf1g, uf1p, uf2g, uf2p;
        std::int16_t onlyPoint2;
        const char* listed;  // nullptr: no interaction row
    };
    const Case cases[] = {
        {0.9, 0.5, 0.4, 0.3, 0, "UF1g values"},
        {0.5, 0.9, 0.4, 0.3, 0, "UF1p values"},
        {0.5, 0.4, 0.9, 0.3, 0, "UF2g values"},
        {0.5, 0.4, 0.3, 0.9, 0, "UF2p values"},
        {0.9, 0.5, 0.4, 0.9, 0, "UF1g values"},  // a tie lists the first tied row
        {0.5, 0.9, 0.4, 0.9, 0, "UF1p values"},
        {999, 999, 999, 999, 0, "UF1g values"},  // NSd >= Ne: the failure stays listed
        {-2, -2, -2, -2, 0, nullptr},            // no interaction set computed
        {-2, -2, 0.3, -2, 0, "UF2g values"},     // sniped: only point 2 computed
        {0.9, 0.9, 0.5, 0.5, 1, "UF2p values"},  // point 2 only, tie: row 4
        {0.1, 0.1, 0.6, 0.5, 1, "UF2g values"},
    };
    for (const Case& c : cases) {
        GirderState st = Example();
        st.UFs.UF1g = c.uf1g;
        st.UFs.UF1p = c.uf1p;
        st.UFs.UF2g = static_cast<float>(c.uf2g);
        st.UFs.UF2p = c.uf2p;
        st.Input.OnlyPoint2 = c.onlyPoint2;
        const auto texts = Texts(BucklingYieldResults(st));
        SCOPED_TRACE(c.listed ? c.listed : "none");
        ASSERT_GE(texts.size(), 3u);
        if (c.listed) {
            EXPECT_EQ(texts[1], c.listed);
            EXPECT_EQ(texts[2], "Shear values");
        } else {
            EXPECT_EQ(texts[1], "Shear values");
        }
    }
}

TEST(ResultLinesTest, BothViewYieldModulusAndWebArea) {
    GirderState st = Example();
    st.Section.le_yield = 1000;
    st.UFs.UFyp = 0.7;
    st.UFs.UFyg = 0.7;  // equal: the girder side
    st.UFs.UFzp = 0.8;
    st.UFs.UFzg = 0.3;
    st.UFs.UF1g = 0.9;
    auto texts = Texts(BucklingYieldResults(st));
    const std::vector<std::string> expected = {
        "GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)",
        "UF1g values",
        "Shear values",
        "GIRDER YIELD CHECK:(check at points 1-2, plate(p) and girder(g)). Effective width Le = 1000.0 , ref DNV OS "
        "C101, sec 5, G400",
        "Yg values",
        "GIRDER SECTION MODULUS CHECK (DNV-OS-C101, sec 5, G 600): (check at points 1-3, plate(p) and girder(g))",
        "Zp values",
        "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):",
        "Aw values"};
    EXPECT_EQ(texts, expected);

    // The plate side governs the modulus check but has no row: none listed.
    st.Results.ModulusRow1.Label.clear();
    st.UFs.UFyp = 0.71;
    texts = Texts(BucklingYieldResults(st));
    EXPECT_EQ(texts[4], "Yp values");
    EXPECT_EQ(texts[6], "GIRDER WEB AREA: (DNV-OS-C101, sec 5, G 603):");
}

TEST(ResultLinesTest, ViewFollowsResultView) {
    GirderState st = Example();
    const std::pair<std::int16_t, const char*> views[] = {
        {0, "GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)"},
        {1, "GIRDER YIELD CHECK:"},
        {2, "GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)"},
        {7, "GIRDER BUCKLING CONTROL:  (1 = Support, 2 = field  g = girder, p = plate)"}};
    for (auto [view, first] : views) {
        st.Input.ResultView = view;
        const ResultListing listing = ResultsForView(st);
        EXPECT_EQ(listing.lines[0].text, first);
        EXPECT_EQ(listing.lines[1].text.rfind("Le = ", 0) == 0, view == 0);  // the values line
    }
}

// A z* scan cut short by a deep section says so in both buckling views.
TEST(ResultLinesTest, LimitedScanIsSaid) {
    GirderState st = Example();
    st.Results.ScanNote = "z* scan limited";
    for (const ResultListing& listing : {BucklingResults(st), BucklingYieldResults(st)}) {
        const auto texts = Texts(listing);
        EXPECT_NE(std::find(texts.begin(), texts.end(), "z* scan limited"), texts.end());
    }
}

}  // namespace
}  // namespace kolbarg
