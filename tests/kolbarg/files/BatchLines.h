#pragma once
// Lines of batch files for the tests.
#include <map>
#include <string>
#include <vector>

namespace kolbarg::test {

// A data line of 35 TAB-separated fields: a continuous built-up T girder with
// a rolled L stiffener, LRFD; `set` replaces single columns.
inline std::string DataLine(const std::map<int, std::string>& set = {}) {
    std::vector<std::string> f = {
        "Deck", "G1",   "0",     "1",    "355", "315", "210000", "1.15",          "0",   "0",  "0",           "0",
        "",     "",     "",      "0",    "0",   "0",   "TG",     "600x200x12x20", "0",   "LR", "150x75x9x11", "3000",
        "2000", "6000", "12000", "3000", "600", "20",  "-100",   "-100",          "-30", "40", "0.05"};
    for (const auto& [col, text] : set) f[static_cast<std::size_t>(col)] = text;
    std::string line;
    for (std::size_t i = 0; i < f.size(); ++i) line += (i ? "\t" : "") + f[i];
    return line + "\r\n";
}

}  // namespace kolbarg::test
