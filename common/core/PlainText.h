#pragma once
// The fields of a line of a batch file: blanks trimmed at both ends, the
// line split at a separator (a tab between fields, an "x" inside one).
#include <string_view>
#include <vector>

namespace common {

// The text without its leading and trailing blanks (spaces); tabs are field
// separators and stay. A text of blanks only gives the empty text.
inline std::string_view TrimBlanks(std::string_view s) {
    const std::size_t first = s.find_first_not_of(' ');
    if (first == std::string_view::npos) return {};
    return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// The parts of `s` between the separators, into `out` (emptied first; it
// keeps its room from one line to the next). The parts view `s`; a text
// without the separator is one part, and an empty text one empty part.
inline void Split(std::string_view s, char sep, std::vector<std::string_view>& out) {
    out.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t at = s.find(sep, start);
        out.push_back(s.substr(start, at == std::string_view::npos ? std::string_view::npos : at - start));
        if (at == std::string_view::npos) return;
        start = at + 1;
    }
}

inline std::vector<std::string_view> Split(std::string_view s, char sep) {
    std::vector<std::string_view> parts;
    Split(s, sep, parts);
    return parts;
}

// The two texts are equal but for the case of their ASCII letters ("End",
// "END" and "end"); other bytes must be the same, whatever the locale.
inline bool EqualsIgnoringCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        char x = a[i], y = b[i];
        if (x >= 'A' && x <= 'Z') x = static_cast<char>(x - 'A' + 'a');
        if (y >= 'A' && y <= 'Z') y = static_cast<char>(y - 'A' + 'a');
        if (x != y) return false;
    }
    return true;
}

// The first field of the line that closes a batch file: "End" in any case.
inline bool IsEndLine(std::string_view firstField) { return EqualsIgnoringCase(firstField, "End"); }

}  // namespace common
