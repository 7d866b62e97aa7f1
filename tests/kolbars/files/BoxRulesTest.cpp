// A value its box would refuse gets no verdict however it reaches the case:
// read from a case file or from a batch row, as typed. Every box with a rule,
// each with a value against it (the values the typed-value window test types).
#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <type_traits>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbars/engine/DimensionBoxes.h"
#include "kolbars/engine/NumberBoxes.h"
#include "kolbars/engine/Recalculate.h"
#include "kolbars/files/BatchFiles.h"
#include "kolbars/files/InputFiles.h"
#include "tests/common/BatchRowIndependence.h"
#include "tests/common/BoxRows.h"
#include "tests/common/CaseFileFields.h"
#include "tests/kolbars/files/BatchLines.h"
#include "tests/kolbars/files/FilesFixture.h"

namespace kolbars::test {
namespace {

using RuleCase = boxtest::RuleCase<Box>;

// fyp 355 and gm 1.15 give TauRd = 355 / sqrt(3) / 1.15 = 178.2 MPa.
const std::vector<RuleCase>& Cases() {
    static const std::vector<RuleCase> cases = {
        {Box::gm, 0.4, "gm", "0.40 is refused (0.5 < gm < 2.5)", {{7, "0.4"}}},
        {Box::UF, 12, "UF", "12.00 is refused (0.5 < UF < 1.5)", {{3, "12"}}},
        {Box::fyp, 2001, "fyp", "2001 is refused (50 <= fyp <= 2000)", {{4, "2001"}}},
        {Box::fys, 40, "fys", "40 is refused (50 <= fys <= 2000)", {{5, "40"}}},
        // 999.6 is refused: its pattern writes it 1.00E+3, but the rule is the
        // value's, not its text's.
        {Box::E, 999.6, "E", "999.6 is refused (1000 <= E-modulus)", {{6, "999.6"}}},
        {Box::lkc,
         49,
         "lk (continuous stiffener)",
         "49 is refused (50 <= lkc)",
         {{10, "1"}, {11, "49"}, {12, "12"}, {13, "12"}}},
        {Box::Km1Continuous,
         2.9,
         "km1 (continuous stiffener)",
         "2.9 is refused (3 <= moment factor <= 40)",
         {{10, "1"}, {11, "3000"}, {12, "12"}, {13, "2.9"}}},
        {Box::Km2Continuous,
         40.1,
         "km2 (continuous stiffener)",
         "40.1 is refused (3 <= moment factor <= 40)",
         {{10, "1"}, {11, "3000"}, {12, "40.1"}, {13, "12"}}},
        {Box::lks,
         49,
         "lk (sniped stiffener)",
         "49 is refused (50 <= lks)",
         {{9, "1"}, {10, "1"}, {11, "49"}, {12, "12"}}},
        {Box::Km2Sniped,
         0,
         "km2 (sniped stiffener)",
         "0.0 is refused (3 <= moment factor <= 40)",
         {{9, "1"}, {10, "1"}, {11, "3000"}, {12, "0"}}},
        {Box::l, 49, "l", "49 is refused (l >= 50)", {{18, "49"}}},
        {Box::Lg, 49.9, "Lg", "49.9 is refused (Lg >= 50)", {{19, "49.9"}}},
        {Box::t, 0.05, "t", "0.05 is refused (0.1 <= t)", {{20, "0.05"}}},
        {Box::s1, 9.9, "s1", "9.9 is refused (10 <= s1)", {{21, "9.9"}}},
        {Box::s2, 9, "s2", "9 is refused (10 <= s2)", {{22, "9"}}},
        {Box::lt, 49, "lt", "49 is refused (50 <= lt)", {{23, "49"}}},
        {Box::Tau,
         500.04,
         "Tau",
         "500.04 is refused (Tau < TauRd =178 MPa, ref ch 7.4 in DNV-RP-C201)",
         {{28, "500.04"}}},
    };
    return cases;
}

const NumberBox& RowOf(Box box) { return boxtest::RowOf(NumberBoxes(), box); }

using BoxRules = FilesTest;

// Every box that has a rule is in the table (Tau's is its own).
TEST_F(BoxRules, EveryRuledBoxIsTested) {
    std::size_t ruled = 0;
    for (const NumberBox& row : NumberBoxes()) ruled += row.warning != nullptr;
    EXPECT_EQ(ruled + 1, Cases().size());
}

// A case file holding the value opens (the value stands, to be mended) with
// no verdict: the check says which box refuses it and no usage factor stands.
TEST_F(BoxRules, CaseFileValueAgainstItsRuleGetsNoVerdict) {
    common::SilentNotifier quiet;
    StiffenerState plain = state;
    RecalculateChecks(plain, quiet);
    ASSERT_FALSE(plain.Status.NotEvaluated()) << plain.Status.Reason();
    const StiffenerState fresh = state;
    for (const RuleCase& c : Cases()) {
        StiffenerState written = fresh;
        StiffenerInput& in = written.Input;
        // The yield boxes of the user's own grade and the own buckling values
        // are the boxes a user types into.
        in.PlateGrade = written.Materials.LastGrade();
        in.StiffenerGrade = written.MemberMaterials.LastGrade();
        in.OwnValuesContinuous = in.OwnValuesSniped = 1;
        in.fyp = in.fys = 355;
        in.gm = 1.15f;
        RowOf(c.box).store.put(in, static_cast<float>(c.value), c.value);
        const std::string bytes = InputFileBytes(in, written.CurrentStiffener);

        StiffenerState read = fresh;
        ParseInputFile(bytes, common::FileFormat::Current, read, read.Input, read.CurrentStiffener);
        EXPECT_EQ(RowOf(c.box).store.held(read.Input), RowOf(c.box).store.held(in)) << c.field;
        RecalculateChecks(read, quiet);
        ASSERT_TRUE(read.Status.NotEvaluated()) << c.field;
        EXPECT_EQ(read.Status.Reason(), std::string(c.field) + " = " + c.refusal);
        EXPECT_TRUE(read.CapacityStatus.NotEvaluated()) << c.field;
        for (double uf : {read.UFs.UF1s, read.UFs.UF2p, read.UFs.UFp1, read.UFs.UFyp, read.UFs.UFpyield})
            EXPECT_EQ(uf, common::kNotComputed) << c.field;
        // The capacity curves' runs refuse it as well.
        StiffenerState quietRun = read;
        RecalculateQuiet(quietRun, quiet);
        EXPECT_TRUE(quietRun.Status.NotEvaluated()) << c.field;
    }
}

using Layout = filetest::Layout<Box>;
using filetest::Place;

// A case opened from a file is checked with no verdict: not evaluated, no
// capacity curve and no usage factor.
void ExpectNoVerdict(StiffenerState& read) {
    common::SilentNotifier quiet;
    RecalculateChecks(read, quiet);
    EXPECT_TRUE(read.Status.NotEvaluated());
    EXPECT_TRUE(read.CapacityStatus.NotEvaluated());
    for (double uf : {read.UFs.UF1s, read.UFs.UF2p, read.UFs.UFp1, read.UFs.UFyp, read.UFs.UFpyield})
        EXPECT_EQ(uf, common::kNotComputed);
}

// The case saved in the current format into `dir` and opened again over `fresh`.
StiffenerState SavedAndOpened(StiffenerState& read, StiffenerState fresh, const std::filesystem::path& dir) {
    EXPECT_TRUE(WriteInputFile(dir / "saved.kbrs", read).ok);
    EXPECT_TRUE(OpenInputFile(dir / "saved.kbrs", FileFormat::Current, fresh).ok);
    return fresh;
}

// The lines of a ".kbrs" file: versions up to 190 hold neither the
// stiffness-control and web-stiffener flags (before gm) nor a (before km1).
std::map<Box, Place> KbrsLines(int version) {
    const int k = version > 190 ? 0 : -2;
    const int km = version > 190 ? 0 : -3;
    return {{Box::gm, {17 + k}},
            {Box::UF, {18 + k}},
            {Box::fyp, {19 + k}},
            {Box::fys, {20 + k}},
            {Box::E, {21 + k}},
            {Box::s1, {22 + k}},
            {Box::s2, {23 + k}},
            {Box::l, {24 + k}},
            {Box::lks, {25 + k}},
            {Box::lkc, {26 + k}},
            {Box::lt, {27 + k}},
            {Box::Lg, {28 + k}},
            {Box::t, {29 + k}},
            {Box::Tau, {34 + k}},
            {Box::Km1Continuous, {44 + km}},
            {Box::Km2Sniped, {45 + km}},
            {Box::Km2Continuous, {46 + km}}};
}

std::vector<Layout> Layouts(const StiffenerState& st) {
    const std::string plate = std::to_string(st.Materials.LastGrade());
    const std::string member = std::to_string(st.MemberMaterials.LastGrade());
    std::vector<Layout> layouts;
    for (int version : {220, 190}) {
        const int k = version > 190 ? 0 : -2;
        layouts.push_back({version > 190 ? "kbrs 220" : "kbrs 190",
                           FileFormat::Current,
                           FileOfVersion(version),
                           {{4, plate}, {5, member}, {7, "1"}, {8, "1"}, {19 + k, "355"}, {20 + k, "355"}},
                           KbrsLines(version),
                           {}});
    }
    // ".ops" holds no gm (1.00): TauRd = 355 / sqrt(3) / 1.00 = 205 MPa. Its
    // buckling lengths are fractions of l = 4096 (1.5: 6144 mm, also with
    // an l of 49 mm); 49 / 4096 has an exact binary form.
    layouts.push_back({"ops",
                       FileFormat::Old,
                       ReadBytes(Fixture("case.ops")),
                       {{3, plate},
                        {4, member},
                        {7, "1"},
                        {8, "1"},
                        {16, "355"},
                        {17, "355"},
                        {19, "4096"},
                        {41, "1.5"},
                        {46, "1.5"}},
                       {{Box::UF, {15}},
                        {Box::fyp, {16}},
                        {Box::fys, {17}},
                        {Box::E, {18}},
                        {Box::l, {19}},
                        {Box::s1, {20}},
                        {Box::s2, {21}},
                        {Box::lt, {22}},
                        {Box::Lg, {25}},
                        {Box::t, {26}},
                        {Box::Tau, {31}},
                        {Box::lkc, {41, 4096}},
                        {Box::Km2Continuous, {43}},
                        {Box::Km1Continuous, {44}},
                        {Box::Km2Sniped, {45}},
                        {Box::lks, {46, 4096}}},
                       {{Box::Tau, "500.04 is refused (Tau < TauRd =205 MPa, ref ch 7.4 in DNV-RP-C201)"}}});
    // ".qns" holds no UF.
    layouts.push_back({"qns",
                       FileFormat::Oldest,
                       ReadBytes(Fixture("case.qns")),
                       {{3, plate}, {4, member}, {6, "1"}, {7, "1"}, {15, "1.15"}, {16, "355"}, {17, "355"}},
                       {{Box::gm, {15}},
                        {Box::fyp, {16}},
                        {Box::fys, {17}},
                        {Box::E, {18}},
                        {Box::s1, {19}},
                        {Box::s2, {20}},
                        {Box::l, {23}},
                        {Box::lks, {24}},
                        {Box::lkc, {25}},
                        {Box::lt, {26}},
                        {Box::Lg, {27}},
                        {Box::t, {28}},
                        {Box::Tau, {33}},
                        {Box::Km1Continuous, {42}},
                        {Box::Km2Sniped, {43}},
                        {Box::Km2Continuous, {44}}},
                       {}});
    return layouts;
}

// The same through every format the program opens, the older ones and each
// version of the current one: the file opened as the Open command opens it
// holds the value as read, the check names the box and its rule, and the
// case saved keeps the value.
TEST_F(BoxRules, EveryFormatsValueAgainstItsRuleGetsNoVerdict) {
    common::SilentNotifier quiet;
    for (const Layout& f : Layouts(state)) {
        const auto open = [&](const std::string& bytes, StiffenerState& s) {
            const auto path = dir / (std::string("case.") + f.name);
            EXPECT_TRUE(common::SaveFileAtomic(path, bytes));
            const InputFileOutcome out = OpenInputFile(path, f.format, s);
            EXPECT_TRUE(out.ok) << f.name << ": " << out.message << " " << out.detail;
            return out.ok;
        };
        StiffenerState plain = state;
        ASSERT_TRUE(open(f.With(f.own), plain));
        RecalculateChecks(plain, quiet);
        ASSERT_FALSE(plain.Status.NotEvaluated()) << f.name << ": " << plain.Status.Reason();
        const auto files = f.Files(Cases());
        EXPECT_EQ(files.size(), f.where.size()) << f.name;
        for (const auto& [c, bytes] : files) {
            SCOPED_TRACE(std::string(f.name) + " " + c->field);
            StiffenerState read = state;
            if (!open(bytes, read)) continue;
            StiffenerInput typed = read.Input;
            RowOf(c->box).store.put(typed, static_cast<float>(c->value), c->value);
            EXPECT_EQ(RowOf(c->box).store.held(read.Input), RowOf(c->box).store.held(typed));
            ExpectNoVerdict(read);
            EXPECT_EQ(read.Status.Reason(), f.Refusal(*c));
            // Saved, the file keeps the value for the user to mend.
            const StiffenerState back = SavedAndOpened(read, state, dir);
            EXPECT_EQ(RowOf(c->box).store.held(back.Input), RowOf(c->box).store.held(typed));
        }
    }
}

// The result lines of a batch file of a plain row and `rows` (named by their
// second cell), by that name, run from the case `st`.
std::map<std::string, std::string> BatchResultLines(StiffenerState st,
                                                    const std::vector<std::map<int, std::string>>& rows) {
    std::string file = DataLine({{1, "plain"}}) + "\r\n";
    for (const std::map<int, std::string>& row : rows) file += DataLine(row) + "\r\n";
    file += "End\r\n";
    common::SilentNotifier quiet;
    BatchTable table;
    EXPECT_TRUE(ParseBatchInput(file, st, table, quiet).ok);
    return batchtest::LinesByCell(common::SplitLines(BatchResultBytes(st, table)), 1);
}

// A batch row holding the value is written as not evaluated, naming the field
// and its rule; the row beside it is checked.
TEST_F(BoxRules, BatchRowValueAgainstItsRuleIsNotEvaluated) {
    std::vector<std::map<int, std::string>> rows;
    for (const RuleCase& c : Cases()) {
        rows.push_back(c.row);
        rows.back()[1] = c.field;
    }
    const auto lines = BatchResultLines(state, rows);
    ASSERT_EQ(lines.size(), Cases().size() + 1);
    EXPECT_EQ(batchtest::Cells(lines.at("plain")).back(), "Calc OK");
    for (const RuleCase& c : Cases()) {
        const std::vector<std::string> cells = batchtest::Cells(lines.at(c.field));
        ASSERT_EQ(cells.size(), 68u) << c.field;
        EXPECT_EQ(cells.back(), "Calc Error, " + std::string(c.field) + " = " + c.refusal);
        // No usage factor: UFp1 to UFv and the yield factors.
        for (std::size_t cell = 52; cell < 67; ++cell) {
            if (cell == 59) continue;  // "Yield"
            EXPECT_EQ(cells[cell], "n/a") << c.field << " cell " << cell;
        }
    }
}

// The dimension boxes of the built-up dialog take a file's or a batch row's
// value as a typed one: the dialog's rule for the kind in use refuses it,
// once the section is built (a section that cannot be built names its own
// rule first: `shape`, with a part of its words as `refusal`).
struct DimensionCase {
    const char* code;  // the batch row's profile
    const char* dimensions;
    std::int16_t kind;  // the same profile in the case file: its kind and dimensions
    std::vector<std::pair<Dimension, double>> values;
    const char* refusal;
    bool shape = false;
};

const std::vector<DimensionCase>& DimensionCases() {
    using enum Dimension;
    static const std::vector<DimensionCase> cases = {
        {"LW", "4x90x9x2x0", kBuiltUpL, {{H, 4}, {B, 90}, {tw, 9}, {tf, 2}, {a, 0}}, "H = 4 is refused (H >= 5)"},
        {"LW",
         "200x90x9x12x-1",
         kBuiltUpL,
         {{H, 200}, {B, 90}, {tw, 9}, {tf, 12}, {a, -1}},
         "flange offset a negative",
         true},
        {"TPZ", "200x4x50x1", kTrapezoid, {{H, 200}, {B, 4}, {a, 50}, {tw, 1}}, "B = 4 is refused (B >= 5)"},
        {"TPZ", "200x90x-1x9", kTrapezoid, {{H, 200}, {B, 90}, {a, -1}, {tw, 9}}, "a = -1 is refused (a >= 0)"},
        // The pattern would round it onto the rule's bound: the value's own digits.
        {"RHS", "200x90x0.06", kRHS, {{H, 200}, {B, 90}, {tw, 0.06}}, "tw = 0.06 is refused (tw >= 0.1)"},
        {"IG", "200x90x9x0", kBuiltUpI, {{H, 200}, {B, 90}, {tw, 9}, {tf, 0}}, "tf = 0.0 is refused (tf >= 0.1)"},
    };
    return cases;
}

TEST_F(BoxRules, CaseFileDimensionAgainstItsDialogsRuleGetsNoVerdict) {
    common::SilentNotifier quiet;
    const StiffenerState fresh = state;
    for (const DimensionCase& c : DimensionCases()) {
        StiffenerState written = fresh;
        written.Input.ProfileType = c.kind;
        for (const auto& [dimension, value] : c.values)
            WithBuiltUpField(written.Input, c.kind, dimension, [v = value](auto& field) { field = v; });
        const std::string bytes = InputFileBytes(written.Input, written.CurrentStiffener);
        StiffenerState read = fresh;
        ParseInputFile(bytes, common::FileFormat::Current, read, read.Input, read.CurrentStiffener);
        RecalculateChecks(read, quiet);
        ASSERT_TRUE(read.Status.NotEvaluated()) << c.refusal;
        EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, read.Status.Reason())) << read.Status.Reason();
        for (double uf : {read.UFs.UF1s, read.UFs.UF2p, read.UFs.UFyp})
            EXPECT_EQ(uf, common::kNotComputed) << c.refusal;
    }
}

