// Every line of every golden batch result file of the three batch programs
// has as many cells as its header line, comment lines ("% ...") aside: a row
// that lost a cell (a refused profile whose "n/a" was left out) shifts every
// later column under another header. The golden runs compare the programs'
// output with these files byte for byte, so the produced files are held to
// the same.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

std::size_t CellCount(const std::string& line) {
    std::size_t cells = 1;
    for (char c : line) cells += c == '\t';
    return cells;
}

// The lines of `file` whose cell count differs from the header's, as
// "line n: m cells".
std::vector<std::string> LinesOfAnotherWidth(const fs::path& file, std::size_t& headerCells, std::size_t& rows) {
    std::ifstream in(file, std::ios::binary);
    std::vector<std::string> wrong;
    std::string line;
    headerCells = 0;
    rows = 0;
    for (int n = 1; std::getline(in, line); ++n) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (n == 1) {
            headerCells = CellCount(line);
            continue;
        }
        if (line.empty() || line.front() == '%') continue;
        ++rows;
        if (CellCount(line) != headerCells)
            wrong.push_back("line " + std::to_string(n) + ": " + std::to_string(CellCount(line)) + " cells");
    }
    return wrong;
}

TEST(BatchResultCells, EveryRowHasTheHeadersCells) {
    const fs::path tests = fs::path(MERVANE_TEST_DIR).parent_path().parent_path();
    const std::pair<const char*, const char*> folders[] = {
        {"kolbarg/batch/golden", ".fenko"}, {"kolbars/batch/golden", ".tolmo"}, {"kolbar1/batch/fixtures", ".orva1o"}};
    for (const auto& [folder, extension] : folders) {
        int files = 0;
        for (const fs::directory_entry& entry : fs::directory_iterator(tests / folder)) {
            if (entry.path().extension() != extension) continue;
            ++files;
            std::size_t headerCells = 0, rows = 0;
            const std::vector<std::string> wrong = LinesOfAnotherWidth(entry.path(), headerCells, rows);
            std::ostringstream text;
            for (const std::string& w : wrong) text << "\n  " << w;
            EXPECT_TRUE(wrong.empty()) << entry.path() << " (header of " << headerCells << " cells):" << text.str();
            EXPECT_GT(headerCells, 10u) << entry.path();
            EXPECT_GT(rows, 0u) << entry.path();
        }
        EXPECT_GT(files, 0) << folder;
    }
}

}  // namespace
