// A value its box would refuse gets no verdict however it reaches the case:
// read from a case file or from a batch row, as typed. Every box with a rule,
// each with a value against it (the values the typed-value window test types).
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/DialogLists.h"
#include "kolbarg/engine/GirderEngine.h"
#include "kolbarg/engine/NumberBoxes.h"
#include "kolbarg/files/BatchInput.h"
#include "kolbarg/files/BatchResults.h"
#include "kolbarg/files/FileCommands.h"
#include "kolbarg/files/InputFiles.h"
#include "tests/common/BatchRowIndependence.h"
#include "tests/common/BoxRows.h"
#include "tests/common/CaseFileFields.h"
#include "tests/kolbarg/files/BatchLines.h"
#include "tests/kolbarg/files/TestTables.h"

namespace {

using kolbarg::Box;

using RuleCase = boxtest::RuleCase<Box>;

const std::vector<RuleCase>& Cases() {
    static const std::vector<RuleCase> cases = {
        {Box::gm, 2.6, "gm", "2.60 is refused (0.5 < gm < 2.5)", {{7, "2.6"}}},
        {Box::UF, 12, "UF", "12.00 is refused (0.5 < UF < 1.5)", {{3, "12"}}},
        {Box::fyp, 40, "fyp", "40 is refused (50 <= fyp <= 2000)", {{4, "40"}}},
        {Box::fyg, 2001, "fyg", "2001 is refused (50 <= fys <= 2000)", {{5, "2001"}}},
        // 999.6 is refused: its pattern writes it 1.00E+3, but the rule is the
        // value's, not its text's.
        {Box::E, 999.6, "E", "999.6 is refused (1000 <= E-modulus)", {{6, "999.6"}}},
        {Box::LkContinuous,
         49,
         "Lk (continuous girder)",
         "49 is refused (50 <= lkc)",
         {{11, "1"}, {12, "49"}, {13, "20"}, {14, "10"}}},
        {Box::Km1Continuous,
         2.9,
         "km1 (continuous girder)",
         "2.9 is refused (3 <= moment factor <= 40)",
         {{11, "1"}, {12, "5000"}, {13, "20"}, {14, "2.9"}}},
        {Box::Km2Continuous,
         40.1,
         "km2 (continuous girder)",
         "40.1 is refused (3 <= moment factor <= 40)",
         {{11, "1"}, {12, "5000"}, {13, "40.1"}, {14, "10"}}},
        {Box::LkSniped,
         49,
         "Lk (sniped girder)",
         "49 is refused (50 <= lks)",
         {{10, "1"}, {11, "1"}, {12, "49"}, {13, "10"}}},
        {Box::Km2Sniped,
         0,
         "km2 (sniped girder)",
         "0.0 is refused (3 <= moment factor <= 40)",
         {{10, "1"}, {11, "1"}, {12, "5000"}, {13, "0"}}},
        {Box::L1, 49, "L1", "49 is refused (l1 >= 50)", {{23, "49"}}},
        {Box::L2, 49, "L2", "49 is refused (l2 >= 50)", {{24, "49"}}},
        {Box::Lg, 49.9, "Lg", "49.9 is refused (Lg >= 50)", {{25, "49.9"}}},
        {Box::Lt, 49, "Lt", "49 is refused (50 <= lt)", {{27, "49"}}},
        {Box::s, 9.9, "s", "9.9 is refused (10 <= s1)", {{28, "9.9"}}},
        {Box::t, 0.05, "t", "0.05 is refused (0.1 <= t)", {{29, "0.05"}}},
    };
    return cases;
}

kolbarg::GirderState FreshCase() {
    kolbarg::GirderState st;
    st.Materials = st.MemberMaterials = kolbarg::test::TestMaterials();
    st.Profiles = kolbarg::test::TestProfiles();
    kolbarg::SetDefaultInput(st);
    // The stiffener of row 0 of the test L table, as the program saves it.
    kolbarg::SetStiffenerProfile(st, st.Input.StiffenerType);
    return st;
}

const kolbarg::NumberBox& RowOf(Box box) { return boxtest::RowOf(kolbarg::NumberBoxes(), box); }

// Every box that has a rule is in the table.
TEST(BoxRules, EveryRuledBoxIsTested) {
    std::size_t ruled = 0;
    for (const kolbarg::NumberBox& row : kolbarg::NumberBoxes()) ruled += row.warning != nullptr;
    EXPECT_EQ(ruled, Cases().size());
}

// A case file holding the value opens (the value stands, to be mended) with
// no verdict: the check says which box refuses it, every usage factor is the
// not-computed marker and every row reads "not evaluated".
TEST(BoxRules, CaseFileValueAgainstItsRuleGetsNoVerdict) {
    kolbarg::GirderState plain = FreshCase();
    common::SilentNotifier quiet;
    kolbarg::Recalculate(plain, quiet);
    ASSERT_TRUE(plain.Status.Evaluated()) << plain.Status.Reason();
    for (const RuleCase& c : Cases()) {
        kolbarg::GirderState written = FreshCase();
        kolbarg::GirderInput& in = written.Input;
        // The yield boxes of the user's own grade and the own buckling values
        // are the boxes a user types into.
        in.PlateGrade = in.GirderGrade = 4;
        in.fyp = in.fyg = 355;
        in.OwnValuesContinuous = in.OwnValuesSniped = 1;
        RowOf(c.box).store.put(in, static_cast<float>(c.value), c.value);
        const std::string bytes = kolbarg::InputFileBytes(in);

        kolbarg::GirderState read = FreshCase();
        kolbarg::ParseInputFile(bytes, read.Input, {read.Materials, read.Profiles});
        EXPECT_EQ(RowOf(c.box).store.held(read.Input), RowOf(c.box).store.held(in)) << c.field;
        kolbarg::Recalculate(read, quiet);
        ASSERT_TRUE(read.Status.NotEvaluated()) << c.field;
        EXPECT_EQ(read.Status.Reason(), std::string(c.field) + " = " + c.refusal);
        EXPECT_EQ(read.UFs.UF2g, static_cast<float>(common::kNotComputed)) << c.field;
        EXPECT_EQ(read.UFs.UFyp, common::kNotComputed) << c.field;
        for (const common::ResultRow* row :
             {&read.Results.BucklingRow2, &read.Results.BucklingRow4, &read.Results.YieldRow1,
              static_cast<common::ResultRow*>(&read.Results.ShearRow)})
            EXPECT_EQ(row->Ratio, "N/A") << c.field << ": " << row->Label;
        // Rechecked (the window's recheck, a print), it stays refused.
        kolbarg::Recalculate(read, quiet);
        EXPECT_TRUE(read.Status.NotEvaluated()) << c.field;
    }
}

namespace fs = std::filesystem;

using Layout = filetest::Layout<Box>;

std::string Fixture(const char* name) {
    return common::ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "fixtures" / name).value_or("");
}