TEST_F(BoxRules, BatchRowDimensionAgainstItsDialogsRuleIsNotEvaluated) {
    std::vector<std::map<int, std::string>> rows;
    for (const DimensionCase& c : DimensionCases()) rows.push_back({{1, c.refusal}, {16, c.code}, {17, c.dimensions}});
    const auto lines = BatchResultLines(state, rows);
    ASSERT_EQ(lines.size(), DimensionCases().size() + 1);
    EXPECT_EQ(batchtest::Cells(lines.at("plain")).back(), "Calc OK");
    for (const DimensionCase& c : DimensionCases()) {
        const std::vector<std::string> cells = batchtest::Cells(lines.at(c.refusal));
        ASSERT_EQ(cells.size(), 68u) << c.refusal;
        ASSERT_EQ(cells.back().rfind("Calc Error, ", 0), 0u) << cells.back();
        EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, cells.back().substr(12))) << cells.back();
        EXPECT_EQ(cells[52], "n/a") << c.refusal;
    }
}

// A built-up dimension of the kind in use against its dialog's rule, in a
// file of every format and version that holds it (a value that a reader
// rounding to whole numbers would put onto the bound among them): `values`
// written over the kind's sound dimensions (200 x 90 x 9 x 12, a 50 for a
// trapezoid and 0 for an L), `dimension`'s among them, with the section still
// built (where it cannot be, `shape`, it names its own rule).
struct FileDimensionCase {
    std::int16_t kind;
    Dimension dimension;
    std::map<Dimension, double> values;
    const char* refusal;
    bool shape = false;
};

