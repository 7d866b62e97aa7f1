// A table the reader refuses before its rows are read names its line as
// every refused table does: "<path>, line 7: <reason>".
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "common/core/Materials.h"
#include "common/core/TableRead.h"

namespace {

namespace fs = std::filesystem;

const std::string kGrade = "\"NV-NS\",235,50,215,63,215,80,215,100,195,150,185,200,175\r\n";

}  // namespace

TEST(TableRead, ARefusalOfOneLineNamesItBesideThePath) {
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("mervane-tableread-" + std::to_string(rd()));
    fs::create_directories(folder);
    struct Case {
        const char* file;
        std::string bytes;
        std::string message;  // after "Error in databasefile: <folder>/"
    };
    std::string grades;
    for (int k = 0; k < 6; ++k) grades += kGrade;
    const Case cases[] = {
        // A character Windows-1252 has no byte for, on line 7.
        {"DNVmat.dat", grades + "\"S275\xE2\x80\x8B\",275,16,265,40,255,63,245,80,235,100,225,150,215\r\n",
         "DNVmat.dat, line 7: the character U+200B ZERO WIDTH SPACE has no Windows-1252 form, the only characters "
         "this file can hold"},
        // A file in UTF-16 has no line at fault: the path and the reason.
        {"DNVmat.dat", std::string("\xFF\xFE\x31\x00", 4), "DNVmat.dat: " + std::string(common::kUtf16Refusal)},
    };
    for (const Case& c : cases) {
        {
            std::ofstream out(folder / c.file, std::ios::binary);
            out << c.bytes;
        }
        common::MaterialTable table;
        const common::TableRead read = common::ReadMaterials(folder, table);
        EXPECT_EQ(common::DatabaseFileMessage(read), "Error in databasefile: " + (folder / "").string() + c.message);
    }
    // A reason that only looks like a line's keeps its words.
    for (std::string reason : {std::string("line x: a"), std::string("line 3 a"), std::string("lines 3: a")}) {
        const std::string before = reason;
        EXPECT_EQ(common::LeadingLine(reason), 0) << before;
        EXPECT_EQ(reason, before);
    }
    std::error_code ec;
    fs::remove_all(folder, ec);
}
