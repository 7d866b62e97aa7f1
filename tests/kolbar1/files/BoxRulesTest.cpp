// A value its box would refuse gets no verdict however it reaches the case:
// read from a case file or from a batch row, as typed. Every box with a rule,
// each with a value against it (the values the typed-value window test types).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbar1/engine/NumberBoxes.h"
#include "kolbar1/files/BatchFiles.h"
#include "kolbar1/files/InputFiles.h"
#include "tests/common/BatchRowIndependence.h"
#include "tests/common/BoxRows.h"
#include "tests/common/CaseFileFields.h"
#include "tests/kolbar1/engine/Plate1Fixture.h"

namespace kolbar1 {
namespace {

struct RuleCase {
    Box box;
    double value;
    const char* field;    // as the refusal names it
    const char* refusal;  // what follows "field = "
    int column;           // the batch row's cell that holds it
    const char* cell;
};

const std::vector<RuleCase>& Cases() {
    static const std::vector<RuleCase> cases = {
        {Box::gm, 2.6, "gm", "2.60 is refused (0.5 < gm < 2.5)", 5, "2.6"},
        {Box::UF, 0.499, "UF", "0.499 is refused (0.5 < UF < 1.5)", 2, "0.499"},
        {Box::fyk, 40, "fyk", "40 is refused (50 <= fyk <= 2000)", 3, "40"},
        {Box::E, 999, "E", "9.99E+2 is refused (1000 <= E-modulus)", 4, "999"},
        {Box::L, 49.9, "L", "49.9 is refused (50 <= L)", 6, "49.9"},
        {Box::s, 49, "s", "49 is refused (50 <= s)", 7, "49"},
        {Box::t, 0.05, "t", "0.05 is refused (0.1 <= t)", 8, "0.05"},
    };
    return cases;
}

const NumberBox& RowOf(Box box) { return boxtest::RowOf(NumberBoxes(), box); }

std::string BatchLine(const char* id, int column = -1, const char* cell = "") {
    std::vector<std::string> f = {"Deck", id,     "1",    "235", "210000", "1.15", "2000", "800",
                                  "12",   "-100", "-100", "0",   "0",      "0",    "0"};
    if (column >= 0) f[static_cast<std::size_t>(column)] = cell;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "\t" : "") + f[i];
    return line + "\r\n";
}

TEST(BoxRules, EveryRuledBoxIsTested) {
    std::size_t ruled = 0;
    for (const NumberBox& row : NumberBoxes()) ruled += row.warning != nullptr;
    EXPECT_EQ(ruled, Cases().size());
}

// A case file holding the value opens (the value stands, to be mended) with
// no verdict: the panel says which box refuses it.
TEST(BoxRules, CaseFileValueAgainstItsRuleGetsNoVerdict) {
    common::SilentNotifier quiet;
    Plate1State plain = test::DefaultState();
    Recalculate(plain, quiet);
    ASSERT_TRUE(plain.Status.Evaluated());
    for (const RuleCase& c : Cases()) {
        Plate1State written = test::DefaultState();
        written.Input.MaterialIndex = written.Materials.LastGrade();  // fyk typed
        RowOf(c.box).store.put(written.Input, static_cast<float>(c.value), c.value);
        Plate1State read = test::DefaultState();
        ASSERT_TRUE(ParseInputFile(InputFileBytes(written.Input), FileFormat::Current, read.Materials, read.Input).ok);
        EXPECT_EQ(RowOf(c.box).store.held(read.Input), RowOf(c.box).store.held(written.Input)) << c.field;
        Recalculate(read, quiet);
        ASSERT_TRUE(read.Status.NotEvaluated()) << c.field;
        EXPECT_EQ(read.Status.Reason(), std::string(c.field) + " = " + c.refusal);
        EXPECT_FALSE(read.Values.UFyield || read.Values.UFbuck || read.Values.UFlat) << c.field;
        EXPECT_TRUE(read.Results.Yield.Ratio.empty() && read.Results.Buckling.Ratio.empty()) << c.field;
        EXPECT_FALSE(read.SketchCurrent) << c.field;
    }
    // The yield box of a table grade is greyed: its value is the table's.
    Plate1State table = test::DefaultState();
    table.Input.fyk = 40;
    EXPECT_EQ(BoxRefusals(table), "");
}

namespace fs = std::filesystem;

using Layout = filetest::Layout<Box>;

std::string Fixture(const char* name) {
    return common::ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "fixtures" / name).value_or("");
}

// Every format the program opens, with the user's own grade (fyk typed).
std::vector<Layout> Layouts(const Plate1State& st) {
    const std::string own = std::to_string(st.Materials.LastGrade());
    return {
        {"kbr1",
         FileFormat::Current,
         Fixture("case.kbr1"),
         {{4, own}},
         {{Box::fyk, 5}, {Box::E, 6}, {Box::gm, 7}, {Box::UF, 8}, {Box::L, 9}, {Box::s, 10}, {Box::t, 11}},
         {}},
        // ".op1" holds no gm, ".qn1" no UF.
        {"op1",
         FileFormat::Old,
         Fixture("case.op1"),
         {{3, own}},
         {{Box::fyk, 4}, {Box::E, 5}, {Box::UF, 6}, {Box::L, 8}, {Box::s, 9}, {Box::t, 10}},
         {}},
        {"qn1",
         FileFormat::Oldest,
         Fixture("case.qn1"),
         {{3, own}},
         {{Box::fyk, 4}, {Box::E, 5}, {Box::gm, 6}, {Box::L, 7}, {Box::s, 8}, {Box::t, 9}},
         {}},
    };
}

using Scratch = filetest::ScratchFolder;

