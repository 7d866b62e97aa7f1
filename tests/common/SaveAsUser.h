#pragma once
// A save run as another user, in a process of its own: the test forks, the
// child takes the user's groups and ids (which needs the superuser) and runs
// the save, and its exit code says whether the save went through.
#include <functional>
#include <vector>

#include <grp.h>
#include <sys/wait.h>
#include <unistd.h>

namespace savetest {

// A user: uid, primary group and the further groups it is in.
struct User {
    uid_t uid;
    gid_t gid;
    std::vector<gid_t> groups;
};

// True where `save` returned true run as `user`.
inline bool RunAs(const User& user, const std::function<bool()>& save) {
    const pid_t child = ::fork();
    if (child == 0) {
        if (::setgroups(user.groups.size(), user.groups.data()) != 0 ||
            ::setresgid(user.gid, user.gid, user.gid) != 0 || ::setresuid(user.uid, user.uid, user.uid) != 0)
            ::_exit(2);
        ::_exit(save() ? 0 : 1);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace savetest
