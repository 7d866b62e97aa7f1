// Every program's Save of a case in a folder a group shares: a colleague in
// the group who saves the author's file leaves it in the group with its
// permissions, so that the author saves it again after.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <random>
#include <string>

#include <sys/stat.h>
#include <unistd.h>

#include "common/core/TextFile.h"
#include "kolbar1/engine/Plate1State.h"
#include "kolbar1/files/InputFiles.h"
#include "kolbar2/engine/Plate2State.h"
#include "kolbar2/files/InputFiles.h"
#include "kolbarg/engine/GirderState.h"
#include "kolbarg/files/InputFiles.h"
#include "kolbars/engine/StiffenerState.h"
#include "kolbars/files/InputFiles.h"
#include "tests/common/SaveAsUser.h"

namespace {

namespace fs = std::filesystem;

// The author (2001) and the colleague (2002) share only kTeam, so the file's group and its group
// write bit are what let each save over the other's file.
constexpr uid_t kAuthor = 2001;
constexpr gid_t kTeam = 3000;

// A program's Save of its new case to `path`: true where it went through.
struct Route {
    const char* extension;
    std::function<bool(const fs::path&)> save;
};

// Each route saves a default-constructed case of its program; the girder route reports failure by
// throwing InputFileError, the others by the ok flag of their result, and both map to false.
const Route kRoutes[] = {
    {"kbrg",
     [](const fs::path& p) {
         kolbarg::GirderState state;
         try {
             kolbarg::WriteInputFile(p.string(), state.Input);
         } catch (const kolbarg::InputFileError&) {
             return false;
         }
         return true;
     }},
    {"kbrs",
     [](const fs::path& p) {
         kolbars::StiffenerState state;
         return kolbars::WriteInputFile(p, state).ok;
     }},
    {"kbr1",
     [](const fs::path& p) {
         kolbar1::Plate1State state;
         return kolbar1::WriteInputFile(state, p.string()).ok;
     }},
    {"kbr2",
     [](const fs::path& p) {
         kolbar2::Plate2State state;
         return kolbar2::WriteInputFile(p, state).ok;
     }},
};

}  // namespace

TEST(SharedFolderRoutes, EveryProgramsSaveKeepsTheGroup) {
    // Changing owners and running as other users both need root, so without it the test is
    // skipped, not failed.
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    std::random_device rd;
    const fs::path folder = fs::temp_directory_path() / ("mervane-shared-routes-" + std::to_string(rd()));
    fs::create_directories(folder);
    // Root owns the folder but kTeam may write in it, so either user can create and replace files
    // there.
    ASSERT_EQ(::chown(folder.c_str(), 0, kTeam), 0);
    ASSERT_EQ(::chmod(folder.c_str(), 0775), 0);
    const savetest::User colleague{2002, 2002, {kTeam}}, author{kAuthor, kAuthor, {kTeam}};
    for (const Route& route : kRoutes) {
        SCOPED_TRACE(route.extension);
        const fs::path file = folder / (std::string("t2.") + route.extension);
        // Each file starts as the author's, in kTeam, mode 0664, before the colleague's save.
        ASSERT_TRUE(common::SaveFileAtomic(file, "the author's case\r\n"));
        ASSERT_EQ(::chown(file.c_str(), kAuthor, kTeam), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0664), 0);
        ASSERT_TRUE(savetest::RunAs(colleague, [&] { return route.save(file); }));
        struct stat st {};
        ASSERT_EQ(::stat(file.c_str(), &st), 0);
        EXPECT_EQ(st.st_gid, kTeam);
        EXPECT_EQ(st.st_mode & 07777, 0664u);
        // Changed content shows the colleague's save really wrote the file.
        EXPECT_NE(common::ReadFileBytes(file), "the author's case\r\n");
        // The author saving again after the colleague checks that the colleague's save left the
        // file writable for the author.
        EXPECT_TRUE(savetest::RunAs(author, [&] { return route.save(file); }));
    }
    std::error_code ec;
    // The error_code overload keeps a failed cleanup from throwing.
    fs::remove_all(folder, ec);
}