// A case opened from a file is checked with no verdict: not evaluated and no
// usage factor.
void ExpectNoVerdict(kolbarg::GirderState& read) {
    common::SilentNotifier quiet;
    kolbarg::Recalculate(read, quiet);
    EXPECT_TRUE(read.Status.NotEvaluated());
    EXPECT_EQ(read.UFs.UF2g, static_cast<float>(common::kNotComputed));
    EXPECT_EQ(read.UFs.UFyp, common::kNotComputed);
    EXPECT_EQ(read.Results.BucklingRow2.Ratio, "N/A");
}

// The case saved in the current format into `dir` and opened again as a new case.
kolbarg::GirderState SavedAndOpened(kolbarg::GirderState& read, const fs::path& dir) {
    const std::string saved = (dir / "saved.kbrg").string();
    EXPECT_TRUE(kolbarg::SaveInputFile(read, saved).saved);
    kolbarg::GirderState back = FreshCase();
    EXPECT_TRUE(kolbarg::OpenInputFile(back, saved, kolbarg::FileFormat::Current).opened());
    return back;
}

// The lines of a ".kbrg" file, the moment factors' being `km1` on: versions
// before 220 hold three local forces after psd, and versions up to 190 no aa.
std::map<Box, filetest::Place> KbrgLines(int km1) {
    return {{Box::gm, 24},
            {Box::UF, 25},
            {Box::fyp, 26},
            {Box::fyg, 27},
            {Box::E, 28},
            {Box::s, 29},
            {Box::L1, 30},
            {Box::L2, 31},
            {Box::LkSniped, 32},
            {Box::LkContinuous, 33},
            {Box::Lt, 34},
            {Box::Lg, 35},
            {Box::t, 37},
            {Box::Km1Continuous, km1},
            {Box::Km2Sniped, km1 + 1},
            {Box::Km2Continuous, km1 + 2}};
}

