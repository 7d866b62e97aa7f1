#pragma once
// The cells of a results line that still name a number with a decimal
// point: in a file written with the decimal comma each is a cell the
// locale did not reach ("1.0", "0.5", "(0.1 <= t)", "236.").
#include <cctype>
#include <string>
#include <vector>

namespace separatortest {

inline std::vector<std::string> CellsWithADecimalPoint(const std::string& line) {
    std::vector<std::string> found;
    const auto digit = [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; };
    std::size_t start = 0;
    for (;;) {
        const std::size_t end = line.find('\t', start);
        const std::string cell = line.substr(start, end == std::string::npos ? end : end - start);
        for (std::size_t i = 0; i < cell.size(); ++i) {
            if (cell[i] != '.') continue;
            if ((i > 0 && digit(cell[i - 1])) || (i + 1 < cell.size() && digit(cell[i + 1]))) {
                found.push_back(cell);
                break;
            }
        }
        if (end == std::string::npos) return found;
        start = end + 1;
    }
}

}  // namespace separatortest
