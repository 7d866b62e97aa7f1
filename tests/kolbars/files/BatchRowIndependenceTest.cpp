// Every row of a ".tolmi" file gives what it gives alone, whatever ran before
// it: the rows run in file order, in reverse order and one by one in a fresh
// case through the chain the batch window and kolbars-batch run.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"
#include "kolbars/files/BatchFiles.h"
#include "kolbars/files/InputFiles.h"
#include "tests/common/BatchRowIndependence.h"
#include "tests/common/FieldSnapshot.h"
#include "tests/kolbars/files/BatchLines.h"
#include "tests/kolbars/files/FilesFixture.h"

namespace kolbars::test {
namespace {

struct Row {
    const char* name;
    std::map<int, std::string> set;
};

// Rows chosen so that an earlier row leaves something a later one could read:
// own buckling lengths and moment factors before recommended ones (continuous
// and sniped), z* on before off, WSD before LRFD, pressure on either side,
// every profile kind, shear on and off, simple and clamped plate edges, and
// rows that fail or cannot pass between them.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"own-zstar",
         {{8, "1"}, {10, "1"}, {11, "2500"}, {12, "20"}, {13, "10"}, {16, "LR"}, {17, "200x100x10x10"}, {29, "-0.03"}}},
        {"recommended", {}},
        {"tg-shear-simple",
         {{3, "0.9"}, {14, "1"}, {15, "1"}, {16, "TG"}, {17, "250x100x10x15"}, {25, "-120"}, {27, "-10"}}},
        {"own-small-km", {{10, "1"}, {11, "6000"}, {12, "8"}, {13, "8"}}},
        {"ig", {{4, "315"}, {16, "IG"}, {17, "300x120x10x15"}, {28, "20"}}},
        {"sniped-own-bf",
         {{9, "1"}, {10, "1"}, {11, "2800"}, {12, "10"}, {13, "99"}, {16, "BF"}, {17, "200x10"}, {29, "-0.02"}}},
        {"sniped-rec-fb", {{9, "1"}, {16, "FB"}, {17, "200x12"}, {29, "0.02"}}},
        {"rhs", {{16, "RHS"}, {17, "200x100x8"}, {20, "15"}}},
        {"zstar-lw", {{8, "1"}}},
        {"tpz-neg-p", {{16, "TPZ"}, {17, "200x150x50x8"}, {29, "-0.04"}}},
        {"wsd", {{2, "1"}, {3, "0.8"}, {7, "1"}}},
        {"sniped-zstar-asked", {{8, "1"}, {9, "1"}}},
        {"eq716", {{26, "-250"}, {27, "-250"}}},
        {"rhs-eq716", {{16, "RHS"}, {17, "200x100x8"}, {26, "-300"}, {27, "-300"}}},
        {"t-zero", {{20, "0"}}},
        {"lr-row-7", {{16, "LR"}, {17, "200x100x10x10"}}},  // a profile not in the table is refused with its line
        {"sniped-own-lw", {{9, "1"}, {10, "1"}, {11, "2000"}, {12, "12"}, {29, "-0.1"}}},
        {"shear-high", {{15, "1"}, {16, "FB"}, {17, "150x8"}, {28, "150"}}},
        {"lateral-uneven", {{26, "-200"}, {27, "0"}, {29, "0.3"}}},
        {"sniped-7-63", {{9, "1"}, {24, "-120"}, {25, "-120"}, {29, "-0.02"}}},
        {"wsd-zstar-tg", {{2, "1"}, {3, "0.8"}, {7, "1"}, {8, "1"}, {16, "TG"}, {17, "250x100x10x15"}}},
        {"tension", {{24, "100"}, {25, "50"}, {26, "0"}, {27, "0"}, {29, "0"}}},
        {"last", {}},
    };
    return rows;
}

// The row's line: the default panel of the batch tests with its own fields.
std::string Line(const Row& r) {
    std::map<int, std::string> set = r.set;
    set[1] = r.name;
    return DataLine(set) + "\r\n";
}

using BatchRowIndependenceTest = FilesTest;

