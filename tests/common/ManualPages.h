#pragma once
// Reading the HTML pages of the manuals in tests: the worked examples mark
// every number a reader is meant to reach with a calculator as
//   <span class="v" id="NAME">TEXT</span>
// and a program's test recomputes the case and compares each TEXT with the
// computed value formatted the same way, so the manual cannot drift from the
// code.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace manualtest {

inline std::string ReadPage(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The text of a page with its few character entities replaced.
inline std::string Unescape(std::string text) {
    const std::pair<const char*, const char*> entities[] = {
        {"&lt;", "<"}, {"&gt;", ">"}, {"&nbsp;", " "}, {"&minus;", "-"}, {"&amp;", "&"}};
    for (const auto& [entity, ch] : entities)
        for (std::size_t at = text.find(entity); at != std::string::npos; at = text.find(entity, at + 1))
            text.replace(at, std::string(entity).size(), ch);
    return text;
}

// id -> text of every marked value of a page. A repeated id is reported
// through the list of repeats (each value is stated once and referred to).
inline std::map<std::string, std::string> MarkedValues(const std::string& page, std::vector<std::string>* repeats) {
    static const std::regex span(R"re(<span class="v" id="([^"]+)">([^<]*)</span>)re");
    std::map<std::string, std::string> values;
    for (auto it = std::sregex_iterator(page.begin(), page.end(), span); it != std::sregex_iterator(); ++it) {
        const std::string id = (*it)[1];
        if (!values.emplace(id, Unescape((*it)[2])).second && repeats) repeats->push_back(id);
    }
    return values;
}

// The lines of a text file (CR LF or LF line ends).
inline std::vector<std::string> FileLines(const std::string& path) {
    std::vector<std::string> lines;
    std::istringstream in(ReadPage(path));
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        lines.push_back(line);
    }
    return lines;
}

// The cells of a line separated by one character each.
inline std::vector<std::string> Cells(const std::string& line, char separator = '\t') {
    std::vector<std::string> cells;
    std::size_t start = 0;
    for (std::size_t at; (at = line.find(separator, start)) != std::string::npos; start = at + 1)
        cells.push_back(line.substr(start, at - start));
    cells.push_back(line.substr(start));
    return cells;
}

// One value of the worked example as the program computes it, already
// formatted as the manual shows it.
struct Computed {
    std::string id;
    std::string text;
};

// Every marked value of the page is computed and equal to the computed text,
// and every computed value appears in the page.
inline void ExpectManualMatches(const std::string& path, const std::vector<Computed>& computed);

// Computed values named prefix-0, prefix-1, ... for the cells of a line.
inline void AddCells(std::vector<Computed>& computed, const std::string& prefix, const std::string& line) {
    const std::vector<std::string> cells = Cells(line);
    for (std::size_t i = 0; i < cells.size(); ++i) computed.push_back({prefix + "-" + std::to_string(i), cells[i]});
}

inline void ExpectManualMatches(const std::string& path, const std::vector<Computed>& computed) {
    const std::string page = ReadPage(path);
    ASSERT_FALSE(page.empty()) << path;
    std::vector<std::string> repeats;
    const std::map<std::string, std::string> marked = MarkedValues(page, &repeats);
    EXPECT_TRUE(repeats.empty()) << "marked twice: " << (repeats.empty() ? "" : repeats.front());
    std::set<std::string> known;
    for (const Computed& c : computed) {
        known.insert(c.id);
        const auto it = marked.find(c.id);
        if (it == marked.end()) {
            ADD_FAILURE() << "the manual does not show " << c.id << " (" << c.text << ")";
            continue;
        }
        EXPECT_EQ(it->second, c.text) << "value " << c.id;
    }
    for (const auto& [id, text] : marked)
        EXPECT_TRUE(known.count(id)) << "the manual shows " << id << " = " << text << ", which no run computes";
}

// Problems that keep a page from rendering as written: tags that are not
// closed in order, a page without its body. Empty when the page is sound.
// Void elements (br, hr, img, meta, link, col, input) need no end tag; <p>
// and <li> must be closed explicitly in these pages.
inline std::string MarkupProblem(const std::string& page) {
    static const std::set<std::string> empty{"br", "hr", "img", "meta", "link", "col", "input"};
    static const std::regex tag(R"(<(/?)([A-Za-z][A-Za-z0-9]*)([^>]*)>)");
    std::vector<std::string> open;
    std::string text = std::regex_replace(page, std::regex(R"(<!--[\s\S]*?-->)"), "");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), tag); it != std::sregex_iterator(); ++it) {
        std::string name = (*it)[2];
        for (char& ch : name) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
        const std::string rest = (*it)[3];
        if (empty.count(name) || (!rest.empty() && rest.back() == '/')) continue;
        if ((*it)[1] == "/") {
            if (open.empty() || open.back() != name)
                return "</" + name + "> closes " + (open.empty() ? std::string("nothing") : "<" + open.back() + ">");
            open.pop_back();
        } else {
            open.push_back(name);
        }
    }
    if (!open.empty()) return "<" + open.back() + "> is not closed";
    if (text.find("<body") == std::string::npos) return "no <body>";
    // A bare ampersand or angle bracket in the text is a typing slip.
    static const std::regex amp(R"(&(?![A-Za-z][A-Za-z0-9]*;|#[0-9]+;|#x[0-9A-Fa-f]+;))");
    std::smatch m;
    if (std::regex_search(text, m, amp)) return "a bare & near: " + text.substr(m.position(), 30);
    return {};
}

}  // namespace manualtest
