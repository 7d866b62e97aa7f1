#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/files/BatchResults.h"
#include "tests/common/BatchRowIndependence.h"
#include "tests/kolbarg/files/BatchLines.h"
#include "tests/kolbarg/files/TestTables.h"

namespace {

using kolbarg::BatchResultCells;
using kolbarg::GirderState;

// A case as a batch row leaves it, with check values set by hand: the cells
// test the formats, not the check.
GirderState Checked() {
    GirderState st;
    auto& in = st.Input;
    in.Project = "Deck";
    in.Identification = "G1";
    in.UF = 1;
    in.fyp = 355;
    in.fyg = 355;
    in.E = 210000;
    in.gm = 1.15f;
    in.L1 = 3000;
    in.psd = static_cast<double>(0.05f);
    in.Sigx3 = -100;
    in.Tau = 12.5f;
    auto& v = st.Values;
    v.LkInUse = 6000.4;
    v.Le = 5.2;
    v.p0 = 0.0123456;
    v.Sigxsd = -87.5;
    v.NSd = 1234.56;
    v.NRd1 = 7.04f;
    v.M1Sdmax = 100.25;
    v.u = 0.5;
    st.Section.zStar = 0.0123;
    st.Section.le_yield = 1250;
    st.Section.Ae_yield = 25000;
    st.Section.Iy_yield = 1.23456e9;
    st.UFs.UF1g = 0.875;
    st.UFs.UF2g = 1.005f;
    st.UFs.UFaw = -2;
    return st;
}

TEST(BatchResults, HeaderAndCellFormats) {
    const auto& header = kolbarg::BatchResultHeader();
    ASSERT_EQ(header.size(), 72u);
    EXPECT_EQ(header[12], " Lk");
    EXPECT_EQ(header[59], "UFlv ");
    EXPECT_EQ(header[67], " le_yield");

    const auto c = BatchResultCells(Checked(), '.');
    ASSERT_EQ(c.size(), 72u);
    struct Cell {
        int number;
        const char* text;
    };  // cell numbers from 1
    const Cell cells[] = {
        // clang-format off
        {1, "Deck"}, {2, "G1"}, {3, "LRFD"},
        {4, "1."}, {5, "355."}, {6, "355.00"}, {7, "2.10E+5"}, {8, "1.15"},  // "0.##" keeps its point
        {9, "No"}, {10, "Method 1"}, {11, "Yes"}, {12, "Yes"},
        {13, "6000.4"}, {14, "24.0"}, {15, "12.0"}, {16, "No"}, {17, "No"}, {18, "No"},
        {19, "TG600x200x12.0x20.0"}, {20, "LR200x90x9.0x12.0"},
        {21, "3000"}, {29, "-100"}, {31, "12.5"}, {32, "0.05"},  // general: no point for a whole number
        {33, "05.2"}, {34, "0.012"}, {35, "12.3"}, {36, "-87.5"}, {37, "1234.6"}, {38, "07.0"},
        {45, "100.3"}, {55, "0.500"}, {56, "0.88"}, {58, "1.01"}, {61, " Yield"}, {66, "-2.00"},
        {67, "Calc OK"}, {68, "1250.0 "}, {69, "2.50E+4"}, {70, "1.235E+9"}, {71, "0.00E+0"},
        // clang-format on
    };
    for (const auto& cell : cells) EXPECT_EQ(c[cell.number - 1], cell.text) << "cell " << cell.number;
}

// Every cell that names a value of the row names it with the digits the
// case holds, where the cell's pattern or seven digits would round it: the
// user's own Lk, the input cells of double and single fields, and the same
// cells of a row refused at reading (its fields single, as read).
TEST(BatchResults, InputCellsNameTheDigitsTheCaseHolds) {
    struct Cell {
        int number;  // from 1
        const char* text;
    };
    GirderState st = Checked();
    auto& in = st.Input;
    in.OwnValuesContinuous = 1;
    in.LkContinuous = st.Values.LkInUse = 5500.4;
    in.Km2Continuous = 20.06f;
    in.Km1Continuous = 10.06;
    in.L1 = 3456.789123;
    in.s = 600.5;
    in.t = 12.345678;
    in.Sigx1 = -100.00001;
    in.Sigx3 = -123.45678f;
    in.Sigy = -30.123456789;
    in.Tau = 40.05f;
    in.psd = 0.00005;
    const auto c = BatchResultCells(st, '.');
    const Cell checked[] = {
        // clang-format off
        {13, "5500.4"}, {14, "20.06"}, {15, "10.06"}, {21, "3456.789123"}, {26, "600.5"}, {27, "12.345678"},
        {28, "-100.00001"}, {29, "-123.45678"}, {30, "-30.123456789"}, {31, "40.05"}, {32, "5E-05"},
        // clang-format on
    };
    for (const auto& cell : checked) EXPECT_EQ(c[cell.number - 1], cell.text) << "cell " << cell.number;

    kolbarg::BatchRow row;
    row.Refusal = "the stiffener LR 150x90x9x9.04 is not in the table";
    row.OwnValuesContinuous = 1;
    row.Lk = 5500.4f;
    row.Km2Continuous = 20.06f;
    row.Km1Continuous = 10.06f;
    row.t = 12.3456784f;  // the single of 12.345678
    row.Sigx1 = -100.00001f;
    row.Tau = 40.05f;
    const auto refused = kolbarg::RefusedRowCells(row, '.');
    const Cell own[] = {{13, "5500.4"},    {14, "20.06"},      {15, "10.06"},
                        {27, "12.345678"}, {28, "-100.00001"}, {31, "40.05"}};
    for (const auto& cell : own) EXPECT_EQ(refused[cell.number - 1], cell.text) << "cell " << cell.number;
    // The recommended values: Lk is the row's Lg.
    row.OwnValuesContinuous = 0;
    row.Lg = 5000.5f;
    const auto recommended = kolbarg::RefusedRowCells(row, ',');
    EXPECT_EQ(recommended[12], "5000,5");
    EXPECT_EQ(recommended[13], "24,0");
    EXPECT_EQ(recommended[14], "12,0");
}

TEST(BatchResults, SnipedGirderCells) {
    GirderState st = Checked();
    st.Input.SnipedGirder = 1;
    st.Input.OwnValuesSniped = 1;
    st.Input.Km2Sniped = 10;
    const auto c = BatchResultCells(st, '.');
    EXPECT_EQ(c[10], "No");    // Cont Girder
    EXPECT_EQ(c[11], "No");    // own values in force
    EXPECT_EQ(c[13], "10.0");  // " mf" is the sniped km2
    for (int cell : {15, 18, 45, 46, 49, 51, 53, 56, 57}) EXPECT_EQ(c[cell - 1], " - ") << "cell " << cell;
    EXPECT_EQ(c[46], "0.0");  // M2Sdmax stays
}

TEST(BatchResults, ProfileTexts) {
    struct Case {
        bool girder;
        std::int16_t kind;
        double H, B, tw, tf, aa;
        const char* text;
    };
    const Case cases[] = {
        {true, kolbarg::kTableL, 250, 90, 10, 16, 0, "LR250x90x10.0x16.0"},
        {true, kolbarg::kBuiltUpL, 500, 150, 10, 16, 20, "LW500x150x10.0x16.0x20.0"},
        {false, kolbarg::kBuiltUpL, 200, 90, 9, 12, 0, "LW200x90x9.0x12.0"},
        {true, kolbarg::kBuiltUpT, 600, 200, 12, 20, 0, "TG600x200x12.0x20.0"},
        {true, kolbarg::kBuiltUpFlatBar, 300, 0, 15, 0, 0, "FB300x15.0"},
        {false, kolbarg::kBulbFlat, 200, 30, 9, 8.5, 0, "BF 200x9.0"},
        {true, kolbarg::kRhs, 300, 200, 10, 10, 0, "RHS300x200x10.0"},
        {false, kolbarg::kTrapezoid, 300, 200, 8, 8, 0, "TPZ300x200x8.0"},
        {false, kolbarg::kBuiltUpI, 250, 100, 8, 12, 0, "IG250x100x8.0x12.0"},
        {true, kolbarg::kTableT, 300, 100, 10, 15, 0, ""},
        {false, kolbarg::kTableFlatBar, 150, 0, 12, 0, 0, ""},
        // Each dimension as the case holds it: the pattern's "TG600x200x12.3x8.0"
        // would read as another girder.
        {true, kolbarg::kBuiltUpT, 600.4, 199.5, 12.25, 8, 0, "TG600.4x199.5x12.25x8.0"},
    };
    for (const auto& c : cases) {
        GirderState st;
        if (c.girder) {
            st.Input.GirderType = c.kind;
            st.Input.GirderDims = {c.H, c.B, c.tw, c.tf, c.aa};
        } else {
            st.Input.StiffenerType = c.kind;
            st.Input.StiffenerDims = {c.H, c.B, c.tw, c.tf};
        }
        EXPECT_EQ(kolbarg::BatchProfileText(st, c.girder, '.'), c.text) << c.text;
    }
}

TEST(BatchResults, DecimalComma) {
    const auto c = BatchResultCells(Checked(), ',');
    EXPECT_EQ(c[3], "1,");
    EXPECT_EQ(c[6], "2,10E+5");
    EXPECT_EQ(c[18], "TG600x200x12,0x20,0");
    EXPECT_EQ(c[31], "0,05");
    EXPECT_EQ(c[67], "1250,0 ");
}

TEST(BatchResults, VerdictOfTheRow) {
    // Eq 7.16 without a root: the check ran to its end; what rests on the
    // plate flange (Le) is no value, what rests on the gross girder stands.
    GirderState st = Checked();
    st.EffectivePlateStatus.Fail("Cy neg root for plate: 1 , ref eq 7.16. Decrease Sigy-stress ");
    auto c = BatchResultCells(st, '.');
    EXPECT_EQ(c[66], "Calc Error, Sigy-stress too high");
    EXPECT_EQ(c[32], "n/a");
    EXPECT_EQ(c[35], "-87.5");

    // A check that could not be evaluated, or a value that is no number:
    // never "Calc OK", the reason in the comment, and no number the check did
    // not produce. The buckling length and the profiles it built stay.
    GirderState failed = Checked();
    failed.Status.Fail("Calculation failed in the yield check: moment factor km1 not positive.");
    failed.Results.ProfilesBuilt = true;
    GirderState early = failed;
    early.Results.ProfilesBuilt = false;
    GirderState nan = Checked();
    nan.Results.ProfilesBuilt = true;
    nan.UFs.UF2p = std::nan("");
    c = BatchResultCells(failed, '.');
    EXPECT_EQ(c[66], "Calc Error, Calculation failed in the yield check: moment factor km1 not positive.");
    EXPECT_EQ(BatchResultCells(nan, '.')[66], "Calc Error, a result is not a number");
    for (const GirderState* s : {&failed, &nan, &early}) {
        c = BatchResultCells(*s, '.');
        for (int cell : {33, 35, 37, 56, 58, 59, 62, 65, 68, 69, 72}) EXPECT_EQ(c[cell - 1], " - ") << "cell " << cell;
        for (int cell : {1, 2, 3, 4, 13, 14, 15, 21, 32, 61}) EXPECT_NE(c[cell - 1], " - ") << "cell " << cell;
        EXPECT_EQ(c[12], "6000.4");
    }
    EXPECT_EQ(BatchResultCells(early, '.')[18], " - ");
    EXPECT_EQ(BatchResultCells(failed, '.')[18], BatchResultCells(Checked(), '.')[18]);

    // A check that cannot pass says why beside its 999.00: NSd at or above Ne.
    GirderState ne = Checked();
    ne.Results.BucklingRow2.Values = "NSd >= Ne: elastic buckling load reached = ";
    ne.Results.BucklingRow2.Ratio = "N/A";
    ne.UFs.UF2g = 999;
    c = BatchResultCells(ne, '.');
    EXPECT_EQ(c[57], "999.00");
    EXPECT_EQ(c[66], "Calc Error, NSd >= Ne: elastic buckling load reached");
}

// A row whose lengths the window's check corrects (Lp below L1 + L2 = 5000,
// Lg below 2 s = 1200) is checked on the corrected lengths: its line is the
// line of the same row written with them, cell for cell, but for the
// Comment, which names each correction in the check's order before what it
// says of the check.
TEST(BatchResults, RowIsCheckedOnTheLengthsTheWindowCorrects) {
    using kolbarg::test::DataLine;
    struct Case {
        std::map<int, std::string> given, checked;  // columns 25 Lg, 26 Lp
        std::string notes;
    };
    const std::vector<Case> cases = {
        {{{26, "4000"}}, {{26, "5000"}}, "Lp = 4000 < L1 + L2: checked with Lp = 5000"},
        {{{26, "4999.5"}}, {{26, "5000"}}, "Lp = 4999.5 < L1 + L2: checked with Lp = 5000"},
        {{{25, "1000"}}, {{25, "1200"}}, "Lg = 1000 < 2 s: checked with Lg = 1200"},
        {{{26, "4000"}, {25, "1000"}},
         {{26, "5000"}, {25, "1200"}},
         "Lp = 4000 < L1 + L2: checked with Lp = 5000; Lg = 1000 < 2 s: checked with Lg = 1200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.notes);
        GirderState st;
        st.Materials = st.MemberMaterials = kolbarg::test::TestMaterials();
        st.Profiles = kolbarg::test::TestProfiles();
        kolbarg::SetDefaultInput(st);
        kolbarg::BatchTable table;
        kolbarg::ParseBatchInput(DataLine(c.given) + DataLine(c.checked) + "End\r\n", table, st.Profiles);
        common::SilentNotifier quiet;
        const auto lines = common::SplitLines(kolbarg::BatchResultBytes(table, st, quiet, '.'));
        ASSERT_EQ(lines.size(), 3u);
        auto given = batchtest::Cells(lines[1]), checked = batchtest::Cells(lines[2]);
        EXPECT_EQ(given.at(kolbarg::kCommentCell), c.notes + "; Calc OK");
        EXPECT_EQ(checked.at(kolbarg::kCommentCell), "Calc OK");
        given[kolbarg::kCommentCell].clear();
        checked[kolbarg::kCommentCell].clear();
        EXPECT_EQ(given, checked);
    }
}

}  // namespace