std::vector<Layout> Layouts() {
    using kolbarg::FileFormat;
    const std::map<int, std::string> kbrgOwn = {{4, "4"}, {5, "4"}, {7, "1"}, {8, "1"}, {26, "355"}, {27, "355"}};
    std::map<int, std::string> stiffenerRow0 = kbrgOwn;
    stiffenerRow0.insert({{51, "100"}, {52, "75"}, {53, "8"}, {54, "10"}});
    return {
        {"kbrg 221", FileFormat::Current, kolbarg::InputFileBytes(FreshCase().Input), kbrgOwn, KbrgLines(52), {}},
        // Its L stiffener of 200 x 90 x 9 x 12 made row 0 of the test table.
        {"kbrg 219", FileFormat::Current, Fixture("v219.kbrg"), stiffenerRow0, KbrgLines(55), {}},
        {"kbrg 190", FileFormat::Current, Fixture("v190.kbrg"), kbrgOwn, KbrgLines(54), {}},
        // ".fg" holds no gm.
        {"fg",
         FileFormat::Old,
         Fixture("case.fg"),
         {{3, "4"}, {4, "4"}, {11, "1"}, {12, "1"}, {14, "355"}, {15, "355"}},
         {{Box::UF, 13},
          {Box::fyp, 14},
          {Box::fyg, 15},
          {Box::E, 16},
          {Box::L1, 17},
          {Box::L2, 18},
          {Box::Lg, 19},
          {Box::Lt, 20},
          {Box::s, 21},
          {Box::t, 22},
          {Box::LkContinuous, 40},
          {Box::Km2Continuous, 42},
          {Box::Km1Continuous, 43},
          {Box::Km2Sniped, 44},
          {Box::LkSniped, 45}},
         {}},
        // ".qng" holds no UF.
        {"qng",
         FileFormat::Oldest,
         Fixture("case.qng"),
         {{3, "4"}, {4, "4"}, {6, "1"}, {7, "1"}, {22, "355"}, {23, "355"}},
         {{Box::gm, 21},
          {Box::fyp, 22},
          {Box::fyg, 23},
          {Box::E, 24},
          {Box::s, 25},
          {Box::L1, 26},
          {Box::L2, 27},
          {Box::LkSniped, 28},
          {Box::LkContinuous, 29},
          {Box::Lt, 30},
          {Box::Lg, 31},
          {Box::t, 33},
          {Box::Km1Continuous, 50},
          {Box::Km2Sniped, 51},
          {Box::Km2Continuous, 52}},
         {}},
    };
}

// The same through every format the program opens, the older ones and each
// version of the current one: the file opened as the Open command opens it
// holds the value as read, the check names the box and its rule, and the
// case saved keeps the value.
TEST(BoxRules, EveryFormatsValueAgainstItsRuleGetsNoVerdict) {
    const filetest::ScratchFolder scratch("kolbarg_box_rules_formats");
    const fs::path& dir = scratch.dir;
    common::SilentNotifier quiet;
    for (const Layout& f : Layouts()) {
        ASSERT_FALSE(f.bytes.empty()) << f.name;
        const auto open = [&](const std::string& bytes, kolbarg::GirderState& s) {
            const fs::path path = dir / (std::string("case.") + f.name);
            EXPECT_TRUE(common::SaveFileAtomic(path, bytes));
            const kolbarg::OpenOutcome out = kolbarg::OpenInputFile(s, path.string(), f.format);
            EXPECT_TRUE(out.opened()) << f.name << ": " << out.message;
            return out.opened();
        };
        kolbarg::GirderState plain = FreshCase();
        ASSERT_TRUE(open(f.With(f.own), plain));
        kolbarg::Recalculate(plain, quiet);
        ASSERT_TRUE(plain.Status.Evaluated()) << f.name << ": " << plain.Status.Reason();
        const auto files = f.Files(Cases());
        EXPECT_EQ(files.size(), f.where.size()) << f.name;
        for (const auto& [c, bytes] : files) {
            SCOPED_TRACE(std::string(f.name) + " " + c->field);
            kolbarg::GirderState read = FreshCase();
            if (!open(bytes, read)) continue;
            kolbarg::GirderInput typed = read.Input;
            RowOf(c->box).store.put(typed, static_cast<float>(c->value), c->value);
            EXPECT_EQ(RowOf(c->box).store.held(read.Input), RowOf(c->box).store.held(typed));
            ExpectNoVerdict(read);
            EXPECT_EQ(read.Status.Reason(), f.Refusal(*c));
            // Saved, the file keeps the value for the user to mend.
            const kolbarg::GirderState back = SavedAndOpened(read, dir);
            EXPECT_EQ(RowOf(c->box).store.held(back.Input), RowOf(c->box).store.held(typed));
        }
    }
}