TEST_F(BatchRowIndependenceTest, EveryRowGivesWhatItGivesAlone) {
    const StiffenerState fresh = state;
    const batchtest::BatchRun run = [&](const std::string& file) {
        StiffenerState st = fresh;
        common::SilentNotifier quiet;
        BatchTable table;
        const BatchOutcome read = ParseBatchInput(file, st, table, quiet);
        EXPECT_TRUE(read.ok) << read.detail;
        return batchtest::LinesByCell(common::SplitLines(BatchResultBytes(st, table)), 1);
    };
    std::vector<batchtest::NamedLine> lines;
    for (const Row& r : Rows()) lines.push_back({r.name, Line(r)});
    const auto alone = batchtest::ExpectRowsIndependent(lines, run, "End\r\n");

    // The batch window loads a chosen row into the case as it stands, with
    // no result file around it: the row's line is the same there.
    std::string file;
    for (const Row& r : Rows()) file += Line(r);
    StiffenerState st = fresh;
    common::SilentNotifier quiet;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(file + "End\r\n", st, table, quiet).ok);
    const int n = static_cast<int>(table.Rows.size());
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < n; ++k) {
            const int i = pass == 0 ? k : n - 1 - k;
            const BatchRowRun loaded = LoadBatchRow(st, table, i);
            EXPECT_EQ(BatchResultLine(st, loaded), alone.at(Rows()[static_cast<std::size_t>(i)].name))
                << "chosen in the window, pass " << pass;
        }

    // The table reaches what it is meant to: rows that fail say why, and the
    // others are checked.
    auto comment = [&](const char* name) {
        const auto cells = batchtest::Cells(alone.at(name));
        return cells.size() == kResultCells ? cells.back()
                                            : std::string("(cells: ") + std::to_string(cells.size()) + ")";
    };
    EXPECT_EQ(comment("recommended"), kCalcOk);
    EXPECT_EQ(comment("sniped-own-bf"), kCalcOk);
    EXPECT_EQ(comment("eq716"), kCalcErrorSigy);
    EXPECT_NE(comment("t-zero"), kCalcOk);
}

// Every field of the input record, and the bytes Save writes of it.
std::string RecordText(const StiffenerState& st) {
    const StiffenerInput& in = st.Input;
    fieldsnapshot::Fields f;
    const auto stored = [&f](const std::string& name, const StoredNumber& v) { f.Add(name, v.Value()); };
    f.Add("CurrentFile", in.CurrentFile);
    f.Add("FigureNotToScale", in.FigureNotToScale);
    f.Add("Project", in.Project);
    f.Add("Identification", in.Identification);
    for (const auto& [name, v] :
         std::vector<std::pair<const char*, std::int16_t>>{{"PlateGrade", in.PlateGrade},
                                                           {"StiffenerGrade", in.StiffenerGrade},
                                                           {"SnipedStiffener", in.SnipedStiffener},
                                                           {"OwnValuesContinuous", in.OwnValuesContinuous},
                                                           {"OwnValuesSniped", in.OwnValuesSniped},
                                                           {"OptimiseZStar", in.OptimiseZStar},
                                                           {"ResultView", in.ResultView},
                                                           {"PrintSelection", in.PrintSelection},
                                                           {"SafetyFormat", in.SafetyFormat},
                                                           {"IncludeDeformation", in.IncludeDeformation},
                                                           {"ConsiderShear", in.ConsiderShear},
                                                           {"StiffnessControl", in.StiffnessControl},
                                                           {"WebStiffenerTransverse", in.WebStiffenerTransverse},
                                                           {"ProfileType", in.ProfileType},
                                                           {"BulbFlatRow", in.BulbFlatRow},
                                                           {"LRow", in.LRow},
                                                           {"TRow", in.TRow},
                                                           {"FlatBarRow", in.FlatBarRow}})
        f.Add(name, v);
    for (const auto& [name, v] : std::vector<std::pair<const char*, float>>{{"SigxB", in.SigxB},
                                                                            {"SigyC", in.SigyC},
                                                                            {"Tau", in.Tau},
                                                                            {"PlateFixation", in.PlateFixation},
                                                                            {"kpp", in.kpp},
                                                                            {"E", in.E},
                                                                            {"gm", in.gm},
                                                                            {"UF", in.UF},
                                                                            {"fyp", in.fyp},
                                                                            {"fys", in.fys},
                                                                            {"lt", in.lt},
                                                                            {"Lg", in.Lg},
                                                                            {"Km2Continuous", in.Km2Continuous},
                                                                            {"Km2Sniped", in.Km2Sniped}})
        f.Add(name, v);
    for (const auto& [name, v] :
         std::vector<std::pair<const char*, const StoredNumber*>>{{"SigxA", &in.SigxA},
                                                                  {"SigyA", &in.SigyA},
                                                                  {"psd", &in.psd},
                                                                  {"t", &in.t},
                                                                  {"l", &in.l},
                                                                  {"s1", &in.s1},
                                                                  {"s2", &in.s2},
                                                                  {"Km1Continuous", &in.Km1Continuous},
                                                                  {"lks", &in.lks},
                                                                  {"lkc", &in.lkc}})
        stored(name, *v);
    const auto& L = in.BuiltUpL;
    for (const StoredNumber* v : {&L.H, &L.B, &L.tw, &L.tf}) stored("BuiltUpL", *v);
    f.Add("BuiltUpL.a", L.a);
    for (const StoredNumber* v : {&in.BuiltUpT.H, &in.BuiltUpT.B, &in.BuiltUpT.tw}) stored("BuiltUpT", *v);
    f.Add("BuiltUpT.tf", in.BuiltUpT.tf);
    stored("BuiltUpFlatBar.H", in.BuiltUpFlatBar.H);
    f.Add("BuiltUpFlatBar.tw", in.BuiltUpFlatBar.tw);
    stored("BuiltUpRHS.H", in.BuiltUpRHS.H);
    stored("BuiltUpRHS.B", in.BuiltUpRHS.B);
    f.Add("BuiltUpRHS.tw", in.BuiltUpRHS.tw);
    const auto& Z = in.BuiltUpTrapezoid;
    for (const StoredNumber* v : {&Z.H, &Z.B, &Z.a}) stored("BuiltUpTrapezoid", *v);
    f.Add("BuiltUpTrapezoid.tw", Z.tw);
    for (const StoredNumber* v : {&in.BuiltUpI.H, &in.BuiltUpI.B, &in.BuiltUpI.tw}) stored("BuiltUpI", *v);
    f.Add("BuiltUpI.tf", in.BuiltUpI.tf);
    return fieldsnapshot::Text(f) + "Saved:\n" + InputFileBytes(in, st.CurrentStiffener);
}

