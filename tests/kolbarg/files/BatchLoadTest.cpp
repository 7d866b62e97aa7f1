#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "tests/kolbarg/files/BatchLines.h"
#include "tests/kolbarg/files/RecordText.h"
#include "tests/kolbarg/files/TestTables.h"
#include "kolbarg/files/BatchLoad.h"
#include "kolbarg/files/InputFiles.h"

namespace {

using kolbarg::test::DataLine;

struct Loaded {
    kolbarg::BatchTable table;
    kolbarg::GirderState state;
    Loaded(const std::string& file) {
        state.Materials = state.MemberMaterials = kolbarg::test::TestMaterials();
        state.Profiles = kolbarg::test::TestProfiles();
        kolbarg::ParseBatchInput(file, table, state.Profiles);
    }
};

// A row loaded after any other row, or after a case that set what no row
// holds (table rows and built-up records of the other kinds, a trapezoid's a,
// the flags no column holds, local forces), is the record it is loaded alone
// into a new case: every field, not only those the check reads.
TEST(BatchLoad, RowGivesTheRecordItGivesAlone) {
    const std::vector<std::map<int, std::string>> rows = {
        {},
        {{18, "TPZ"}, {19, "400x200x60x10"}, {21, "TPZ"}, {22, "150x100x30x8"}},
        {{18, "RHS"}, {19, "500x250x10"}, {21, "BF"}, {22, "200x8.5"}, {8, "1"}},
        {{18, "LW"}, {19, "700x150x8x16x20"}, {20, "1"}, {21, "IG"}, {22, "200x90x9x12"}, {16, "1"}},
        {{10, "1"}, {11, "1"}, {12, "5000"}, {13, "10"}, {18, "LR"}, {19, "150x75x9x11"}, {21, "FB"}, {22, "150x12"}},
        {{2, "1"}, {3, "0.7"}, {7, "1"}, {9, "1"}, {11, "1"}, {12, "5500"}, {13, "20"}, {14, "10"}, {17, "1"}},
    };
    std::string file;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        std::map<int, std::string> set = rows[k];
        set[1] = "R" + std::to_string(k);
        file += DataLine(set);
    }
    Loaded b(file + "End\r\n");
    const kolbarg::GirderState fresh = b.state;
    const auto loaded = [&](const kolbarg::GirderState& before, int row) {
        kolbarg::GirderState st = before;
        kolbarg::ApplyBatchRow(b.table, row, st);
        return kolbarg::test::RecordText(st.Input);
    };
    // A case with something in every field no row holds.
    kolbarg::GirderState used = fresh;
    kolbarg::GirderInput& in = used.Input;
    in.CurrentFile = "/cases/before.kbrg";
    in.GirderRows = in.StiffenerRows = {3, 2, 1, 1};
    in.GirderBuiltUp = {{650, 180, 11, 18, 25}, {700, 250, 14, 22}, {400, 15}, {500, 250, 10}, {450, 300, 80, 9}};
    in.StiffenerBuiltUp = {{210, 95, 9, 11}, {220, 100, 10, 14}, {150, 12},
                           {160, 80, 7},     {180, 80, 70, 8},   {230, 110, 9, 13}};
    in.GirderDims.aa = 25;
    in.ReservedFlag = 1;
    in.PrintSelection = 1;
    in.Km1Continuous = 9;
    in.LegacyLocalForces = {10, 20, 5};
    const int count = static_cast<int>(rows.size());
    for (int row = 0; row < count; ++row) {
        const std::string alone = loaded(fresh, row);
        EXPECT_EQ(loaded(used, row), alone) << "row " << row << " after the used case";
        for (int before = 0; before < count; ++before) {
            kolbarg::GirderState st = fresh;
            kolbarg::ApplyBatchRow(b.table, before, st);
            EXPECT_EQ(loaded(st, row), alone) << "row " << row << " after row " << before;
        }
    }
    // The view the user looks at is no part of the case: it stays.
    used.Input.ResultView = 2;
    kolbarg::ApplyBatchRow(b.table, 0, used);
    EXPECT_EQ(used.Input.ResultView, 2);
}

