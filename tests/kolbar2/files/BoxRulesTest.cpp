// A value its box would refuse gets no verdict however it reaches the case:
// read from a case file of either format, as typed. Every box with a rule,
// each with a value against it (the values the typed-value window test types).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbar2/engine/InputBoxes.h"
#include "kolbar2/engine/StripCheck.h"
#include "kolbar2/files/InputFiles.h"
#include "tests/common/BoxRows.h"
#include "tests/common/CaseFileFields.h"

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
        {Box::gm, 2.504, "gm", "2.504 is refused (0.5 < gm < 2.5)"},
        {Box::UF, 1.6, "UF", "1.60 is refused (0.5 < UF < 1.5)"},
        {Box::fyk, 2001, "fyk", "2001 is refused (50 <= fyk <= 2000)"},
        {Box::E, 999, "E", "9.99E+2 is refused (1000 <= E-modulus)"},
        {Box::s, 49.9, "s", "49.9 is refused (50 <= s)"},
        {Box::t, 0.05, "t", "0.05 is refused (0.1 <= t)"},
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

using Layout = filetest::Layout<Box>;

std::string Fixture(const char* name) {
    return common::ReadFileBytes(fs::path(MERVANE_TEST_DIR) / "fixtures" / name).value_or("");
}

// Every format the program opens, with the user's own grade (fyk typed).
std::vector<Layout> Layouts() {
    const std::string own = std::to_string(Fresh().Materials.LastGrade());
    return {
        {"kbr2",
         FileFormat::Current,
         Fixture("strip.kbr2"),
         {{4, own}},
         {{Box::fyk, 5}, {Box::E, 6}, {Box::gm, 7}, {Box::UF, 8}, {Box::s, 9}, {Box::t, 10}},
         {}},
        // ".op2" holds no gm, ".qn2" no UF.
        {"op2",
         FileFormat::Old,
         Fixture("strip.op2"),
         {{3, own}},
         {{Box::fyk, 4}, {Box::E, 5}, {Box::UF, 6}, {Box::s, 9}, {Box::t, 10}},
         {}},
        {"qn2",
         FileFormat::Oldest,
         Fixture("strip.qn2"),
         {{3, own}},
         {{Box::fyk, 4}, {Box::E, 5}, {Box::gm, 6}, {Box::s, 7}, {Box::t, 8}},
         {}},
    };
}

using Scratch = filetest::ScratchFolder;

// Opens `bytes` as a file of the layout's format, as the Open command does.
bool Open(const Scratch& scratch, const Layout& f, const std::string& bytes, Plate2State& st) {
    const fs::path path = scratch.dir / (std::string("case.") + f.name);
    EXPECT_TRUE(common::SaveFileAtomic(path, bytes));
    const FileOutcome out = OpenInputFile(path, f.format, st);
    EXPECT_TRUE(out.ok) << f.name << ": " << out.message;
    return out.ok;
}

// The same through every format the program opens: the file opened as the
// Open command opens it holds the value as read, the check names the box
// and its rule, and the case saved keeps the value.
TEST(BoxRules, EveryFormatsValueAgainstItsRuleGetsNoVerdict) {
    const Scratch scratch("kolbar2_box_rules_formats");
    common::SilentNotifier quiet;
    for (const Layout& f : Layouts()) {
        Plate2State plain = Fresh();
        ASSERT_TRUE(Open(scratch, f, f.With(f.own), plain));
        Recalculate(plain, quiet);
        ASSERT_TRUE(plain.Status.Evaluated()) << f.name << ": " << plain.Status.Reason();
        const auto files = f.Files(Cases());
        EXPECT_EQ(files.size(), f.where.size()) << f.name;
        for (const auto& [c, bytes] : files) {
            SCOPED_TRACE(std::string(f.name) + " " + c->field);
            Plate2State read = Fresh();
            if (!Open(scratch, f, bytes, read)) continue;
            Plate2Input typed = read.Input;
            NumberBoxOf(c->box).store.put(typed, static_cast<float>(c->value), c->value);
            EXPECT_EQ(NumberBoxOf(c->box).store.held(read.Input), NumberBoxOf(c->box).store.held(typed));
            Recalculate(read, quiet);
            EXPECT_TRUE(read.Status.NotEvaluated());
            EXPECT_EQ(read.Status.Reason(), "Buckling check not possible: " + f.Refusal(*c) + " ");
            EXPECT_TRUE(read.Values.BucklingRow.Ratio.empty());
            // Saved, the file keeps the value for the user to mend.
            const fs::path saved = scratch.dir / "saved.kbr2";
            ASSERT_TRUE(WriteInputFile(saved, read).ok);
            Plate2State back = Fresh();
            ASSERT_TRUE(OpenInputFile(saved, FileFormat::Current, back).ok);
            EXPECT_EQ(NumberBoxOf(c->box).store.held(back.Input), NumberBoxOf(c->box).store.held(typed));
        }
    }
}

// The whole-number fields (fyk, E) take a number with decimals rounded, in
// a file as in the box: each format refuses the rounded value exactly when
// the box refuses the same text typed, with the box's words.
TEST(BoxRules, WholeNumberFieldsRefuseWhatTheBoxRefuses) {
    const Scratch scratch("kolbar2_box_rules_formats");
    common::SilentNotifier quiet;
    for (const Layout& f : Layouts()) {
        for (const auto& [box, text, refused] : filetest::PlateWholeTexts<Box>()) {
            SCOPED_TRACE(std::string(f.name) + " " + text);
            Plate2State typed = Fresh();
            const NumberBox& row = NumberBoxOf(box);
            const common::BoxReading reading = common::ReadBoxNumber(row, text, typed.Input, typed.DecimalMode, '.');
            ASSERT_EQ(reading.result == common::BoxReading::Result::AgainstRule, refused);
            std::map<int, std::string> values = f.own;
            values[f.where.at(box).at] = text;
            Plate2State read = Fresh();
            if (!Open(scratch, f, f.With(values), read)) continue;
            EXPECT_EQ(row.store.held(read.Input), row.store.held(typed.Input));
            Recalculate(read, quiet);
            if (refused)
                EXPECT_EQ(read.Status.Reason(), "Buckling check not possible: " + std::string(row.field) + " = " +
                                                    common::RuleRefusalText(reading.named, row.warning) + " ");
            else EXPECT_TRUE(read.Status.Evaluated()) << read.Status.Reason();
        }
    }
}

}  // namespace
}  // namespace kolbar2