// A greyed box refuses nothing: a table grade's yield stress and the
// recommended buckling values are the program's, not the user's.
TEST(BoxRules, GreyedBoxRefusesNothing) {
    kolbarg::GirderState st = FreshCase();
    st.Input.PlateGrade = 2;
    st.Input.OwnValuesContinuous = st.Input.OwnValuesSniped = 0;
    st.Input.fyp = 40;
    st.Input.Km1Continuous = 0;
    st.Input.LkSniped = 1;
    EXPECT_EQ(kolbarg::BoxRefusals(st), "");
    st.Input.OwnValuesSniped = 1;
    EXPECT_EQ(kolbarg::BoxRefusals(st), "Lk (sniped girder) = 1 is refused (50 <= lks)");
}

// The result lines of a batch file of a plain row and `rows` (named by their
// second cell), by that name.
std::map<std::string, std::string> BatchResultLines(const std::vector<std::map<int, std::string>>& rows) {
    std::string file = kolbarg::test::DataLine({{1, "plain"}});
    for (const std::map<int, std::string>& row : rows) file += kolbarg::test::DataLine(row);
    file += "End\r\n";
    kolbarg::GirderState st = FreshCase();
    kolbarg::BatchTable table;
    kolbarg::ParseBatchInput(file, table, st.Profiles);
    common::SilentNotifier quiet;
    return batchtest::LinesByCell(common::SplitLines(kolbarg::BatchResultBytes(table, st, quiet, '.')), 1);
}

// A batch row holding the value is written as not evaluated, naming the field
// and its rule; the row beside it is checked.
TEST(BoxRules, BatchRowValueAgainstItsRuleIsNotEvaluated) {
    std::vector<std::map<int, std::string>> rows;
    for (const RuleCase& c : Cases()) {
        rows.push_back(c.row);
        rows.back()[1] = c.field;
    }
    const auto lines = BatchResultLines(rows);
    ASSERT_EQ(lines.size(), Cases().size() + 1);
    EXPECT_EQ(batchtest::Cells(lines.at("plain"))[66], "Calc OK");
    for (const RuleCase& c : Cases()) {
        const std::vector<std::string> cells = batchtest::Cells(lines.at(c.field));
        ASSERT_EQ(cells.size(), 72u) << c.field;
        EXPECT_EQ(cells[66], "Calc Error, " + std::string(c.field) + " = " + c.refusal);
        // No usage factor: UF1g to UFlv and the yield factors.
        for (int cell : {56, 57, 58, 59, 60, 62, 63, 64, 65, 66}) EXPECT_EQ(cells[cell - 1], " - ") << c.field << cell;
    }
}

// The dimension boxes of the built-up dialogs take a file's or a batch row's
// value as a typed one: the dialog's rule for the kind in use refuses it,
// once the sections are built (a section that cannot be built names its own
// rule first: `shape`, with a part of its words as `refusal`).
struct DimensionCase {
    std::map<int, std::string> row;      // the batch row's profile columns
    void (*set)(kolbarg::GirderInput&);  // the same profile in the case file (the dialog's record and
                                         // the dimensions the file holds)
    const char* refusal;
    bool shape = false;
};

