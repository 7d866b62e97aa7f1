// Every case-file reader of the four programs, fed as Open feeds it, the
// case saved and opened again: a file the programs wrote opens again as the
// case it holds, and a file cut short is refused, never read as a shorter
// number.
#include <gtest/gtest.h>

#include <filesystem>
#include <algorithm>
#include <random>

#include "common/core/TextFile.h"
#include "tests/common/Windows1252Names.h"
#include "tests/fuzz/FuzzReaders.h"

namespace {

namespace fs = std::filesystem;

// The fixtures of a reader: the files named *.<reader> in the test folders'
// fixtures folders.
std::vector<fs::path> Fixtures(const std::string& reader) {
    std::vector<fs::path> found;
    const fs::path tests = fs::path(MERVANE_TEST_DIR).parent_path();
    for (const auto& entry : fs::recursive_directory_iterator(tests)) {
        const fs::path& p = entry.path();
        if (entry.is_regular_file() && p.extension() == "." + reader && p.parent_path().filename() == "fixtures")
            found.push_back(p);
    }
    std::sort(found.begin(), found.end());
    return found;
}

// The files a reader takes, as bytes: its fixtures that it takes and, for a
// current format, the files its program saves from the fixtures of its older
// formats (the fixtures of KolbarG's current format hold the rows of tables
// of their own).
std::vector<std::string> Seeds(const mervane::fuzz::Reader& reader) {
    static const std::map<std::string, std::vector<std::string>> older = {
        {"kbrg", {"fg", "qng"}}, {"kbrs", {"ops", "qns"}}, {"kbr1", {"op1", "qn1"}}, {"kbr2", {"op2", "qn2"}}};
    std::vector<std::string> seeds;
    for (const fs::path& fixture : Fixtures(reader.name)) {
        std::string bytes = common::ReadFileBytes(fixture).value_or("");
        if (reader.resave(bytes)) seeds.push_back(std::move(bytes));
    }
    if (const auto it = older.find(reader.name); it != older.end())
        for (const std::string& name : it->second)
            for (const fs::path& fixture : Fixtures(name))
                if (const auto saved = mervane::fuzz::FindReader(name)->resave(*common::ReadFileBytes(fixture)))
                    seeds.push_back(*saved);
    return seeds;
}

// Each cut of a file the reader takes (every shorter run of its first bytes)
// is refused or gives the whole file's case: "-30" cut to "-3" is no case.
// A file cut after its last line's CR (the LF lost) is the whole case.
TEST(SavedCases, ACutFileIsRefusedOrTheWholeCase) {
    for (const auto& reader : mervane::fuzz::Readers()) {
        if (!reader.resave) continue;
        const std::vector<std::string> seeds = Seeds(reader);
        EXPECT_FALSE(seeds.empty()) << "no file of ." << reader.name << " opens";
        for (const std::string& bytes : seeds) {
            const std::optional<std::string> whole = reader.resave(bytes);
            const std::string fixture = "a ." + reader.name + " file of " + std::to_string(bytes.size()) + " bytes";
            for (std::size_t n = 0; n < bytes.size(); ++n) {
                const std::optional<std::string> cut = reader.resave(std::string_view(bytes).substr(0, n));
                if (cut) {
                    EXPECT_EQ(*cut, *whole) << fixture << " cut to its first " << n << " bytes";
                }
            }
            if (bytes.ends_with("\r\n")) {
                EXPECT_FALSE(reader.resave(std::string_view(bytes).substr(0, bytes.size() - 2))) << fixture;
                EXPECT_EQ(reader.resave(std::string_view(bytes).substr(0, bytes.size() - 1)), whole) << fixture;
            }
        }
    }
}

// A project name and identification of any Windows-1252 characters open as
// written from a file of each current format, and the case saved holds them
// as written, also where their bytes are valid UTF-8 as well ("Ã©", "×½").
TEST(SavedCases, Windows1252NamesOpenAsWritten) {
    std::mt19937 rng(1214);
    std::vector<std::string> names = testnames::FoundNames();
    for (int k = 0; k < 200; ++k) names.push_back(testnames::RandomWindows1252Name(rng));
    for (const char* name : {"kbrg", "kbrs", "kbr1", "kbr2"}) {
        const auto* reader = mervane::fuzz::FindReader(name);
        ASSERT_TRUE(reader && reader->resave);
        const std::vector<std::string> seeds = Seeds(*reader);
        ASSERT_FALSE(seeds.empty()) << "no file of ." << name << " opens";
        std::optional<std::vector<std::string>> lines = common::SplitLines(seeds.front());
        for (const std::string& text : names) {
            (*lines)[1] = text;
            (*lines)[2] = "Id " + text;
            const std::optional<std::string> saved = reader->resave(common::JoinLines(*lines));
            ASSERT_TRUE(saved) << name << ": " << text;
            const std::vector<std::string> back = common::SplitLines(*saved);
            EXPECT_EQ(back.at(1), text) << name;
            EXPECT_EQ(back.at(2), "Id " + text) << name;
        }
    }
}

}  // namespace