const std::vector<FileDimensionCase>& FileDimensionCases() {
    using enum Dimension;
    static const std::vector<FileDimensionCase> cases = {
        {kBuiltUpL, H, {{H, 4}, {tf, 2}}, "H = 4 is refused (H >= 5)"},
        {kBuiltUpT, B, {{B, 4.6}, {tw, 1}}, "B = 4.6 is refused (B >= 5)"},
        {kBuiltUpFlatBar, tw, {{tw, 0.05}}, "tw = 0.05 is refused (tw >= 0.1)"},
        {kRHS, tw, {{tw, 0.06}}, "tw = 0.06 is refused (tw >= 0.1)"},
        {kBuiltUpI, tf, {{tf, 0.05}}, "tf = 0.05 is refused (tf >= 0.1)"},
        {kTrapezoid, H, {{H, 4.6}, {tw, 1}}, "H = 4.6 is refused (H >= 5)"},
        {kTrapezoid, a, {{a, -1}}, "a = -1 is refused (a >= 0)"},
        {kBuiltUpL, a, {{a, -1}}, "flange offset a negative", true},
    };
    return cases;
}

// Where a format holds the built-up dimensions: the field (or line) of the
// profile kind and of H, with B, tw and tf after it, of the trapezoid's a
// (c) and of the built-up L's a (0: not held).
struct DimensionPlaces {
    int kind;
    int H;
    int trapezoidA;
    int lA = 0;
};