const std::vector<DimensionCase>& DimensionCases() {
    using In = kolbarg::GirderInput;
    static const std::vector<DimensionCase> cases = {
        {{{18, "TG"}, {19, "4x200x1x2"}},
         [](In& in) {
             in.GirderDims.H = in.GirderBuiltUp.T.H = 4;
             in.GirderDims.tw = in.GirderBuiltUp.T.tw = 1;
             in.GirderDims.tf = in.GirderBuiltUp.T.tf = 2;
         },
         "H (girder) = 4 is refused (H >= 5)"},
        {{{18, "TG"}, {19, "600x200x12x0.05"}},
         [](In& in) { in.GirderDims.tf = in.GirderBuiltUp.T.tf = 0.05f; },
         "tf (girder) = 0.05 is refused (tf >= 0.1)"},
        {{{18, "LW"}, {19, "600x200x12x20x-1"}},
         [](In& in) {
             in.GirderType = kolbarg::kBuiltUpL;
             in.GirderDims.aa = in.GirderBuiltUp.L.aa = -1;
         },
         "flange offset a negative",
         true},
        {{{21, "IG"}, {22, "200x4x3x12"}},
         [](In& in) {
             in.StiffenerType = kolbarg::kBuiltUpI;
             in.StiffenerDims.H = in.StiffenerBuiltUp.I.H = 200;
             in.StiffenerDims.B = in.StiffenerBuiltUp.I.B = 4;
             in.StiffenerDims.tw = in.StiffenerBuiltUp.I.tw = 3;
             in.StiffenerDims.tf = in.StiffenerBuiltUp.I.tf = 12;
         },
         "B (stiffener) = 4 is refused (B >= 5)"},
        // The pattern would round it onto the rule's bound: the value's own digits.
        {{{21, "RHS"}, {22, "200x90x0.06"}},
         [](In& in) {
             in.StiffenerType = kolbarg::kRhs;
             in.StiffenerDims.H = in.StiffenerBuiltUp.Rhs.H = 200;
             in.StiffenerDims.B = in.StiffenerBuiltUp.Rhs.B = 90;
             in.StiffenerDims.tw = in.StiffenerBuiltUp.Rhs.tw = 0.06f;
         },
         "tw (stiffener) = 0.06 is refused (tw >= 0.1)"},
    };
    return cases;
}

TEST(BoxRules, CaseFileDimensionAgainstItsDialogsRuleGetsNoVerdict) {
    common::SilentNotifier quiet;
    for (const DimensionCase& c : DimensionCases()) {
        kolbarg::GirderState written = FreshCase();
        c.set(written.Input);
        kolbarg::GirderState read = FreshCase();
        kolbarg::ParseInputFile(kolbarg::InputFileBytes(written.Input), read.Input, {read.Materials, read.Profiles});
        kolbarg::Recalculate(read, quiet);
        ASSERT_TRUE(read.Status.NotEvaluated()) << c.refusal;
        EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, read.Status.Reason())) << read.Status.Reason();
        EXPECT_EQ(read.UFs.UF2g, static_cast<float>(common::kNotComputed)) << c.refusal;
        EXPECT_EQ(read.Results.BucklingRow2.Ratio, "N/A") << c.refusal;
    }
}

TEST(BoxRules, BatchRowDimensionAgainstItsDialogsRuleIsNotEvaluated) {
    std::vector<std::map<int, std::string>> rows;
    for (const DimensionCase& c : DimensionCases()) {
        rows.push_back(c.row);
        rows.back()[1] = c.refusal;
    }
    const auto lines = BatchResultLines(rows);
    ASSERT_EQ(lines.size(), DimensionCases().size() + 1);
    EXPECT_EQ(batchtest::Cells(lines.at("plain"))[66], "Calc OK");
    for (const DimensionCase& c : DimensionCases()) {
        const std::vector<std::string> cells = batchtest::Cells(lines.at(c.refusal));
        ASSERT_EQ(cells.size(), 72u) << c.refusal;
        ASSERT_EQ(cells[66].rfind("Calc Error, ", 0), 0u) << cells[66];
        EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, cells[66].substr(12))) << cells[66];
        EXPECT_EQ(cells[55], " - ") << c.refusal;
    }
}

