#pragma once
// A flat list of named values read from a program's state, for tests that
// compare what two runs leave behind: each value is kept as text (doubles
// with all their digits, so that a change in the last bit shows), and two
// lists are compared field by field with a message naming the field and
// both values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "common/core/ResultRow.h"

namespace fieldsnapshot {

class Fields {
public:
    void Add(const std::string& name, double v) {
        char buf[40];
        std::snprintf(buf, sizeof buf, "%.17g", v);
        list_.emplace_back(name, buf);
    }
    void Add(const std::string& name, float v) { Add(name, double(v)); }
    void Add(const std::string& name, int v) { list_.emplace_back(name, std::to_string(v)); }
    void Add(const std::string& name, std::int16_t v) { Add(name, int(v)); }
    void Add(const std::string& name, bool v) { list_.emplace_back(name, v ? "true" : "false"); }
    void Add(const std::string& name, const std::string& v) { list_.emplace_back(name, "\"" + v + "\""); }
    void Add(const std::string& name, const char* v) { Add(name, std::string(v)); }
    void Add(const std::string& name, const common::ResultRow& r) {
        Add(name + ".Label", r.Label);
        Add(name + ".Values", r.Values);
        Add(name + ".Ratio", r.Ratio);
        Add(name + ".Reference", r.Reference);
        Add(name + ".Colour", r.Colour);
    }
    template <class T>
    void AddSeries(const std::string& name, const std::vector<T>& v) {
        Add(name + ".size", int(v.size()));
        for (std::size_t i = 0; i < v.size(); ++i) Add(name + "[" + std::to_string(i) + "]", v[i]);
    }
    const std::vector<std::pair<std::string, std::string>>& List() const { return list_; }

private:
    std::vector<std::pair<std::string, std::string>> list_;
};

// The differing fields of two lists of the same layout, one a line
// ("field: after history <a>, fresh <b>"), at most `most` of them; empty
// when the lists agree.
inline std::string Differences(const Fields& afterHistory, const Fields& fresh, int most = 12) {
    const auto& a = afterHistory.List();
    const auto& b = fresh.List();
    std::string out;
    if (a.size() != b.size())
        return "the lists differ in length: " + std::to_string(a.size()) + " after history, " +
               std::to_string(b.size()) + " fresh\n";
    int shown = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].second == b[i].second) continue;
        if (shown++ == most) { out += "  ...\n"; break; }
        out += "  " + a[i].first + ": after history " + a[i].second + ", fresh " + b[i].second + "\n";
    }
    return out;
}

// The names of the differing fields, for a tally over many pairs.
inline std::vector<std::string> DifferingNames(const Fields& afterHistory, const Fields& fresh) {
    std::vector<std::string> names;
    const auto& a = afterHistory.List();
    const auto& b = fresh.List();
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i)
        if (a[i].second != b[i].second) names.push_back(a[i].first);
    return names;
}

}  // namespace fieldsnapshot
