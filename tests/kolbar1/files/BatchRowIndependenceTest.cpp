// Every row of an ".orva1i" file gives what it gives alone, whatever ran
// before it: the rows run in file order, in reverse order and one by one in a
// fresh case, and the batch window's loading of a chosen row gives the same.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/kolbar1/engine/Plate1Fixture.h"
#include "common/core/TextFile.h"
#include "kolbar1/engine/PlateCheck.h"
#include "kolbar1/files/BatchFiles.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar1/report/PlateDrawing.h"
#include "tests/common/BatchRowIndependence.h"
#include "tests/common/DrawnPage.h"
#include "tests/common/FieldSnapshot.h"

namespace kolbar1 {
namespace {

// The printed page of the case as it stands.
std::string Page(Plate1State& st) {
    common::RecordingSurface paper;
    PrintReport(st, paper, {"12.12.2026", 10, 30});
    return drawtest::DrawnPage(paper);
}

// Rows chosen so that an earlier row leaves something a later one could
// read: every buckling case, pressure on either face, a breadth larger than
// the length, other allowable and material factors, rows that fail in each
// check and rows refused before any check, one after the other.
const std::vector<batchtest::NamedLine>& Rows() {
    static const std::vector<batchtest::NamedLine> rows = [] {
        const char* const fields[][2] = {
            {"case1", "1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0"},
            {"case2-p", "1\t235\t210000\t1.15\t2000\t800\t12\t0\t0\t-50\t-50\t0\t0.15"},
            {"case2-p-other-face", "1\t235\t210000\t1.15\t2000\t800\t12\t0\t0\t-50\t-50\t0\t-0.15"},
            {"case3", "1\t235\t210000\t1.15\t2000\t800\t8\t0\t0\t0\t0\t-40\t0"},
            {"fault-t0", "1\t235\t210000\t1.15\t2000\t800\t0\t-100\t-100\t0\t0\t0\t0"},
            {"case4", "0.9\t355\t210000\t1.1\t2000\t800\t12\t-100\t-100\t-20\t-20\t10\t0.05"},
            {"case5", "1\t235\t210000\t1.15\t2000\t800\t8\t-100\t50\t0\t0\t0\t0"},
            {"fault-beyond-range", "1\t235\t210000\t1.15\t1e40\t800\t12\t-100\t-100\t0\t0\t0\t0"},
            {"case6", "1\t235\t210000\t1.15\t2000\t800\t12\t0\t0\t-50\t0\t0\t0"},
            {"fault-kp0", "1\t235\t210000\t1.15\t2000\t800\t12\t0\t0\t-50\t-50\t0\t100"},
            {"case7", "1\t235\t210000\t1.15\t2000\t800\t12\t20\t30\t-40\t-10\t0\t0"},
            {"fault-no-lateral", "1\t235\t210000\t1.15\t2000\t800\t12\t-250\t-250\t0\t0\t0\t0.1"},
            {"s-larger-than-l", "0.8\t315\t200000\t1\t700\t2000\t10\t-60\t-80\t-10\t-30\t20\t-0.05"},
            {"fault-fyk-field", "1\t40000\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0"},
            {"fault-s0", "1\t235\t210000\t1.15\t2000\t0\t12\t-100\t-100\t0\t0\t0\t0"},
            {"failing-uf", "1\t235\t210000\t1.15\t2000\t800\t6\t-200\t-200\t0\t0\t0\t0.02"},
            {"last", "1\t235\t210000\t1.15\t2000\t800\t12\t-100\t-100\t0\t0\t0\t0"},
        };
        std::vector<batchtest::NamedLine> out;
        for (const auto& f : fields) out.push_back({f[0], std::string("Deck\t") + f[0] + "\t" + f[1] + "\r\n"});
        return out;
    }();
    return rows;
}

TEST(BatchRowIndependenceTest, EveryRowGivesWhatItGivesAlone) {
    const batchtest::BatchRun run = [](const std::string& file) {
        Plate1State st = test::DefaultState();
        EXPECT_TRUE(ParseBatchInput(file, 0, st.Batch).ok);
        common::SilentNotifier quiet;
        return batchtest::LinesByCell(common::SplitLines(BatchResultsBytes(st, quiet)), 1);
    };
    const auto alone = batchtest::ExpectRowsIndependent(Rows(), run, "End\r\n");

    // The batch window loads a chosen row into the case as it stands: what
    // the case then shows is what the row shows loaded into a fresh case.
    std::string file;
    for (const auto& r : Rows()) file += r.line;
    Plate1State fresh = test::DefaultState();
    ASSERT_TRUE(ParseBatchInput(file + "End\r\n", 0, fresh.Batch).ok);
    common::SilentNotifier quiet;
    const int n = static_cast<int>(Rows().size());
    std::vector<Plate1State> single;
    std::vector<std::string> pages;
    for (int i = 0; i < n; ++i) {
        single.push_back(fresh);
        LoadBatchRow(single.back(), i, quiet);
        pages.push_back(Page(single.back()));
    }
    Plate1State st = fresh;
    for (int pass = 0; pass < 2; ++pass)
        for (int k = 0; k < n; ++k) {
            const int i = pass == 0 ? k : n - 1 - k;
            LoadBatchRow(st, i, quiet);
            const Plate1State& one = single[static_cast<std::size_t>(i)];
            const std::string& name = Rows()[static_cast<std::size_t>(i)].name;
            EXPECT_EQ(st.Values.UFyield, one.Values.UFyield) << name;
            EXPECT_EQ(st.Values.UFbuck, one.Values.UFbuck) << name;
            EXPECT_EQ(st.Values.UFlat, one.Values.UFlat) << name;
            EXPECT_EQ(NotEvaluatedReasons(st), NotEvaluatedReasons(one)) << name;
            EXPECT_EQ(st.SketchCurrent, one.SketchCurrent) << name;
            // A refused row keeps the inputs of the case in force (its boxes
            // are not refilled, so that nothing reruns them): only its
            // results are compared.
            if (BatchRowRefusal(st.Batch.Rows[static_cast<std::size_t>(i)], '.').empty()) {
                EXPECT_EQ(Page(st), pages[static_cast<std::size_t>(i)]) << name << ", pass " << pass;
            }
        }

    // The table reaches what it is meant to: refused and failing rows say
    // why, and the others pass.
    auto cells = [&](const char* name) { return batchtest::Cells(alone.at(name)); };
    EXPECT_EQ(cells("case1").at(18), " OK");
    EXPECT_EQ(cells("case7").at(18), " OK");
    EXPECT_EQ(cells("fault-t0").at(18), " NOK");
    EXPECT_EQ(cells("fault-beyond-range").at(6), "1e40");
    EXPECT_EQ(cells("failing-uf").at(18), " NOK");
    // Pressure on the other face checks as the same pressure.
    const auto p = cells("case2-p"), q = cells("case2-p-other-face");
    EXPECT_EQ(std::vector<std::string>(p.begin() + 15, p.end()), std::vector<std::string>(q.begin() + 15, q.end()));
}

// Every field of the input record, the bytes Save writes of it and the page.
std::string RecordText(Plate1State& st) {
    const Plate1Input& in = st.Input;
    fieldsnapshot::Fields f;
    f.Add("FileName", in.FileName);
    f.Add("Project", in.Project);
    f.Add("Identification", in.Identification);
    f.Add("MaterialIndex", in.MaterialIndex);
    f.Add("fyk", in.fyk);
    f.Add("E", int(in.E));
    for (const auto& [name, v] : std::vector<std::pair<const char*, float>>{{"gm", in.gm},
                                                                            {"UF", in.UF},
                                                                            {"L", in.L},
                                                                            {"s", in.s},
                                                                            {"t", in.t},
                                                                            {"SigxA", in.SigxA},
                                                                            {"SigxB", in.SigxB},
                                                                            {"SigyA", in.SigyA},
                                                                            {"SigyC", in.SigyC},
                                                                            {"Tau", in.Tau},
                                                                            {"p", in.p},
                                                                            {"BucklingCheck", in.BucklingCheck}})
        f.Add(name, v);
    return fieldsnapshot::Text(f) + "Saved:\n" + InputFileBytes(in) + "Page:\n" + Page(st);
}

// A row loaded after any other row, or after a case whose buckling-check box
// (which no row holds) is ticked, is the record it is loaded alone into a new
// case: every field, the bytes Save writes and the page.
TEST(BatchRowIndependenceTest, RowGivesTheRecordItGivesAlone) {
    std::string file;
    for (const auto& r : Rows()) file += r.line;
    // A stocky plate, whose buckling check may be left out.
    file += "Deck\tstocky\t1\t235\t210000\t1.15\t2000\t800\t30\t-100\t-100\t0\t0\t0\t0\r\n";
    Plate1State fresh = test::DefaultState();
    ASSERT_TRUE(ParseBatchInput(file + "End\r\n", 0, fresh.Batch).ok);
    common::SilentNotifier quiet;
    const auto loaded = [&](const Plate1State& before, int row) {
        Plate1State st = before;
        LoadBatchRow(st, row, quiet);
        return RecordText(st);
    };
    Plate1State used = fresh;
    used.Input.FileName = "/cases/before.kbr1";
    used.Input.BucklingCheck = 1.0f;
    const int n = static_cast<int>(fresh.Batch.Rows.size());
    for (int row = 0; row < n; ++row) {
        if (!BatchRowRefusal(fresh.Batch.Rows[static_cast<std::size_t>(row)], '.').empty()) continue;
        const std::string alone = loaded(fresh, row);
        EXPECT_EQ(loaded(used, row), alone) << "row " << row << " after the used case";
        for (int before = 0; before < n; ++before) {
            Plate1State st = fresh;
            LoadBatchRow(st, before, quiet);
            EXPECT_EQ(loaded(st, row), alone) << "row " << row << " after row " << before;
        }
    }
    // The stocky plate alone leaves its buckling check out.
    Plate1State stocky = fresh;
    ASSERT_TRUE(LoadBatchRow(stocky, n - 1, quiet).ok);
    EXPECT_EQ(stocky.Input.BucklingCheck, 0.0f);
}

}  // namespace
}  // namespace kolbar1
