/*
 * Gives each test a stiffener state loaded with the shipped material and profile tables and set to
 * the new-project case, plus an empty scratch folder that is removed after the test. Helpers build
 * fixture paths, read and write whole files, and cut the version-220 fixture down to the lines an
 * older version holds.
 */
#pragma once
// A stiffener state with the shipped grade and profile tables, and a scratch
// folder of its own for each test.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <string>
#include <unistd.h>
#include <vector>

#include "common/core/Materials.h"
#include "common/core/ProfileTables.h"
#include "common/core/TextFile.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars::test {

inline std::filesystem::path Fixture(const std::string& name) {
    return std::filesystem::path(MERVANE_TEST_DIR) / "fixtures" / name;
}

// A file that cannot be read yields an empty string, so a missing fixture shows up later as an
// empty file.
inline std::string ReadBytes(const std::filesystem::path& p) {
    auto bytes = common::ReadFileBytes(p);
    return bytes ? *bytes : std::string();
}

// A failed ASSERT_TRUE here only returns from this helper, so the calling test goes on.
inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    ASSERT_TRUE(common::SaveFileAtomic(p, bytes));
}

// The hand-written file of version 220 with every field away from the
// defaults, shortened to what an older version holds.
inline std::string FileOfVersion(int version) {
    std::vector<std::string> lines = common::SplitLines(ReadBytes(Fixture("full220.kbrs")));
    lines[0] = std::to_string(version);
    std::vector<int> missing;  // 1-based, in descending order
    if (version <= 169) missing.push_back(49);
    if (version < 150) {
        missing.push_back(48);
        missing.push_back(47);
    }
    if (version <= 190) {
        missing.push_back(43);
        missing.push_back(16);
        missing.push_back(15);
    }
    for (int line : missing) lines.erase(lines.begin() + (line - 1));
    return common::JoinLines(lines);
}

class FilesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, state.Materials).ok());
        ASSERT_TRUE(common::ReadProfileTables(MERVANE_DATA_DIR, state.Profiles).ok());
        // The stiffener's grades start from the plate's table, and the yield and profile set-up
        // run only after the default input is set.
        state.MemberMaterials = state.Materials;
        SetDefaultInput(state);
        PlateYield(state);
        SetStiffenerProfile(state, state.Input.ProfileType);
        // The counter and process id keep folders apart for tests in one run and across parallel
        // runs. remove_all clears any leftover folder of the same name.
        static std::atomic<int> n{0};
        const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
        dir = std::filesystem::temp_directory_path() /
              ("kolbars_files_" + std::string(info->test_suite_name()) + "_" + info->name() + "_" +
               std::to_string(::getpid()) + "_" + std::to_string(n++));
        std::filesystem::remove_all(dir);
        std::filesystem::create_directories(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    StiffenerState state;
    std::filesystem::path dir;
};

}  // namespace kolbars::test
