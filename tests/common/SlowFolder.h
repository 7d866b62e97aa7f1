#pragma once
// A slow folder within the test's own process, as a network share is one:
// each open, read, write, flush to the disk and rename of a file in the
// folder (and each change of its owner or mode) waits a while first,
// whichever thread makes it (this one, and the threads it starts
// afterwards). The calls go through a seccomp filter that
// hands them to a thread of the test's own, which lets each go on: at once
// for a file elsewhere, after the delay for one in the folder. A filter
// cannot be taken away again: once installed it serves the process to its
// end, and the folder is made quick again by Slow with no delay.
//
// The same filter makes a folder refuse calls, as a full disk, a read-only
// mount or a file system that forbids a rename does: Refuse has the calls
// it names on a file in the folder fail with the error chosen, the call
// never made.
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <algorithm>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <linux/audit.h>
#include <linux/filter.h>
#include <linux/seccomp.h>
#include <poll.h>
#include <stddef.h>
#include <sys/ioctl.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <unistd.h>

namespace slowtest {

class SlowFolder {
public:
    // The one of the process, installed on this thread at its first use;
    // null where the system lets no filter be installed.
    static SlowFolder* Installed() {
        static SlowFolder* folder = [] {
            auto* made = new SlowFolder;  // serves to the end of the process
            if (made->Install()) return made;
            delete made;
            return static_cast<SlowFolder*>(nullptr);
        }();
        return folder;
    }

    // Every call on a file in `folder` (an absolute path) waits `delay`
    // from now on; a delay of zero makes it quick again. Given `perBytes`, a
    // write waits `delay` for each `perBytes` it carries (begun), as on a
    // share that takes the bytes at a pace.
    void Slow(const std::string& folder, std::chrono::milliseconds delay, std::size_t perBytes = 0) {
        std::vector<std::string> names = Names(folder);
        const std::lock_guard lock(mutex_);
        folders_ = std::move(names);
        delay_ = delay;
        perBytes_ = perBytes;
        delayed_ = 0;
    }

    // The calls made slow since the last Slow.
    int Delayed() {
        const std::lock_guard lock(mutex_);
        return delayed_;
    }

    // Each of the calls `nrs` (of those handed over: __NR_write,
    // __NR_openat, __NR_rename...) on a file in `folder` (an absolute path)
    // fails with `error` from now on, an openat only where it opens the file
    // for writing; no calls refuse none again.
    void Refuse(const std::string& folder, std::vector<int> nrs, int error) {
        std::vector<std::string> names = Names(folder);
        const std::lock_guard lock(mutex_);
        refusing_ = std::move(names);
        refused_ = std::move(nrs);
        error_ = error;
        refusals_ = 0;
    }

    // A file system that takes no file named so: each file created in
    // `folder` (an absolute path) whose name `refused` is true for fails
    // with `error` from now on (EINVAL, as FAT refuses a ":"); an empty
    // folder refuses no name again.
    void RefuseNames(const std::string& folder, std::function<bool(const std::string&)> refused, int error) {
        std::vector<std::string> names = Names(folder);
        const std::lock_guard lock(mutex_);
        namesFolders_ = std::move(names);
        refusedName_ = std::move(refused);
        nameError_ = error;
        refusals_ = 0;
    }

    // The calls refused since the last Refuse or RefuseNames.
    int Refusals() {
        const std::lock_guard lock(mutex_);
        return refusals_;
    }

private:
    SlowFolder() = default;

    // The folder by the path given and by its real path, which a descriptor
    // names its file by.
    static std::vector<std::string> Names(const std::string& folder) {
        char real[PATH_MAX];
        return {folder, !folder.empty() && ::realpath(folder.c_str(), real) ? real : folder};
    }

    // True when `file` is in one of `folders`.
    static bool Within(const std::vector<std::string>& folders, const std::string& file) {
        return std::any_of(folders.begin(), folders.end(), [&](const std::string& folder) {
            return !folder.empty() && (file == folder || file.starts_with(folder + "/"));
        });
    }

    // True when the call `req` opens its file for writing (or is no openat).
    static bool Writes(const seccomp_notif& req) {
        return static_cast<int>(req.data.nr) != __NR_openat ||
               (req.data.args[2] & (O_WRONLY | O_RDWR | O_CREAT | O_TRUNC)) != 0;
    }

    // The calls handed over, each with the place of its path among its
    // arguments, or -1 for one given a file descriptor (the first argument).
    struct Call {
        int nr;
        int pathArg;
    };
    static const std::vector<Call>& Calls() {
        static const std::vector<Call> calls = {
            {__NR_openat, 1},     {__NR_read, -1},      {__NR_pread64, -1}, {__NR_write, -1},   {__NR_pwrite64, -1},
            {__NR_fsync, -1},     {__NR_fdatasync, -1}, {__NR_rename, 1},   {__NR_renameat, 3}, {__NR_renameat2, 3},
            {__NR_ftruncate, -1}, {__NR_fallocate, -1}, {__NR_fchown, -1},  {__NR_fchmod, -1},
        };
        return calls;
    }