// Opens `bytes` as a file of the layout's format, as the Open command does.
bool Open(const Scratch& scratch, const Layout& f, const std::string& bytes, Plate1State& st) {
    const fs::path path = scratch.dir / (std::string("case.") + f.name);
    EXPECT_TRUE(common::SaveFileAtomic(path, bytes));
    const FileOutcome out = OpenInputFile(st, path.string(), f.format);
    EXPECT_TRUE(out.ok) << f.name << ": " << out.message;
    return out.ok;
}

// The same through every format the program opens: the file opened as the
// Open command opens it holds the value as read, the check names the box
// and its rule, and the case saved keeps the value.
TEST(BoxRules, EveryFormatsValueAgainstItsRuleGetsNoVerdict) {
    const Scratch scratch("kolbar1_box_rules_formats");
    common::SilentNotifier quiet;
    for (const Layout& f : Layouts(test::DefaultState())) {
        Plate1State plain = test::DefaultState();
        ASSERT_TRUE(Open(scratch, f, f.With(f.own), plain));
        Recalculate(plain, quiet);
        ASSERT_TRUE(plain.Status.Evaluated()) << f.name << ": " << plain.Status.Reason();
        const auto files = f.Files(Cases());
        EXPECT_EQ(files.size(), f.where.size()) << f.name;
        for (const auto& [c, bytes] : files) {
            SCOPED_TRACE(std::string(f.name) + " " + c->field);
            Plate1State read = test::DefaultState();
            if (!Open(scratch, f, bytes, read)) continue;
            Plate1Input typed = read.Input;
            RowOf(c->box).store.put(typed, static_cast<float>(c->value), c->value);
            EXPECT_EQ(RowOf(c->box).store.held(read.Input), RowOf(c->box).store.held(typed));
            Recalculate(read, quiet);
            EXPECT_TRUE(read.Status.NotEvaluated());
            EXPECT_EQ(read.Status.Reason(), f.Refusal(*c));
            EXPECT_FALSE(read.Values.UFyield || read.Values.UFbuck || read.Values.UFlat);
            EXPECT_TRUE(read.Results.Yield.Ratio.empty() && read.Results.Buckling.Ratio.empty());
            EXPECT_FALSE(read.SketchCurrent);
            // Saved, the file keeps the value for the user to mend.
            const std::string saved = (scratch.dir / "saved.kbr1").string();
            ASSERT_TRUE(WriteInputFile(read, saved).ok);
            Plate1State back = test::DefaultState();
            ASSERT_TRUE(OpenInputFile(back, saved, FileFormat::Current).ok);
            EXPECT_EQ(RowOf(c->box).store.held(back.Input), RowOf(c->box).store.held(typed));
        }
    }
}

// The whole-number fields (fyk, E) take a number with decimals rounded, in
// a file as in the box: each format refuses the rounded value exactly when
// the box refuses the same text typed, with the box's words.
TEST(BoxRules, WholeNumberFieldsRefuseWhatTheBoxRefuses) {
    const Scratch scratch("kolbar1_box_rules_formats");
    common::SilentNotifier quiet;
    for (const Layout& f : Layouts(test::DefaultState())) {
        for (const auto& [box, text, refused] : filetest::PlateWholeTexts<Box>()) {
            SCOPED_TRACE(std::string(f.name) + " " + text);
            Plate1State typed = test::DefaultState();
            typed.Input.MaterialIndex = typed.Materials.LastGrade();
            const common::BoxReading reading =
                common::ReadBoxNumber(RowOf(box), text, typed.Input, typed.DecimalMode, '.');
            ASSERT_EQ(reading.result == common::BoxReading::Result::AgainstRule, refused);
            std::map<int, std::string> values = f.own;
            values[f.where.at(box).at] = text;
            Plate1State read = test::DefaultState();
            if (!Open(scratch, f, f.With(values), read)) continue;
            EXPECT_EQ(RowOf(box).store.held(read.Input), RowOf(box).store.held(typed.Input));
            Recalculate(read, quiet);
            if (refused)
                EXPECT_EQ(read.Status.Reason(), std::string(RowOf(box).field) + " = " +
                                                    common::RuleRefusalText(reading.named, RowOf(box).warning));
            else EXPECT_TRUE(read.Status.Evaluated()) << read.Status.Reason();
        }
    }
}

// A batch row holding the value is written as not evaluated, naming the field
// and its rule; the row beside it is checked.
TEST(BoxRules, BatchRowValueAgainstItsRuleIsNotEvaluated) {
    std::string file = BatchLine("plain");
    for (const RuleCase& c : Cases()) file += BatchLine(c.field, c.column, c.cell);
    file += "End\r\n";
    Plate1State st = test::DefaultState();
    ASSERT_TRUE(ParseBatchInput(file, 0, st.Batch).ok);
    common::SilentNotifier quiet;
    const auto lines = batchtest::LinesByCell(common::SplitLines(BatchResultsBytes(st, quiet)), 1);
    ASSERT_EQ(lines.size(), Cases().size() + 1);
    const std::vector<std::string> plain = batchtest::Cells(lines.at("plain"));
    ASSERT_GE(plain.size(), 5u);
    EXPECT_EQ(plain[plain.size() - 2], " OK");
    for (const RuleCase& c : Cases()) {
        const std::vector<std::string> cells = batchtest::Cells(lines.at(c.field));
        ASSERT_EQ(cells.size(), plain.size()) << c.field;
        EXPECT_EQ(cells.back(), std::string(c.field) + " = " + c.refusal);
        EXPECT_EQ(cells[cells.size() - 2], " NOK") << c.field;
        for (std::size_t k = cells.size() - 5; k < cells.size() - 2; ++k) EXPECT_EQ(cells[k], "n/a") << c.field;
    }
}

}  // namespace
}  // namespace kolbar1
