#pragma once
// A case file's bytes with some of its values replaced, for the tests that
// write files of a format the programs only read.
#include <unistd.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "common/core/FileFormat.h"
#include "common/core/SeqFields.h"
#include "common/core/TextFile.h"

namespace filetest {

// A scratch folder of a test's own, removed with all it holds at the end.
struct ScratchFolder {
    explicit ScratchFolder(const std::string& name)
        : dir(std::filesystem::temp_directory_path() / (name + "_" + std::to_string(::getpid()))) {
        std::filesystem::create_directories(dir);
    }
    ~ScratchFolder() { std::filesystem::remove_all(dir); }
    ScratchFolder(const ScratchFolder&) = delete;
    ScratchFolder& operator=(const ScratchFolder&) = delete;
    const std::filesystem::path dir;
};

// The fields of an older-format file (numbered from 1, separated by commas
// and line ends; a comma inside double quotes is part of its text) with some
// of them replaced.
inline std::string WithFields(const std::string& bytes, const std::map<int, std::string>& fields) {
    std::string out;
    int field = 1;
    bool skipping = false;
    bool quoted = false;
    for (char ch : bytes) {
        if (ch == '"') quoted = !quoted;
        if (!quoted && (ch == ',' || ch == '\r' || ch == '\n')) {
            if (ch != '\r') ++field;  // "\r\n" ends one field
            skipping = false;
            out += ch;
            continue;
        }
        const auto it = fields.find(field);
        if (it == fields.end()) {
            out += ch;
        } else if (!skipping) {
            out += it->second;
            skipping = true;
        }
    }
    return out;
}

// The lines of a file of one value to a line (numbered from 1) with some of
// them replaced.
inline std::string WithLines(const std::string& bytes, const std::map<int, std::string>& values) {
    std::vector<std::string> lines = common::SplitLines(bytes);
    for (const auto& [line, value] : values) lines.at(static_cast<std::size_t>(line - 1)) = value;
    return common::JoinLines(lines);
}

// Where a format holds a box's value: the field (older formats, numbered
// from 1) or line (the current format), and for a value stored as a
// fraction of another (KolbarS's ".ops" buckling lengths, of l) that other.
struct Place {
    Place(int field, double of = 1) : at(field), per(of) {}
    int at;
    double per;  // the file holds value / per
};

// A format (or a version of the current one) that holds boxes with rules.
template <class Box>
struct Layout {
    const char* name;
    common::FileFormat format;
    std::string bytes;                   // a case of the format
    std::map<int, std::string> own;      // what makes every ruled box the user's: own grades and buckling values
    std::map<Box, Place> where;          // every ruled box the format holds
    std::map<Box, const char*> refusal;  // where it differs from the current format's

    // The case with `values` in their places.
    std::string With(const std::map<int, std::string>& values) const {
        return format == common::FileFormat::Current ? WithLines(bytes, values) : WithFields(bytes, values);
    }
    // Of every case of `cases` (a box, a value against its rule and the
    // refusal the current format gives) whose box the format holds, the
    // file with the value in its place, and the refusal the file gives.
    template <class Case>
    std::vector<std::pair<const Case*, std::string>> Files(const std::vector<Case>& cases) const {
        std::vector<std::pair<const Case*, std::string>> files;
        for (const Case& c : cases) {
            const auto at = where.find(c.box);
            if (at == where.end()) continue;
            std::map<int, std::string> values = own;
            values[at->second.at] = common::SeqNumberText(c.value / at->second.per);
            files.emplace_back(&c, With(values));
        }
        return files;
    }
    template <class Case>
    std::string Refusal(const Case& c) const {
        const auto it = refusal.find(c.box);
        return std::string(c.field) + " = " + (it == refusal.end() ? c.refusal : it->second);
    }
};

// A text for a whole-number box of a plate program (fyk: 50 to 2000, E: at
// least 1000), which the box and a file alike round half to even: 49.4 is
// 49, 49.5 is 50, 2000.5 is 2000, 2000.6 is 2001.
template <class Box>
struct WholeText {
    Box box;
    const char* text;
    bool refused;
};

template <class Box>
std::vector<WholeText<Box>> PlateWholeTexts() {
    return {{Box::fyk, "49.4", true},   {Box::fyk, "49.5", false}, {Box::fyk, "2000.5", false},
            {Box::fyk, "2000.6", true}, {Box::E, "999.4", true},   {Box::E, "999.5", false}};
}

}  // namespace filetest