// A built-up dimension of the kind in use against its dialog's rule, in a
// file of every format and version that holds it (a value that a reader
// rounding to whole numbers would put onto the bound among them): `dims` the
// dimensions written over the kind's sound ones (600 x 200 x 12 x 20, aa 0
// for the girder; 200 x 90 x 9 x 12 for the stiffener), `box`'s among them,
// with the section still built (where it cannot be, `shape`, it names its
// own rule).
struct FileDimensionCase {
    bool girder;
    std::int16_t kind;
    const char* box;
    std::map<std::string, double> dims;
    const char* refusal;
    bool shape = false;
};

const std::vector<FileDimensionCase>& FileDimensionCases() {
    using kolbarg::kBuiltUpFlatBar, kolbarg::kBuiltUpI, kolbarg::kBuiltUpL, kolbarg::kBuiltUpT, kolbarg::kRhs,
        kolbarg::kTrapezoid;
    static const std::vector<FileDimensionCase> cases = {
        {true, kBuiltUpT, "isth", {{"isth", 4}, {"isttw", 1}, {"isttf", 2}}, "H (girder) = 4 is refused (H >= 5)"},
        {true, kBuiltUpT, "istb", {{"istb", 4.6}, {"isttw", 1}}, "B (girder) = 4.6 is refused (B >= 5)"},
        {true, kBuiltUpT, "isttw", {{"isttw", 0.06}}, "tw (girder) = 0.06 is refused (tw >= 0.1)"},
        {true, kBuiltUpT, "isttf", {{"isttf", 0.05}}, "tf (girder) = 0.05 is refused (tf >= 0.1)"},
        {true, kRhs, "isth", {{"isth", 4.9}, {"istb", 100}, {"isttw", 1}}, "H (girder) = 4.9 is refused (H >= 5)"},
        {true, kBuiltUpFlatBar, "isttw", {{"isttw", 0.05}}, "tw (girder) = 0.05 is refused (tw >= 0.1)"},
        {true, kBuiltUpL, "istaa", {{"istaa", -1}}, "flange offset a negative", true},
        {false, kBuiltUpL, "isth", {{"isth", 4}, {"isttw", 1}, {"isttf", 2}}, "H (stiffener) = 4 is refused (H >= 5)"},
        {false, kBuiltUpI, "istb", {{"istb", 4}, {"isttw", 3}}, "B (stiffener) = 4 is refused (B >= 5)"},
        {false, kRhs, "isttw", {{"isttw", 0.06}}, "tw (stiffener) = 0.06 is refused (tw >= 0.1)"},
        {false, kBuiltUpT, "isttf", {{"isttf", 0.05}}, "tf (stiffener) = 0.05 is refused (tf >= 0.1)"},
        {false, kTrapezoid, "istb", {{"istb", 4.6}, {"isttw", 1}}, "B (stiffener) = 4.6 is refused (B >= 5)"},
    };
    return cases;
}

// Where a format holds a member's built-up dimensions: the field (or line) of
// its kind (0: the format's girder is always a built-up T) and of its H, with
// B, tw, tf and, where `aa`, the L girder's offset after it; 0 for a format
// that holds none of them.
struct MemberPlaces {
    int kind = 0;
    int H = 0;
    bool aa = false;
};

std::map<std::string, MemberPlaces> GirderDimensionPlaces() {
    return {{"kbrg 221", {14, 43, true}},
            {"kbrg 219", {14, 46, true}},
            {"kbrg 190", {14, 46}},
            {"fg", {0, 29}},
            {"qng", {11, 42}}};
}
std::map<std::string, MemberPlaces> StiffenerDimensionPlaces() {
    return {{"kbrg 221", {19, 48}}, {"kbrg 219", {19, 51}}, {"kbrg 190", {19, 50}}, {"qng", {16, 46}}};
}

