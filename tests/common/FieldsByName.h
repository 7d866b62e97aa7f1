#pragma once
// Every field of a case file format checked by its name once read, from a
// file in which each field holds a value no other field holds.
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "tests/common/CaseFileFields.h"

namespace filetest {

// A value read from a case file: a number or a text.
using FieldValue = std::variant<double, std::string>;

// One field of a format, checked by its name once a file is read: the text
// the test file holds in its place, a value no other field of the file
// holds, so that a field read in another's place shows; and the value the
// reader makes of it, worked out by hand. A field the reader passes over has
// no value to check: its own text shows when a neighbour is read from its
// place. A flag (0 or 1) cannot hold a value of its own beside the other
// flags: the flags are set one at a time, each in a file of its own.
template <class Read>
struct NamedField {
    std::string name;
    std::string text;
    std::function<FieldValue(const Read&)> value = {};  // empty: passed over
    FieldValue expected = 0.0;
    bool flag = false;
};

template <class Read>
NamedField<Read> Flag(const char* name, std::function<FieldValue(const Read&)> value) {
    return {name, "0", std::move(value), 0.0, true};
}

// The number a field's text reads as, where it is a number.
inline std::optional<double> NumberOfText(const std::string& text) {
    if (text.empty()) return std::nullopt;
    char* end = nullptr;
    const double v = std::strtod(text.c_str(), &end);
    if (end != text.c_str() + text.size()) return std::nullopt;
    return v;
}

// The bytes of an older-format file with its fields, numbered from 1,
// replaced by `texts` in order: the file must hold exactly as many fields.
inline std::string WithEveryField(const std::string& bytes, const std::vector<std::string>& texts) {
    std::map<int, std::string> fields;
    for (std::size_t k = 0; k < texts.size(); ++k) fields[static_cast<int>(k) + 1] = texts[k];
    const std::string out = WithFields(bytes, fields);
    // A field past the last one the fixture holds would not be replaced.
    EXPECT_EQ(WithFields(bytes, {{static_cast<int>(texts.size()) + 1, "#"}}).find('#'), std::string::npos)
        << "the fixture holds more fields than the format";
    EXPECT_NE(WithFields(bytes, {{static_cast<int>(texts.size()), "#"}}).find('#'), std::string::npos)
        << "the fixture holds fewer fields than the format";
    return out;
}

// The fields of a layout in file order, each by its name in `catalogue`; a
// name the catalogue does not hold is a field the reader passes over, with a
// number of its own (field 9 holds -9.5).
template <class Read>
std::vector<NamedField<Read>> LayoutOf(const std::vector<NamedField<Read>>& catalogue,
                                       const std::vector<std::string>& names) {
    std::vector<NamedField<Read>> layout;
    for (const std::string& name : names) {
        const NamedField<Read>* known = nullptr;
        for (const NamedField<Read>& f : catalogue)
            if (name == f.name) known = &f;
        if (known) layout.push_back(*known);
        else layout.push_back({name, "-" + std::to_string(layout.size() + 1) + ".5"});
    }
    return layout;
}

// Reads the file `file` makes of the fields' texts and checks every field by
// name: first with every flag 0, then once with each flag 1 alone. `read`
// gives the case read, or nothing where the file was refused (having said
// why).
template <class Read>
void ExpectEveryFieldByName(const std::vector<NamedField<Read>>& fields,
                            const std::function<std::string(const std::vector<std::string>&)>& file,
                            const std::function<std::optional<Read>(const std::string&)>& read) {
    // No two fields hold the same value, and none of the others a flag's.
    std::map<std::string, std::string> seen;
    for (const NamedField<Read>& f : fields) {
        if (f.flag) continue;
        const std::optional<double> number = NumberOfText(f.text);
        const std::string key = number ? "#" + std::to_string(*number) : f.text;
        if (number && (*number == 0 || *number == 1)) ADD_FAILURE() << f.name << " holds a flag's value";
        const auto [it, fresh] = seen.emplace(key, f.name);
        if (!fresh) ADD_FAILURE() << f.name << " holds the value of " << it->second << ": " << f.text;
    }
    std::vector<int> flags{-1};
    for (std::size_t k = 0; k < fields.size(); ++k)
        if (fields[k].flag) flags.push_back(static_cast<int>(k));
    for (const int set : flags) {
        SCOPED_TRACE(set < 0 ? std::string("every flag 0")
                             : std::string(fields[static_cast<std::size_t>(set)].name) + " 1, every other flag 0");
        std::vector<std::string> texts;
        for (std::size_t k = 0; k < fields.size(); ++k)
            texts.push_back(!fields[k].flag ? fields[k].text : static_cast<int>(k) == set ? "1" : "0");
        const std::optional<Read> r = read(file(texts));
        if (!r) continue;
        for (std::size_t k = 0; k < fields.size(); ++k) {
            const NamedField<Read>& f = fields[k];
            if (!f.value) continue;
            const FieldValue expected = !f.flag ? f.expected : FieldValue(static_cast<int>(k) == set ? 1.0 : 0.0);
            EXPECT_EQ(f.value(*r), expected) << f.name << " (field " << k + 1 << ", text " << texts[k] << ")";
        }
    }
}

}  // namespace filetest
