// A value its box would refuse gets no verdict however it reaches the case:
// read from a case file of either format, as typed. Every box with a rule,
// each with a value against it (the values the typed-value window test types).
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbar2/engine/InputBoxes.h"
#include "kolbar2/engine/StripCheck.h"
#include "kolbar2/files/InputFiles.h"

namespace kolbar2 {
namespace {

namespace fs = std::filesystem;

struct RuleCase {
    Box box;
    double value;
    const char* field;    // as the refusal names it
    const char* refusal;  // what follows "field = "
};

const std::vector<RuleCase>& Cases() {
    static const std::vector<RuleCase> cases = {
        {Box::gm, 2.6, "gm", "2.60 is refused (0.5 < gm < 2.5)"},
        {Box::UF, 1.6, "UF", "1.60 is refused (0.5 < UF < 1.5)"},
        {Box::fyk, 2001, "fyk", "2001 is refused (50 <= fyk <= 2000)"},
        {Box::E, 999, "E", "9.99E+2 is refused (1000 <= E-modulus)"},
        {Box::s, 49, "s", "49 is refused (50 <= s)"},
        {Box::t, 0.04, "t", "0.0 is refused (0.1 <= t)"},
    };
    return cases;
}

Plate2State Fresh() {
    Plate2State state;
    common::ParseMaterials(
        "\"NV-NS\",235,16,235,40,225,63,215,80,215,100,200,150,185\r\n"
        "\"User defined\",0,0,0,0,0,0,0,0,0,0,0,0,0\r\n",
        "test", state.Materials);
    SetDefaultInput(state);
    state.Input.MaterialIndex = state.Materials.LastGrade();  // fyk typed
    state.Input.fyk = 355;
    return state;
}

TEST(BoxRules, EveryRuledBoxIsTested) {
    std::size_t ruled = 0;
    for (const NumberBox& row : NumberBoxes()) ruled += row.warning != nullptr;
    EXPECT_EQ(ruled, Cases().size());
}

// A case file holding the value opens (the value stands, to be mended) with
// no verdict: the panel says which box refuses it.
TEST(BoxRules, CaseFileValueAgainstItsRuleGetsNoVerdict) {
    const fs::path dir = fs::temp_directory_path() / ("kolbar2_box_rules_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    common::SilentNotifier quiet;
    Plate2State plain = Fresh();
    Recalculate(plain, quiet);
    ASSERT_TRUE(plain.Status.Evaluated()) << plain.Status.Reason();
    for (const RuleCase& c : Cases()) {
        Plate2State written = Fresh();
        NumberBoxOf(c.box).store.put(written.Input, static_cast<float>(c.value), c.value);
        const fs::path path = dir / (std::string(c.field) + ".kbr2");
        ASSERT_TRUE(WriteInputFile(path, written).ok) << c.field;
        Plate2State read = Fresh();
        ASSERT_TRUE(OpenInputFile(path, common::FileFormat::Current, read).ok) << c.field;
        EXPECT_EQ(NumberBoxOf(c.box).store.held(read.Input), NumberBoxOf(c.box).store.held(written.Input)) << c.field;
        Recalculate(read, quiet);
        ASSERT_TRUE(read.Status.NotEvaluated()) << c.field;
        EXPECT_EQ(read.Status.Reason(),
                  "Buckling check not possible: " + std::string(c.field) + " = " + c.refusal + " ");
        EXPECT_TRUE(read.Values.BucklingRow.Ratio.empty()) << c.field;
    }
    fs::remove_all(dir);
    // The yield box of a table grade is greyed: its value is the table's.
    Plate2State table = Fresh();
    table.Input.MaterialIndex = 0;
    table.Input.fyk = 2001;
    EXPECT_EQ(BoxRefusals(table), "");
}

}  // namespace
}  // namespace kolbar2
