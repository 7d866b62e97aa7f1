#pragma once
// A save stopped part-way, as a slow disk and a kill -9, or a disk that
// fails in the middle, would stop it. The save runs in a child process
// (as another user where given, see SaveAsUser.h) under a seccomp filter
// that hands each of its calls that change a file (write, pwrite, ftruncate,
// fsync, fdatasync, fallocate, fchown, chmod, rename) to this process: the
// first `calls` go through, and at the next the child is killed or the call
// fails (with EIO, or the error given). Stepping `calls` from 0 up stops the save at each step.
#include <algorithm>
#include <cerrno>
#include <cstddef>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <signal.h>
#include <stddef.h>
#include <sys/ioctl.h>
#include <sys/mman.h>
#include <sys/prctl.h>
#include <sys/socket.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include "tests/common/SaveAsUser.h"

namespace savetest {

enum class Stop { Kill, Fail };

struct Stopped {
    bool reached = false;  // the save came to the call it was to be stopped at
    bool saved = false;    // it ran to its end and returned true
    bool ran = false;      // the child could be set up (seccomp and the user)
};

namespace detail {

inline int InstallListener() {
    std::vector<sock_filter> f;
    f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
    f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
    // Calls on a file descriptor (the standard ones, 0 to 2, go through) and
    // calls by path.
    const std::vector<std::pair<int, bool>> calls = {
        {__NR_write, true},     {__NR_pwrite64, true},  {__NR_ftruncate, true},  {__NR_fsync, true},
        {__NR_fdatasync, true}, {__NR_fallocate, true}, {__NR_fchown, true},     {__NR_fchmod, true},
        {__NR_rename, false},   {__NR_renameat, false}, {__NR_renameat2, false}, {__NR_fchmodat, false},
        {__NR_chmod, false},
    };
    const std::size_t first = f.size(), n = calls.size();
    for (std::size_t i = 0; i < n; ++i) {
        const std::size_t target = calls[i].second ? first + n + 1 : first + n + 4;
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(calls[i].first),
                             static_cast<unsigned char>(target - (first + i + 1)), 0));
    }
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));                         // first + n
    f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, args[0])));  // first + n + 1
    f.push_back(BPF_JUMP(BPF_JMP | BPF_JGT | BPF_K, 2, 1, 0));                         // first + n + 2
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));                         // first + n + 3
    f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));                    // first + n + 4
    sock_fprog prog{static_cast<unsigned short>(f.size()), f.data()};
    if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) != 0) return -1;
    return static_cast<int>(::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &prog));
}

// A message of one byte that can carry a file descriptor.
struct FdMessage {
    char data = 'f';
    iovec io{&data, 1};
    alignas(cmsghdr) char space[CMSG_SPACE(sizeof(int))] = {};
    msghdr msg{};
    FdMessage() {
        msg.msg_iov = &io;
        msg.msg_iovlen = 1;
        msg.msg_control = space;
        msg.msg_controllen = sizeof space;
    }
};

inline bool SendFd(int socket, int fd) {
    FdMessage m;
    cmsghdr* c = CMSG_FIRSTHDR(&m.msg);
    c->cmsg_level = SOL_SOCKET;
    c->cmsg_type = SCM_RIGHTS;
    c->cmsg_len = CMSG_LEN(sizeof(int));
    std::memcpy(CMSG_DATA(c), &fd, sizeof(int));
    return ::sendmsg(socket, &m.msg, 0) == 1;
}

inline int ReceiveFd(int socket) {
    FdMessage m;
    if (::recvmsg(socket, &m.msg, 0) != 1) return -1;
    cmsghdr* c = CMSG_FIRSTHDR(&m.msg);
    if (!c || c->cmsg_type != SCM_RIGHTS) return -1;
    int fd = -1;
    std::memcpy(&fd, CMSG_DATA(c), sizeof(int));
    return fd;
}

}  // namespace detail

// Runs `save` in a child process, as `user` where given, and stops it at its
// file-changing call number `calls` (0-based) as `how` says, a failing call
// failing with `error`. What the save said (the text it puts in its
// argument) is handed back in `said` where given.
inline Stopped RunStopped(const std::optional<User>& user, int calls, Stop how,
                          const std::function<bool(std::string& said)>& save, int error = EIO,
                          std::string* said = nullptr) {
    Stopped out;
    // The child writes what it said into memory it shares with this
    // process: no call of its own that the filter would count.
    constexpr std::size_t kSaidBytes = 1 << 16;
    void* shared = ::mmap(nullptr, kSaidBytes, PROT_READ | PROT_WRITE, MAP_SHARED | MAP_ANONYMOUS, -1, 0);
    if (shared == MAP_FAILED) return out;
    struct Unmap {
        void* at;
        ~Unmap() { ::munmap(at, kSaidBytes); }
    } unmap{shared};
    int sv[2];
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, sv) != 0) return out;
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(sv[0]);
        if (user &&
            (::setgroups(user->groups.size(), user->groups.data()) != 0 ||
             ::setresgid(user->gid, user->gid, user->gid) != 0 || ::setresuid(user->uid, user->uid, user->uid) != 0))
            ::_exit(3);
        const int listener = detail::InstallListener();
        if (listener < 0 || !detail::SendFd(sv[1], listener)) ::_exit(3);
        ::close(listener);
        ::close(sv[1]);
        std::string text;
        const bool saved = save(text);
        std::memcpy(shared, text.data(), std::min(text.size(), kSaidBytes - 1));
        ::_exit(saved ? 0 : 1);
    }
    ::close(sv[1]);
    const int listener = child > 0 ? detail::ReceiveFd(sv[0]) : -1;
    ::close(sv[0]);
    int seen = 0;
    while (listener >= 0) {
        pollfd p{listener, POLLIN, 0};
        if (::poll(&p, 1, 10000) <= 0 || (p.revents & POLLIN) == 0) break;  // the child has ended
        seccomp_notif req{};
        if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &req) != 0) break;
        seccomp_notif_resp resp{};
        resp.id = req.id;
        if (seen++ == calls) {
            out.reached = true;
            if (how == Stop::Kill) {
                ::kill(child, SIGKILL);
                break;
            }
            resp.error = -error;
        } else {
            resp.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
        }
        ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &resp);
    }
    if (listener >= 0) ::close(listener);
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child) return out;
    out.ran = listener >= 0 && !(WIFEXITED(status) && WEXITSTATUS(status) == 3);
    out.saved = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    if (said) *said = static_cast<const char*>(shared);
    return out;
}

// The same for a save that says nothing.
inline Stopped RunStopped(const std::optional<User>& user, int calls, Stop how, const std::function<bool()>& save,
                          int error = EIO) {
    return RunStopped(
        user, calls, how, [&save](std::string&) { return save(); }, error);
}

}  // namespace savetest
