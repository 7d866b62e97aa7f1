#pragma once
// A flat list of named values read from a program's state, for tests that
// compare what two runs leave behind: each value is kept as text (doubles
// with all their digits, so that a change in the last bit shows), and two
// lists are compared field by field with a message naming the field and
// both values.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <initializer_list>
#include <map>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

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

// The list as text, one field a line ("name value").
inline std::string Text(const Fields& fields) {
    std::string text;
    for (const auto& [name, value] : fields.List()) text += name + " " + value + "\n";
    return text;
}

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
        if (shown++ == most) {
            out += "  ...\n";
            break;
        }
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

// Seeded choices for a generator of cases.
class Picker {
public:
    explicit Picker(unsigned seed) : rng_(seed) {}
    template <class T>
    T Pick(std::initializer_list<T> values) {
        std::uniform_int_distribution<std::size_t> d(0, values.size() - 1);
        return *(values.begin() + d(rng_));
    }
    double Between(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    bool Chance(double p) { return std::bernoulli_distribution(p)(rng_); }

private:
    std::mt19937 rng_;
};

// How a program's pairs are run and read. `snapshot(state, gate)` reads a
// state; `gate` is the fresh run of the same case, for fields that the views
// read only in some cases.
template <class State, class Input>
struct PairRun {
    std::function<Input()> make;
    std::function<void(State&, const Input&)> enter;
    std::function<void(State&)> run;
    std::function<Fields(const State&, const State& gate)> snapshot;
    std::function<std::string(const Input&)> describe;
};

// For `pairs` pairs (A, B): B run after A on one state must leave what B
// leaves on `started`. The first three failing pairs are reported with both
// cases and their differing fields, then a tally of the fields over all.
template <class State, class Input>
void ExpectPairsHistoryFree(const State& started, int pairs, const PairRun<State, Input>& r) {
    std::map<std::string, int> tally;
    int failing = 0;
    for (int i = 0; i < pairs; ++i) {
        const Input a = r.make();
        const Input b = r.make();
        State history = started;
        r.enter(history, a);
        r.run(history);
        r.enter(history, b);
        r.run(history);
        State fresh = started;
        r.enter(fresh, b);
        r.run(fresh);
        const Fields after = r.snapshot(history, fresh), alone = r.snapshot(fresh, fresh);
        const std::string diff = Differences(after, alone);
        if (diff.empty()) continue;
        for (const auto& n : DifferingNames(after, alone)) ++tally[n];
        if (++failing <= 3)
            ADD_FAILURE() << "pair " << i << "\n A: " << r.describe(a) << "\n B: " << r.describe(b) << "\n" << diff;
    }
    if (failing > 0) {
        std::string names;
        for (const auto& [n, c] : tally) names += "  " + n + " x" + std::to_string(c) + "\n";
        ADD_FAILURE() << failing << " of " << pairs << " pairs depend on the case before; fields:\n" << names;
    }
}

}  // namespace fieldsnapshot