TEST(BatchLoad, ContinuousRowWithItsOwnValues) {
    Loaded b(DataLine({{0, "Ship 1"}, {1, "G7"},     {3, "0.9"},           {4, "355"},
                       {5, "315"},    {6, "206000"}, {7, "1.1"},           {8, "1"},
                       {11, "1"},     {12, "5500"},  {13, "20"},           {14, "10"},
                       {15, "1"},     {16, "1"},     {18, "LW"},           {19, "500x150x10x16x20"},
                       {20, "1"},     {21, "IG"},    {22, "250x100x8x12"}, {23, "3100"},
                       {34, "0.07"}}) +
             "End\r\n");
    b.state.Input.LegacyLocalForces = {1, 2, 3};
    kolbarg::ApplyBatchRow(b.table, 0, b.state);
    const auto& in = b.state.Input;
    EXPECT_EQ(in.Project, "Ship 1");
    EXPECT_EQ(in.Identification, "G7");
    EXPECT_EQ(in.SafetyFormat, 0);
    EXPECT_EQ(in.UF, 0.9);  // as a case file holding "0.9" gives it, not the single's digits
    EXPECT_EQ(in.fyp, 355.0f);
    EXPECT_EQ(in.fyg, 315.0f);
    EXPECT_EQ(in.E, 206000.0f);
    EXPECT_EQ(in.gm, 1.1f);
    EXPECT_EQ(in.OptimiseZStar, 1);
    EXPECT_EQ(in.StiffenerContinuous, 1);
    EXPECT_EQ(in.ConsiderShear, 1);
    // Test materials hold grades 0 to 4; 4 is the user-defined one.
    EXPECT_EQ(in.PlateGrade, 4);
    EXPECT_EQ(in.GirderGrade, 4);
    EXPECT_EQ(in.LkContinuous, 5500);
    EXPECT_EQ(in.Km2Continuous, 20.0f);
    EXPECT_EQ(in.Km1Continuous, 10);
    EXPECT_EQ(in.L1, 3100);
    EXPECT_EQ(in.psd, 0.07);
    EXPECT_EQ(in.LegacyLocalForces.SupportMoment, 0);
    EXPECT_EQ(in.LegacyLocalForces.ShearForce, 0.0f);
    EXPECT_EQ(in.GirderType, kolbarg::kBuiltUpL);
    EXPECT_EQ(in.GirderBuiltUp.L.H, 500);
    EXPECT_EQ(in.GirderBuiltUp.L.tf, 16);
    EXPECT_EQ(in.GirderBuiltUp.L.aa, 20);
    EXPECT_EQ(in.WebClass4Option, 1);
    EXPECT_EQ(in.StiffenerType, kolbarg::kBuiltUpI);
    EXPECT_EQ(in.StiffenerBuiltUp.I.H, 250);
    EXPECT_EQ(in.StiffenerBuiltUp.I.tf, 12.0f);
    // The loaded case passes the range checks of the input files.
    const kolbarg::InputFileTables tables{b.state.Materials, b.state.Profiles};
    EXPECT_EQ(kolbarg::InputRangeFault(in, tables), "");
    // Its file opens again, without a word, beside a bulb-flat table cut to
    // its first 10 rows: the rows of the kinds it does not use (the new
    // case's 16 and 12) are not looked up, and they are kept.
    common::ProfileTables cut = b.state.Profiles;
    cut.bulb.LastRow = 9;
    const std::string saved = kolbarg::InputFileBytes(in);
    kolbarg::GirderInput again;
    EXPECT_EQ(kolbarg::ParseInputFile(saved, again, {b.state.Materials, cut}), "");
    EXPECT_EQ(kolbarg::InputFileBytes(again), saved);
}

TEST(BatchLoad, SnipedRowsAndRecommendedValues) {
    Loaded b(DataLine({{10, "1"},
                       {11, "1"},
                       {12, "4000"},
                       {13, "10"},
                       {18, "BF"},
                       {19, "420x14"},
                       {21, "TPZ"},
                       {22, "300x200x40x8"}}) +
             DataLine({{2, "1"}, {18, "RHS"}, {19, "300x200x10"}, {20, "1"}, {21, "FB"}, {22, "150x12"}}) + "End\r\n");
    auto& in = b.state.Input;
    in.WebClass4Option = 1;
    kolbarg::ApplyBatchRow(b.table, 0, b.state);
    EXPECT_EQ(in.SnipedGirder, 1);
    EXPECT_EQ(in.LkSniped, 4000);
    EXPECT_EQ(in.Km2Sniped, 10.0f);
    EXPECT_EQ(in.Km1Continuous, 12);  // not the sniped girder's: kept
    EXPECT_EQ(in.GirderType, kolbarg::kBulbFlat);
    EXPECT_EQ(in.GirderRows[kolbarg::kRowBulbFlat], 16);
    EXPECT_EQ(in.WebClass4Option, 0);  // not a girder of the L or T kinds: class 4 considered
    EXPECT_EQ(in.StiffenerBuiltUp.Trapezoid.a, 40);
    EXPECT_EQ(in.StiffenerBuiltUp.Trapezoid.tw, 8.0f);
    // The first row is LRFD and runs as LRFD although the last row is WSD.
    EXPECT_EQ(b.table.SafetyFormat, 1);
    EXPECT_EQ(in.SafetyFormat, 0);
    // Continuous with the recommended values, which the row does not hold:
    // the new case's buckling length and factors (the check puts the
    // recommended ones in place), never those of the case before.
    in.LkContinuous = 1234;
    in.Km2Continuous = 5;
    kolbarg::ApplyBatchRow(b.table, 1, b.state);
    EXPECT_EQ(in.SafetyFormat, 1);
    EXPECT_EQ(in.LkContinuous, 6000);
    EXPECT_EQ(in.Km2Continuous, 24.0f);
    EXPECT_EQ(in.GirderBuiltUp.Rhs.B, 200);
    EXPECT_EQ(in.StiffenerBuiltUp.FlatBar.H, 150);
}

TEST(BatchLoad, NoDataRowAtThePosition) {
    Loaded b("%only a comment\r\n" + DataLine() + "End\r\n");
    b.state.Input.Project = "kept";
    for (int row : {-1, 0, 2, 10000}) {
        EXPECT_THROW(kolbarg::ApplyBatchRow(b.table, row, b.state), std::out_of_range) << row;
        EXPECT_EQ(b.state.Input.Project, "kept") << row;
    }
    b.state.Materials.grades.clear();
    EXPECT_THROW(kolbarg::ApplyBatchRow(b.table, 1, b.state), std::out_of_range);
    EXPECT_EQ(b.state.Input.Project, "kept");
}

}  // namespace