std::map<std::string, DimensionPlaces> DimensionPlacesOf() {
    return {{"kbrs 220", {10, 37, 42, 43}}, {"kbrs 190", {10, 35, 40}}, {"ops", {10, 34, 38}}, {"qns", {10, 36, 41}}};
}

// The same through every format and version, opened as the Open command
// opens it: the dialog's field holds the value as read, the check names the
// box and its rule as for the current format, and the case saved keeps the
// value. The kind's sound dimensions are checked.
TEST_F(BoxRules, EveryFormatsDimensionAgainstItsDialogsRuleGetsNoVerdict) {
    common::SilentNotifier quiet;
    const auto places = DimensionPlacesOf();
    std::map<std::string, int> tested;
    for (const Layout& f : Layouts(state)) {
        const DimensionPlaces& p = places.at(f.name);
        const auto placeOf = [&](Dimension d, std::int16_t kind) {
            switch (d) {
            case Dimension::H: return p.H;
            case Dimension::B: return p.H + 1;
            case Dimension::tw: return p.H + 2;
            case Dimension::tf: return p.H + 3;
            case Dimension::a: return kind == kTrapezoid ? p.trapezoidA : p.lA;
            }
            return 0;
        };
        for (const FileDimensionCase& c : FileDimensionCases()) {
            if (placeOf(c.dimension, c.kind) == 0) continue;
            SCOPED_TRACE(std::string(f.name) + ": " + c.refusal);
            ++tested[f.name];
            std::map<int, std::string> sound = f.own;
            sound[p.kind] = std::to_string(c.kind);
            using enum Dimension;
            for (const auto& [d, value] : std::map<Dimension, double>{{H, 200}, {B, 90}, {tw, 9}, {tf, 12}})
                sound[placeOf(d, c.kind)] = common::SeqNumberText(value);
            sound[p.trapezoidA] = "50";
            if (p.lA) sound[p.lA] = "0";
            std::map<int, std::string> refused = sound;
            for (const auto& [d, value] : c.values) refused[placeOf(d, c.kind)] = common::SeqNumberText(value);
            const auto open = [&](const std::map<int, std::string>& values, StiffenerState& s) {
                const auto path = dir / (std::string("case.") + f.name);
                EXPECT_TRUE(common::SaveFileAtomic(path, f.With(values)));
                const InputFileOutcome out = OpenInputFile(path, f.format, s);
                EXPECT_TRUE(out.ok) << out.message << " " << out.detail;
                return out.ok;
            };
            StiffenerState plain = state;
            if (!open(sound, plain)) continue;
            RecalculateChecks(plain, quiet);
            EXPECT_FALSE(plain.Status.NotEvaluated()) << plain.Status.Reason();

            StiffenerState read = state;
            if (!open(refused, read)) continue;
            EXPECT_EQ(read.Input.ProfileType, c.kind);
            const auto held = [&](const StiffenerInput& in) {
                double v = 0;
                WithBuiltUpField(in, c.kind, c.dimension, [&v](const auto& field) { v = double(field); });
                return v;
            };
            StiffenerInput typed = read.Input;
            WithBuiltUpField(typed, c.kind, c.dimension, [v = c.values.at(c.dimension)](auto& field) {
                if constexpr (std::is_same_v<std::decay_t<decltype(field)>, float>) field = static_cast<float>(v);
                else field = v;
            });
            EXPECT_EQ(held(read.Input), held(typed));
            ExpectNoVerdict(read);
            EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, read.Status.Reason())) << read.Status.Reason();
            // Saved, the file keeps the value for the user to mend, and opened
            // again it is refused as before.
            StiffenerState back = SavedAndOpened(read, state, dir);
            EXPECT_EQ(held(back.Input), held(typed));
            ExpectNoVerdict(back);
            EXPECT_TRUE(boxtest::IsRefusal(c.refusal, c.shape, back.Status.Reason())) << back.Status.Reason();
        }
    }
    // Every format and version is tried, each with every dimension it holds.
    EXPECT_EQ(tested, (std::map<std::string, int>{{"kbrs 220", 8}, {"kbrs 190", 7}, {"ops", 7}, {"qns", 7}}));
}

// Only the kind in use is checked, and a dimension on its rule's bound is
// taken.
TEST_F(BoxRules, DimensionRulesOfTheKindInUse) {
    StiffenerState st = state;
    st.Input.ProfileType = kBuiltUpT;
    st.Input.BuiltUpL.H = 1;
    st.Input.BuiltUpRHS.tw = 0;
    st.Input.BuiltUpT.H = st.Input.BuiltUpT.B = 5;
    st.Input.BuiltUpT.tw = 0.1;
    st.Input.BuiltUpT.tf = 0.1f;
    EXPECT_EQ(DimensionRefusals(st), "");
    st.Input.BuiltUpT.H = 4.9;
    EXPECT_EQ(DimensionRefusals(st), "H = 4.9 is refused (H >= 5)");
}

}  // namespace
}  // namespace kolbars::test