// A row loaded after any other row, or after a case that set what no row
// holds (table rows and built-up records of the other kinds, the buckling
// lengths and moment factors a row leaves to the recommended values, the
// print choice, the flags no column holds), is the record it is loaded
// alone into a new case: every field, and the bytes Save writes.
TEST_F(BatchRowIndependenceTest, RowGivesTheRecordItGivesAlone) {
    const StiffenerState fresh = state;
    std::string file;
    for (const Row& r : Rows()) file += Line(r);
    common::SilentNotifier quiet;
    BatchTable table;
    ASSERT_TRUE(ParseBatchInput(file + "End\r\n", fresh, table, quiet).ok);
    const auto loaded = [&](const StiffenerState& before, int row) {
        StiffenerState st = before;
        LoadBatchRow(st, table, row);
        return RecordText(st);
    };
    StiffenerState used = fresh;
    StiffenerInput& in = used.Input;
    in.CurrentFile = "/cases/before.kbrs";
    in.FigureNotToScale = 0;
    in.PrintSelection = 32;
    in.IncludeDeformation = 1;
    in.kpp = 0.5f;
    in.TRow = 3;
    in.FlatBarRow = 2;
    in.LRow = 4;
    in.BulbFlatRow = 2;
    in.BuiltUpL = {250, 100, 10, 14, 20};
    in.BuiltUpT = {260, 110, 11, 15};
    in.BuiltUpFlatBar = {180, 11};
    in.BuiltUpRHS = {210, 120, 7};
    in.BuiltUpTrapezoid = {220, 160, 60, 7};
    in.BuiltUpI = {280, 130, 9, 13};
    in.lkc = 4100;
    in.lks = 4200;
    in.Km1Continuous = 7;
    in.Km2Continuous = 17;
    in.Km2Sniped = 5;
    const int n = static_cast<int>(table.Rows.size());
    for (int row = 0; row < n; ++row) {
        if (!table.Rows[static_cast<std::size_t>(row)].Refusal.empty()) continue;
        const std::string alone = loaded(fresh, row);
        EXPECT_EQ(loaded(used, row), alone) << "row " << row << " after the used case";
        for (int before = 0; before < n; ++before) {
            StiffenerState st = fresh;
            LoadBatchRow(st, table, before);
            EXPECT_EQ(loaded(st, row), alone) << "row " << row << " after row " << before;
        }
    }
    // The view the user looks at is no part of the case: it stays.
    used.Input.ResultView = 2;
    ASSERT_TRUE(LoadBatchRow(used, table, 1).loaded);
    EXPECT_EQ(used.Input.ResultView, 2);
}

}  // namespace
}  // namespace kolbars::test
