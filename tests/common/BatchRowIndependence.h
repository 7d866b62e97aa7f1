#pragma once
// A batch file gives for every row exactly what that row gives alone. The
// rows run in file order, in reverse order and one by one in a fresh case;
// every result line of the three runs must be the same.
#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

namespace batchtest {

struct NamedLine {
    std::string name;  // the row's identification, unique in the table
    std::string line;  // the data line, with its line end
};

// The result lines of a batch file by identification. Each call starts from
// a fresh case.
using BatchRun = std::function<std::map<std::string, std::string>(const std::string& fileBytes)>;

// Runs `rows` alone, forward and backward; `tail` closes every file (its
// "End" line). Gives the lines of the rows alone, by name.
inline std::map<std::string, std::string> ExpectRowsIndependent(const std::vector<NamedLine>& rows, const BatchRun& run,
                                                                const std::string& tail) {
    std::map<std::string, std::string> alone;
    for (const NamedLine& r : rows) {
        const auto one = run(r.line + tail);
        EXPECT_EQ(one.size(), 1u) << r.name;
        if (one.size() == 1) alone[r.name] = one.begin()->second;
    }
    std::string forward, backward;
    for (const NamedLine& r : rows) forward += r.line;
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) backward += it->line;
    for (const auto& [order, file] :
         {std::pair<const char*, const std::string*>{"forward", &forward}, {"backward", &backward}}) {
        const auto all = run(*file + tail);
        EXPECT_EQ(all.size(), rows.size()) << order;
        for (const NamedLine& r : rows) {
            const auto it = all.find(r.name);
            if (it == all.end()) {
                ADD_FAILURE() << order << ": no result line for " << r.name;
                continue;
            }
            EXPECT_EQ(it->second, alone[r.name]) << order << ": row " << r.name;
        }
    }
    return alone;
}

// The TAB-separated cells of a result line.
inline std::vector<std::string> Cells(const std::string& line) {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        cells.push_back(line.substr(start, tab == std::string::npos ? std::string::npos : tab - start));
        if (tab == std::string::npos) return cells;
        start = tab + 1;
    }
}

// The data lines of a result file (the header and comment lines left out)
// by the cell at `nameCell`.
inline std::map<std::string, std::string> LinesByCell(const std::vector<std::string>& lines, std::size_t nameCell) {
    std::map<std::string, std::string> byName;
    for (std::size_t i = 1; i < lines.size(); ++i) {
        const std::vector<std::string> cells = Cells(lines[i]);
        if (cells.size() > nameCell) byName[cells[nameCell]] = lines[i];
    }
    return byName;
}

}  // namespace batchtest
