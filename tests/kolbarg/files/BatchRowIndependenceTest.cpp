// A batch file gives for every row exactly what that row gives alone: the
// rows run in file order, in reverse order and one by one in a fresh case,
// and every data line of the result file must be the same.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <random>
#include <string>
#include <vector>

#include "tests/kolbarg/files/BatchLines.h"
#include "tests/kolbarg/files/TestTables.h"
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
    st.Materials = st.MemberMaterials = kolbarg::test::TestMaterials();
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

// The result lines of a batch file run in a fresh case.
std::map<std::string, std::string> RunInFreshCase(const std::string& file) {
    kolbarg::GirderState st = FreshCase();
    return RunBatch(file, st);
}

TEST(BatchRowIndependenceTest, EveryRowGivesWhatItGivesAlone) {
    std::vector<batchtest::NamedLine> rows;
    for (const Row& r : Rows()) rows.push_back({r.name, Line(r)});
    const auto alone = batchtest::ExpectRowsIndependent(rows, RunInFreshCase, "End\r\n");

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
    EXPECT_EQ(comment("refused-table"), "Calc Error, stiffener profile L 999x75x9.0x11.0 is not in the L table");
    EXPECT_EQ(comment("own-km1-0"), "Calc Error, km1 (continuous girder) = 0.0 is refused (3 <= moment factor <= 40)");
    EXPECT_NE(comment("ne-reached").find("Calc Error, NSd >= Ne"), std::string::npos) << comment("ne-reached");
}

// Random rows in a seeded draw: every profile code with good, refused and
// unknown dimensions, options, own and recommended values, loads of both
// signs and failing checks, in one file forward and backward and each alone.
TEST(BatchRowIndependenceTest, RandomRowsGiveWhatTheyGiveAlone) {
    std::mt19937 rng(1212);
    auto pick = [&](std::initializer_list<const char*> values) {
        std::uniform_int_distribution<std::size_t> d(0, values.size() - 1);
        return std::string(*(values.begin() + static_cast<std::ptrdiff_t>(d(rng))));
    };
    std::vector<batchtest::NamedLine> rows;
    for (int i = 0; i < 120; ++i) {
        std::map<int, std::string> set;
        set[1] = "r" + std::to_string(i);
        set[2] = pick({"0", "1"});
        set[3] = pick({"1", "0.9", "0.7", "0.6"});
        set[4] = pick({"235", "355", "420"});
        set[5] = pick({"235", "315", "355"});
        set[7] = set[2] == "1" ? "1" : pick({"1.15", "1"});
        for (int col : {8, 9, 10, 11, 15, 16, 17, 20}) set[col] = pick({"0", "1"});
        if (set[11] == "1") {
            set[12] = pick({"3000", "6000", "60000"});
            set[13] = pick({"24", "12", "8"});
            set[14] = pick({"12", "10", "0", "-5"});
        }
        const std::string girder = pick({"TG", "LW", "LR", "FB", "BF", "RHS", "TPZ"});
        set[18] = girder;
        if (girder == "TG") set[19] = pick({"600x200x12x20", "900x200x10x20", "400x150x8x16", "20x200x12x20"});
        if (girder == "LW") set[19] = pick({"700x150x8x16x20", "500x100x10x12x0", "600x200x0x20x0"});
        if (girder == "LR") set[19] = pick({"150x75x9x11", "250x75x11x13", "999x75x9x11"});
        if (girder == "FB") set[19] = pick({"600x14", "400x10", "300x0"});
        if (girder == "BF") set[19] = pick({"420x14", "160x7.5", "999x14"});
        if (girder == "RHS") set[19] = pick({"1185x219x8", "600x200x12", "600x200x-1"});
        if (girder == "TPZ") set[19] = pick({"400x200x50x10", "900x300x60x8", "600x200x0x12"});
        const std::string stiffener = pick({"LR", "LW", "TG", "FB", "BF", "RHS", "TPZ", "IG"});
        set[21] = stiffener;
        if (stiffener == "LR") set[22] = pick({"150x75x9x11", "250x75x11x13"});
        if (stiffener == "LW" || stiffener == "TG" || stiffener == "IG")
            set[22] = pick({"200x90x9x12", "150x100x8x10", "200x90x0x0"});
        if (stiffener == "FB") set[22] = pick({"150x12", "200x10"});
        if (stiffener == "BF") set[22] = pick({"200x8.5", "160x7.5"});
        if (stiffener == "RHS") set[22] = pick({"150x100x8", "200x90x10"});
        if (stiffener == "TPZ") set[22] = pick({"150x100x30x8", "200x90x0x6"});
        set[23] = pick({"1500", "3000", "4000"});
        set[24] = pick({"1000", "2000", "3500"});
        set[25] = pick({"800", "3000", "6000", "12000"});
        set[26] = pick({"1000", "12000", "20000"});
        set[27] = pick({"1000", "3000", "6000"});
        set[28] = pick({"400", "600", "800"});
        set[29] = pick({"12", "20", "45", "12", "20", "0"});
        set[30] = pick({"-250", "-100", "0", "120"});
        set[31] = pick({"-100", "-60", "0", "80"});
        set[32] = pick({"-300", "-60", "-30", "0", "80"});
        set[33] = pick({"0", "40", "-60", "210"});
        set[34] = pick({"0", "0.05", "0.3", "-0.05"});
        rows.push_back({set[1], DataLine(set)});
    }
    const auto alone = batchtest::ExpectRowsIndependent(rows, RunInFreshCase, "End\r\n");
    // The draw reaches checked rows, refused rows and failing checks.
    int ok = 0, refused = 0;
    for (const auto& [name, line] : alone) {
        const auto cells = batchtest::Cells(line);
        ASSERT_EQ(cells.size(), 72u) << name;
        ok += cells[66] == "Calc OK";
        refused += cells[18] == " - ";
    }
    EXPECT_GT(ok, 10);
    EXPECT_GT(refused, 5);
}

}  // namespace