    bool Install() {
        std::promise<int> handed;
        // The thread is started before the filter, which it is then not under.
        std::thread([this, listener = handed.get_future()]() mutable {
            if (const int fd = listener.get(); fd >= 0) Serve(fd);
        }).detach();
        std::vector<sock_filter> f;
        f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, arch)));
        f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, AUDIT_ARCH_X86_64, 1, 0));
        f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        f.push_back(BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)));
        const std::size_t n = Calls().size();
        for (std::size_t i = 0; i < n; ++i)
            f.push_back(BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, static_cast<unsigned>(Calls()[i].nr),
                                 static_cast<unsigned char>(n - i), 0));
        f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW));
        f.push_back(BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_USER_NOTIF));
        sock_fprog prog{static_cast<unsigned short>(f.size()), f.data()};
        int listener = -1;
        if (::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0)
            listener = static_cast<int>(
                ::syscall(SYS_seccomp, SECCOMP_SET_MODE_FILTER, SECCOMP_FILTER_FLAG_NEW_LISTENER, &prog));
        handed.set_value(listener);
        return listener >= 0;
    }

    // The file a call is on: its path, or the one its descriptor names.
    static std::string FileOf(const seccomp_notif& req) {
        // A program this process starts is under the filter too, but its
        // memory and descriptors are its own: its calls are on no file here.
        if (::access(("/proc/self/task/" + std::to_string(req.pid)).c_str(), F_OK) != 0) return {};
        for (const Call& c : Calls()) {
            if (static_cast<int>(req.data.nr) != c.nr) continue;
            // The caller is this process: its path is readable here.
            if (c.pathArg >= 0) return reinterpret_cast<const char*>(req.data.args[c.pathArg]);
            const long fd = static_cast<long>(req.data.args[0]);
            if (fd <= 2) return {};
            char target[4096];
            const std::string link = "/proc/self/fd/" + std::to_string(fd);
            const ssize_t got = ::readlink(link.c_str(), target, sizeof target - 1);
            return got > 0 ? std::string(target, static_cast<std::size_t>(got)) : std::string();
        }
        return {};
    }

    void Serve(int listener) {
        for (;;) {
            seccomp_notif req{};
            if (::ioctl(listener, SECCOMP_IOCTL_NOTIF_RECV, &req) != 0) {
                if (errno == EINTR || errno == ENOENT) continue;
                return;
            }
            std::chrono::milliseconds delay{0};
            int error = 0;
            {
                const std::string file = FileOf(req);
                const std::lock_guard lock(mutex_);
                const int nr = static_cast<int>(req.data.nr);
                if (delay_.count() > 0 && Within(folders_, file)) {
                    delay = delay_;
                    if (perBytes_ > 0 && (nr == __NR_write || nr == __NR_pwrite64))
                        delay *=
                            static_cast<long>(std::max<std::size_t>(1, (req.data.args[2] + perBytes_ - 1) / perBytes_));
                    ++delayed_;
                }
                if (std::find(refused_.begin(), refused_.end(), nr) != refused_.end() && Writes(req) &&
                    Within(refusing_, file)) {
                    error = error_;
                    ++refusals_;
                }
                if (nr == __NR_openat && (req.data.args[2] & O_CREAT) != 0 && refusedName_ &&
                    Within(namesFolders_, file) && refusedName_(file.substr(file.rfind('/') + 1))) {
                    error = nameError_;
                    ++refusals_;
                }
            }
            // The call goes on, or fails with `error` without being made.
            auto answer = [listener, id = req.id, error] {
                seccomp_notif_resp resp{};
                resp.id = id;
                if (error != 0) resp.error = -error;
                else resp.flags = SECCOMP_USER_NOTIF_FLAG_CONTINUE;
                ::ioctl(listener, SECCOMP_IOCTL_NOTIF_SEND, &resp);
            };
            if (delay.count() == 0) {
                answer();
                continue;
            }
            // Another call (the window's own) is not held up by this one's wait.
            std::thread([answer, delay] {
                std::this_thread::sleep_for(delay);
                answer();
            }).detach();
        }
    }

    std::mutex mutex_;
    std::vector<std::string> folders_;
    std::chrono::milliseconds delay_{0};
    std::size_t perBytes_ = 0;
    int delayed_ = 0;
    std::vector<std::string> refusing_;
    std::vector<int> refused_;
    int error_ = 0;
    std::vector<std::string> namesFolders_;
    std::function<bool(const std::string&)> refusedName_;
    int nameError_ = 0;
    int refusals_ = 0;
};

}  // namespace slowtest
