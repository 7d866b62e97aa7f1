// Replays every file under regressions/<reader>/ through its reader: files
// that once crashed a reader or upset a sanitizer while fuzzing. Each must now
// be taken or refused with the reader's own error.
#include <gtest/gtest.h>

#include <filesystem>

#include "FuzzReaders.h"
#include "common/core/TextFile.h"

namespace {

namespace fs = std::filesystem;

TEST(FuzzRegressions, EveryStoredFileIsTakenOrRefused) {
    const fs::path root = fs::path(MERVANE_TEST_DIR) / "regressions";
    for (const auto& folder : fs::directory_iterator(root)) {
        if (!folder.is_directory()) continue;
        kolbarg::fuzz::Reader reader;
        ASSERT_TRUE(kolbarg::fuzz::ReaderByName(folder.path().filename().string(), reader)) << folder.path();
        for (const auto& file : fs::directory_iterator(folder.path())) {
            if (!file.is_regular_file() || file.path().filename() == ".gitkeep") continue;
            const auto bytes = common::ReadFileBytes(file.path());
            ASSERT_TRUE(bytes.has_value()) << file.path();
            EXPECT_NO_THROW(kolbarg::fuzz::FeedReader(
                reader, reinterpret_cast<const std::uint8_t*>(bytes->data()), bytes->size()))
                << file.path();
        }
    }
}

}  // namespace
