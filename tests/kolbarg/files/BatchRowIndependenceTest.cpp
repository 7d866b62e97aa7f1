// A batch file gives for every row exactly what that row gives alone: the
// rows run in file order, in reverse order and one by one in a fresh case,
// and every data line of the result file must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

#include "BatchLines.h"
#include "TestTables.h"
#include "common/core/TextFile.h"
#include "kolbarg/engine/GirderInput.h"
#include "kolbarg/files/BatchResults.h"
#include "tests/common/BatchRowIndependence.h"

namespace {

using kolbarg::test::DataLine;

struct Row {
    const char* name;
    std::map<int, std::string> set;
};

// Rows chosen so that an earlier row leaves something a later one could read:
// own moment factors (also 0 and negative ones) before recommended ones, L and
// T girders that switch the class-4 web off before the kinds without the
// option, sniped before continuous, WSD before LRFD, failing and refused rows.
const std::vector<Row>& Rows() {
    static const std::vector<Row> rows = {
        {"own-10-20", {{11, "1"}, {12, "5000"}, {13, "20"}, {14, "10"}}},
        {"recommended", {}},
        {"own-km2-12", {{11, "1"}, {12, "6000"}, {13, "12"}, {14, "12"}}},
        {"tpz", {{18, "TPZ"}, {19, "400x200x50x10"}}},
        {"own-km1-0", {{11, "1"}, {12, "6000"}, {13, "24"}, {14, "0"}}},
        {"recommended-2", {{30, "-90"}}},
        {"own-km1-neg", {{11, "1"}, {12, "6000"}, {13, "24"}, {14, "-5"}}},
        {"tg-no-class4", {{20, "1"}, {19, "900x200x10x20"}}},
        {"fb", {{18, "FB"}, {19, "600x14"}}},
        {"lw-no-class4", {{18, "LW"}, {19, "700x150x8x16x20"}, {20, "1"}}},
        {"bf", {{18, "BF"}, {19, "420x14"}}},
        {"lr-no-class4", {{18, "LR"}, {19, "150x75x9x11"}, {20, "1"}}},
        {"rhs", {{18, "RHS"}, {19, "1185x219x8"}}},
        {"tg-no-class4-2", {{20, "1"}, {19, "900x200x10x20"}}},
        {"tpz-slender", {{18, "TPZ"}, {19, "900x300x60x8"}}},
        {"st-bf", {{21, "BF"}, {22, "200x8.5"}, {8, "1"}}},
        {"st-fb", {{21, "FB"}, {22, "150x12"}, {9, "1"}}},
        {"st-tg", {{21, "TG"}, {22, "200x90x9x12"}, {17, "1"}}},
        {"st-rhs", {{21, "RHS"}, {22, "150x100x8"}, {15, "1"}}},
        {"st-tpz", {{21, "TPZ"}, {22, "150x100x30x8"}, {8, "1"}, {33, "90"}}},
        {"st-ig", {{21, "IG"}, {22, "200x90x9x12"}}},
        {"st-lw", {{21, "LW"}, {22, "200x90x9x12"}, {9, "1"}, {17, "1"}}},
        {"sniped-own", {{10, "1"}, {11, "1"}, {12, "5000"}, {13, "10"}}},
        {"sniped-zstar", {{10, "1"}, {8, "1"}, {21, "BF"}, {22, "300x11"}}},
        {"wsd-09", {{2, "1"}, {3, "0,9"}, {7, "1"}, {9, "1"}}},
        {"sniped-rec", {{10, "1"}}},
        {"wsd-07", {{2, "1"}, {3, "0.7"}, {7, "1"}}},
        {"lrfd", {{3, "0.9"}}},
        {"eq716", {{32, "-300"}}},
        {"shear", {{16, "1"}, {34, "0.3"}}},
        {"tau-neg", {{33, "-40"}}},
        {"ne-reached", {{11, "1"}, {12, "60000"}, {13, "24"}, {14, "12"}}},
        {"tension", {{32, "200"}, {34, "0.001"}}},
        {"refused-code", {{18, "XX"}}},
        {"refused-table", {{21, "LR"}, {22, "999x75x9x11"}}},
        {"last", {}},
    };
    return rows;
}

std::string Line(const Row& r) {
    std::map<int, std::string> set = r.set;
    set[1] = r.name;
    return DataLine(set);
}

kolbarg::GirderState FreshCase() {
    kolbarg::GirderState st;
    st.PlateMaterialTable = st.MemberMaterialTable = kolbarg::test::TestMaterials();
    st.Profiles = kolbarg::test::TestProfiles();
    kolbarg::SetDefaultInput(st);
    return st;
}

// The result lines of a batch file, data rows by Identification.
std::map<std::string, std::string> RunBatch(const std::string& file, kolbarg::GirderState& st) {
    kolbarg::BatchTable table;
    kolbarg::ParseBatchInput(file, table, st.Profiles);
    common::SilentNotifier quiet;
    return batchtest::LinesByCell(common::SplitLines(kolbarg::BatchResultBytes(table, st, quiet, '.')), 1);
}

TEST(BatchRowIndependence, EveryRowGivesWhatItGivesAlone) {
    std::vector<batchtest::NamedLine> rows;
    for (const Row& r : Rows()) rows.push_back({r.name, Line(r)});
    const auto alone = batchtest::ExpectRowsIndependent(
        rows,
        [](const std::string& file) {
            kolbarg::GirderState st = FreshCase();
            return RunBatch(file, st);
        },
        "End\r\n");

    // The table reaches what it is meant to: a refused row and rows that fail
    // or cannot pass say why, and the others are checked.
    auto comment = [&](const char* name) {
        const auto cells = batchtest::Cells(alone.at(name));
        return cells.size() == 72 ? cells[66] : std::string("(no 72 cells)");
    };
    EXPECT_EQ(comment("recommended"), "Calc OK");
    EXPECT_EQ(comment("rhs"), "Calc OK");
    EXPECT_EQ(comment("eq716"), "Calc Error, Sigy-stress too high");
    EXPECT_EQ(comment("refused-code"), "Calc Error, unknown girder profile code \"XX\"");
    EXPECT_EQ(comment("refused-table"), "Calc Error, stiffener profile LR999x75x9x11 is not in the L table");
    EXPECT_NE(comment("own-km1-0").find("Calc Error, Calculation failed in the yield check: moment factor km1"),
              std::string::npos)
        << comment("own-km1-0");
    EXPECT_NE(comment("ne-reached").find("Calc Error, NSd >= Ne"), std::string::npos) << comment("ne-reached");
}

}  // namespace
