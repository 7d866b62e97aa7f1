#pragma once
// The reads of one file as the system tells them (inotify): each time the
// file is opened for reading and closed again, whoever does it, so that a
// test counts what a command reads without a hook in the program.
#include <QString>

#include <string>
#include <utility>

#include <sys/inotify.h>
#include <unistd.h>

namespace windowtest {

// Counts the reads of the file `name` in `folder`.
class FileReads {
public:
    FileReads(const QString& folder, std::string name)
        : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)), name_(std::move(name)) {
        // The opens are watched too: the system folds an event into the one
        // before it where the two are alike and the first is still unread, so
        // two reads in a row would count as one without an open between them.
        if (fd_ >= 0) inotify_add_watch(fd_, folder.toLocal8Bit().constData(), IN_OPEN | IN_CLOSE_NOWRITE);
    }
    ~FileReads() {
        if (fd_ >= 0) ::close(fd_);
    }
    bool Watching() const { return fd_ >= 0; }
    // The reads since the last call.
    int Taken() {
        int reads = 0;
        alignas(inotify_event) char buffer[8192];
        for (ssize_t n; (n = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (char* at = buffer; at < buffer + n;) {
                const auto* event = reinterpret_cast<const inotify_event*>(at);
                if ((event->mask & IN_CLOSE_NOWRITE) && event->len > 0 && name_ == event->name) ++reads;
                at += sizeof(inotify_event) + event->len;
            }
        }
        return reads;
    }

private:
    int fd_;
    std::string name_;
};

}  // namespace windowtest
