#pragma once
// Lines of ".tolmi" batch files for the tests.
#include <map>
#include <string>
#include <vector>

namespace kolbars::test {

// A data line of the default panel (no line end); fields given by number
// replace its own.
inline std::string DataLine(const std::map<int, std::string>& change = {}) {
    std::vector<std::string> f = {"Deck", "Row",  "0",   "1",   "355", "355",  "210000", "1.15", "0",
                                  "0",    "0",    "0",   "0",   "0",   "0",    "0",      "LW",   "200x90x9x12x0",
                                  "3000", "3000", "20",  "600", "700", "3000", "-100",   "-100", "-30",
                                  "-30",  "40",   "0.03"};
    for (const auto& [i, text] : change) f[static_cast<std::size_t>(i)] = text;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "\t" : "") + f[i];
    return line;
}

}  // namespace kolbars::test