// The same through every format and version that holds built-up dimensions,
// opened as the Open command opens it: the dialog's field holds the value as
// read, the check names the box and its rule as for the current format, and
// the case saved keeps the value. The kind's sound dimensions are checked.
TEST(BoxRules, EveryFormatsDimensionAgainstItsDialogsRuleGetsNoVerdict) {
    const filetest::ScratchFolder scratch("kolbarg_dimension_rules_formats");
    const fs::path& dir = scratch.dir;
    common::SilentNotifier quiet;
    const auto girders = GirderDimensionPlaces();
    const auto stiffeners = StiffenerDimensionPlaces();
    const std::vector<std::string> offsets = {"isth", "istb", "isttw", "isttf", "istaa"};
    std::map<std::string, int> tested;
    for (const Layout& f : Layouts()) {
        for (const FileDimensionCase& c : FileDimensionCases()) {
            const auto& places = c.girder ? girders : stiffeners;
            const auto at = places.find(f.name);
            if (at == places.end()) continue;
            const MemberPlaces& p = at->second;
            if ((p.kind == 0 && c.kind != kolbarg::kBuiltUpT) || (c.box == std::string("istaa") && !p.aa)) continue;
            SCOPED_TRACE(std::string(f.name) + ": " + c.refusal);
            ++tested[f.name];
            std::map<int, std::string> sound = f.own;
            if (p.kind) sound[p.kind] = std::to_string(c.kind);
            const std::vector<double> dims =
                c.girder ? std::vector<double>{600, 200, 12, 20, 0} : std::vector<double>{200, 90, 9, 12};
            for (std::size_t k = 0; k < dims.size() && (k < 4 || p.aa); ++k)
                sound[p.H + static_cast<int>(k)] = common::SeqNumberText(dims[k]);
            std::map<int, std::string> refused = sound;
            for (const auto& [box, value] : c.dims) {
                const auto offset = std::find(offsets.begin(), offsets.end(), box) - offsets.begin();
                refused[p.H + static_cast<int>(offset)] = common::SeqNumberText(value);
            }
            const auto open = [&](const std::map<int, std::string>& values, kolbarg::GirderState& s) {
                const fs::path path = dir / (std::string("case.") + f.name);
                EXPECT_TRUE(common::SaveFileAtomic(path, f.With(values)));
                const kolbarg::OpenOutcome out = kolbarg::OpenInputFile(s, path.string(), f.format);
                EXPECT_TRUE(out.opened()) << out.message;
                return out.opened();
            };
            kolbarg::GirderState plain = FreshCase();
            if (!open(sound, plain)) continue;
            kolbarg::Recalculate(plain, quiet);
            EXPECT_TRUE(plain.Status.Evaluated()) << plain.Status.Reason();

            kolbarg::GirderState read = FreshCase();
            if (!open(refused, read)) continue;
            const kolbarg::ProfileDialogInfo& dialog = *kolbarg::FindProfileDialog(c.girder, c.kind);
            EXPECT_EQ(c.girder ? read.Input.GirderType : read.Input.StiffenerType, c.kind);
            kolbarg::GirderInput typed = read.Input;
            const double value = c.dims.at(c.box);
            kolbarg::StoreDimension(typed, dialog, c.box, {static_cast<float>(value), value});
            const double held = kolbarg::StoredDimension(typed, dialog, c.box);
            EXPECT_EQ(kolbarg::StoredDimension(read.Input, dialog, c.box), held);
            ExpectNoVerdict(read);
            EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, read.Status.Reason())) << read.Status.Reason();
            // Saved, the file keeps the value for the user to mend, and opened
            // again it is refused as before.
            kolbarg::GirderState back = SavedAndOpened(read, dir);
            EXPECT_EQ(kolbarg::StoredDimension(back.Input, dialog, c.box), held);
            ExpectNoVerdict(back);
            EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, back.Status.Reason())) << back.Status.Reason();
        }
    }
    // Every format and version that holds built-up dimensions is tried.
    EXPECT_EQ(tested, (std::map<std::string, int>{
                          {"kbrg 221", 12}, {"kbrg 219", 12}, {"kbrg 190", 11}, {"fg", 4}, {"qng", 11}}));
}

// Only the kinds in use are checked, and a dimension on its rule's bound is
// taken.
TEST(BoxRules, DimensionRulesOfTheKindsInUse) {
    kolbarg::GirderState st = FreshCase();
    st.Input.GirderBuiltUp.L.H = 1;
    st.Input.StiffenerBuiltUp.Rhs.tw = 0;
    auto& t = st.Input.GirderBuiltUp.T;
    t.H = t.B = 5;
    t.tw = t.tf = 0.1;
    EXPECT_EQ(kolbarg::DimensionRefusals(st), "");
    t.tw = 0.09;
    EXPECT_EQ(kolbarg::DimensionRefusals(st), "tw (girder) = 0.09 is refused (tw >= 0.1)");
}

}  // namespace
