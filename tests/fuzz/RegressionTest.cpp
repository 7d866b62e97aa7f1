// Replays every file under regressions/<reader>/ through its reader: files
// that once crashed a reader, upset a sanitizer or made a check write a
// number that is none while fuzzing. Each must now be taken or refused with
// the reader's own message (a fault aborts the test program).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>

#include "tests/fuzz/FuzzReaders.h"
#include "common/core/TextFile.h"

namespace {

namespace fs = std::filesystem;

const fs::path kHere = MERVANE_TEST_DIR;

TEST(FuzzRegressions, EveryReaderOfTheListHasAFeedAndAFolder) {
    std::ifstream list(kHere / "readers.txt");
    std::set<std::string> listed;
    for (std::string line; std::getline(list, line);) {
        std::istringstream words(line);
        std::string name;
        if (!(words >> name) || name[0] == '#') continue;
        listed.insert(name);
        EXPECT_NE(mervane::fuzz::FindReader(name), nullptr) << name;
        EXPECT_TRUE(fs::is_directory(kHere / "regressions" / name)) << name;
    }
    EXPECT_EQ(listed.size(), mervane::fuzz::Readers().size());
}

TEST(FuzzRegressions, EveryStoredFileIsTakenOrRefused) {
    int replayed = 0;
    for (const auto& folder : fs::directory_iterator(kHere / "regressions")) {
        if (!folder.is_directory()) continue;
        const auto* reader = mervane::fuzz::FindReader(folder.path().filename().string());
        ASSERT_NE(reader, nullptr) << folder.path();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (!file.is_regular_file() || file.path().filename() == ".gitkeep") continue;
            const auto bytes = common::ReadFileBytes(file.path());
            ASSERT_TRUE(bytes.has_value()) << file.path();
            SCOPED_TRACE(file.path().string());
            EXPECT_NO_THROW(reader->feed(*bytes));
            ++replayed;
        }
    }
    RecordProperty("replayed", replayed);
}

}  // namespace
