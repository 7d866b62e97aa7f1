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
#include "tests/common/BatchRowIndependence.h"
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

}  // namespace
}  // namespace kolbars::test
