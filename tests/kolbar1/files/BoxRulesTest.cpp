// A value its box would refuse gets no verdict however it reaches the case:
// read from a case file or from a batch row, as typed. Every box with a rule,
// each with a value against it (the values the typed-value window test types).
#include <gtest/gtest.h>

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
        {Box::UF, 0.4, "UF", "0.40 is refused (0.5 < UF < 1.5)", 2, "0.4"},
        {Box::fyk, 40, "fyk", "40 is refused (50 <= fyk <= 2000)", 3, "40"},
        {Box::E, 999, "E", "9.99E+2 is refused (1000 <= E-modulus)", 4, "999"},
        {Box::L, 49, "L", "49 is refused (50 <= L)", 6, "49"},
        {Box::s, 49, "s", "49 is refused (50 <= s)", 7, "49"},
        {Box::t, 0.04, "t", "0.0 is refused (0.1 <= t)", 8, "0.04"},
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
