// A save in a folder shared by a group: the file keeps its group (and its
// owner where the saver may give it), or is written in place where the
// saver cannot give it that group. Each save runs as another user in a
// process of its own, so this needs the superuser to set it up.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "common/core/TextFile.h"
#include "tests/common/SaveAsUser.h"

namespace {

namespace fs = std::filesystem;

constexpr uid_t kAuthor = 2001;
constexpr uid_t kColleague = 2002;
constexpr gid_t kTeam = 3000;

using savetest::User;

// Saves `bytes` to `path` as `user`: true where the save succeeded.
bool SaveAs(const User& user, const fs::path& path, const std::string& bytes) {
    return savetest::RunAs(user, [&] { return common::SaveFileAtomic(path, bytes); });
}

struct Owned {
    uid_t uid;
    gid_t gid;
    mode_t mode;
    ino_t inode;
};

Owned OwnerOf(const fs::path& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0) << path;
    return {st.st_uid, st.st_gid, static_cast<mode_t>(st.st_mode & 07777), st.st_ino};
}

class SharedFolder {
public:
    // A folder of the team (mode 775, or as given) with the author's file in it.
    explicit SharedFolder(mode_t fileMode, mode_t folderMode = 0775) {
        std::random_device rd;
        folder_ = fs::temp_directory_path() / ("mervane-shared-" + std::to_string(rd()));
        fs::create_directories(folder_);
        EXPECT_EQ(::chown(folder_.c_str(), 0, kTeam), 0);
        EXPECT_EQ(::chmod(folder_.c_str(), folderMode), 0);
        file_ = folder_ / "t2.kbr1";
        EXPECT_TRUE(common::SaveFileAtomic(file_, "the author's case\r\n"));
        EXPECT_EQ(::chown(file_.c_str(), kAuthor, kTeam), 0);
        EXPECT_EQ(::chmod(file_.c_str(), fileMode), 0);
    }
    ~SharedFolder() {
        std::error_code ec;
        fs::remove_all(folder_, ec);
    }
    const fs::path& file() const { return file_; }
    std::vector<std::string> Names() const {
        std::vector<std::string> names;
        for (const auto& e : fs::directory_iterator(folder_)) names.push_back(e.path().filename().string());
        return names;
    }

private:
    fs::path folder_, file_;
};

}  // namespace

// A colleague in the team saves the author's file: it keeps the team's
// group and its permissions (the saver becomes its owner, having no right
// to give it away), and the author saves it again after. The superuser and
// the author keep owner and group alike.
TEST(SharedFolderSave, TheReplacedFilesGroupStays) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    struct Case {
        const char* who;
        User saver;
        uid_t owner;  // the file's owner after the save
    };
    const Case cases[] = {
        {"colleague in the team", {kColleague, kColleague, {kTeam}}, kColleague},
        {"author in the team", {kAuthor, kAuthor, {kTeam}}, kAuthor},
        {"superuser", {0, 0, {0}}, kAuthor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.who);
        SharedFolder shared(0664);
        ASSERT_TRUE(SaveAs(c.saver, shared.file(), "saved\r\n"));
        const Owned after = OwnerOf(shared.file());
        EXPECT_EQ(after.gid, kTeam);
        EXPECT_EQ(after.uid, c.owner);
        EXPECT_EQ(after.mode, 0664u);
        EXPECT_EQ(common::ReadFileBytes(shared.file()), "saved\r\n");
        EXPECT_EQ(shared.Names(), std::vector<std::string>{"t2.kbr1"});
        // The author, in the team, saves the file again.
        EXPECT_TRUE(SaveAs({kAuthor, kAuthor, {kTeam}}, shared.file(), "again\r\n"));
        EXPECT_EQ(common::ReadFileBytes(shared.file()), "again\r\n");
        EXPECT_EQ(OwnerOf(shared.file()).gid, kTeam);
    }
}

// A saver outside the team who may write the file and the folder (both
// writable by all):
// the file is written in place, keeping owner, group, permissions and
// itself, never handed to the saver's own group.
TEST(SharedFolderSave, AFileWhoseGroupTheSaverCannotGiveIsWrittenInPlace) {
    if (::geteuid() != 0) GTEST_SKIP() << "needs the superuser to act as other users";
    for (const std::string& bytes :
         {std::string("a longer case than the author's own\r\n"), std::string("short\r\n"), std::string()}) {
        SharedFolder shared(0666, 0777);
        const Owned before = OwnerOf(shared.file());
        ASSERT_TRUE(SaveAs({kColleague, kColleague, {kColleague}}, shared.file(), bytes));
        const Owned after = OwnerOf(shared.file());
        EXPECT_EQ(after.uid, kAuthor);
        EXPECT_EQ(after.gid, kTeam);
        EXPECT_EQ(after.mode, 0666u);
        EXPECT_EQ(after.inode, before.inode);
        EXPECT_EQ(common::ReadFileBytes(shared.file()), bytes);
        EXPECT_EQ(shared.Names(), std::vector<std::string>{"t2.kbr1"});
    }
    // One the saver may not write is refused as read-only, untouched.
    SharedFolder shared(0664, 0777);
    EXPECT_FALSE(SaveAs({kColleague, kColleague, {kColleague}}, shared.file(), "x\r\n"));
    EXPECT_EQ(common::ReadFileBytes(shared.file()), "the author's case\r\n");
    EXPECT_EQ(OwnerOf(shared.file()).uid, kAuthor);
}
