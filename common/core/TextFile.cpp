#include "common/core/TextFile.h"

#include "common/core/CharacterNames.h"
#include "common/core/Notifier.h"
#include "common/core/RowProgress.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <random>
#include <sstream>
#include <system_error>

#if defined(__unix__) || defined(__APPLE__)
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

namespace common {

namespace {
std::size_t LineOf(std::string_view bytes, std::size_t at);
std::string CharsetFault(std::string_view bytes, Charset charset);
// A character that Windows-1252 has no byte for, and where it begins.
struct Lost {
    std::size_t at;
    std::string ch;  // its UTF-8 (U+FFFD for a malformed sequence)
};
std::vector<Lost> LostCharacters(std::string_view utf8);

// True when the bytes are text in UTF-16: they begin with its byte-order
// mark (FF FE or FE FF), or, without one, every other byte of the first
// characters is a zero byte, as the ASCII letters, digits and tabs of such a
// file are written (a Windows-1252 or UTF-8 text holds no zero byte).
bool IsUtf16(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return true;
    const std::size_t pairs = std::min<std::size_t>(bytes.size() / 2, 256);
    if (pairs == 0) return false;
    std::size_t zeros[2] = {0, 0};
    for (std::size_t i = 0; i < 2 * pairs; ++i)
        if (bytes[i] == '\0') ++zeros[i % 2];
    // Little-endian ASCII has its zeros at odd places, big-endian at even; a
    // character such as U+0100 puts a few on the other side.
    return (2 * zeros[1] >= pairs && 4 * zeros[0] <= zeros[1]) || (2 * zeros[0] >= pairs && 4 * zeros[1] <= zeros[0]);
}
}  // namespace

bool IsUnfinishedSave(std::string_view bytes) {
    // A new file shorter than the mark holds as much of it as it can: its
    // first two bytes tell it.
    const std::string_view mark(kUnfinishedSave);
    return !bytes.empty() && mark.starts_with(bytes.substr(0, std::min<std::size_t>(bytes.size(), 2)));
}

std::string FileStart(TextEncoding encoding) {
    return encoding.charset == Charset::Utf8 && encoding.byteOrderMark ? "\xEF\xBB\xBF" : "";
}

std::optional<std::string> ReadFileBytes(const std::filesystem::path& path) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return std::nullopt;
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream out;
    out << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return out.str();
}

namespace {
InputFileRead ReadInputFileHere(const std::filesystem::path& path, std::uintmax_t limit, Writers writers,
                                bool keepUtf8);
}  // namespace

InputFileRead ReadInputFile(const std::filesystem::path& path, std::uintmax_t limit, Writers writers, bool keepUtf8) {
    InputFileRead read;
    FileCallsWork("Reading " + path.filename().string(),
                  [&] { read = ReadInputFileHere(path, limit, writers, keepUtf8); });
    return read;
}

namespace {
InputFileRead ReadInputFileHere(const std::filesystem::path& path, std::uintmax_t limit, Writers writers,
                                bool keepUtf8) {
    namespace fs = std::filesystem;
    InputFileRead r;
    auto refuse = [&r](InputFileRead::Status status, std::string why) {
        r.status = status;
        r.reason = std::move(why);
        return r;
    };
    std::error_code ec;
    const fs::file_status st = fs::status(path, ec);
    if (!fs::exists(st)) {
        if (ec && ec != std::errc::no_such_file_or_directory && ec != std::errc::not_a_directory)
            return refuse(InputFileRead::Status::Unreadable, ec.message());
        return refuse(InputFileRead::Status::Missing, "no such file");
    }
    if (fs::is_directory(st)) return refuse(InputFileRead::Status::Unreadable, "it is a folder, not a file");
    if (!fs::is_regular_file(st)) return refuse(InputFileRead::Status::Unreadable, "it is not a plain file");
    const std::uintmax_t size = fs::file_size(path, ec);
    if (ec) return refuse(InputFileRead::Status::Unreadable, ec.message());
    if (size > limit)
        return refuse(InputFileRead::Status::TooLarge, "the file holds " + std::to_string(size) +
                                                           " bytes, more than such a file can (" +
                                                           std::to_string(limit) + ")");
    errno = 0;
    std::ifstream in(path, std::ios::binary);
    if (!in) return refuse(InputFileRead::Status::Unreadable, errno ? std::strerror(errno) : "it cannot be opened");
    // At most one byte more than the limit is read, in case the file grew.
    std::string bytes(static_cast<std::size_t>(size) + 1, '\0');
    in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (in.bad()) return refuse(InputFileRead::Status::Unreadable, errno ? std::strerror(errno) : "it cannot be read");
    bytes.resize(static_cast<std::size_t>(in.gcount()));
    if (bytes.size() > limit)
        return refuse(InputFileRead::Status::TooLarge,
                      "the file holds more bytes than such a file can (" + std::to_string(limit) + ")");
    if (IsUnfinishedSave(bytes)) return refuse(InputFileRead::Status::Unreadable, kUnfinishedSaveRefusal);
    if (bytes.compare(0, 3, "\xEF\xBB\xBF") == 0) {
        r.stored = bytes;
        bytes.erase(0, 3);
        r.charset = Charset::Utf8;
        r.encoding.byteOrderMark = true;
    } else if (IsUtf16(bytes)) {
        return refuse(InputFileRead::Status::Unreadable, kUtf16Refusal);
    } else if (IsUtf8Text(bytes) && (writers == Writers::People || !IsProgramWindows1252(bytes))) {
        // UTF-8 without the mark, as editors write it. A case file the
        // programs could have written stays Windows-1252 even where its bytes
        // are valid UTF-8 as well ("Ã©", "×½"): their files open as written.
        r.charset = Charset::Utf8;
    }
    r.encoding.charset = r.charset;
    if (std::string fault = CharsetFault(bytes, r.charset); !fault.empty())
        return refuse(InputFileRead::Status::Unreadable, std::move(fault));
    if (r.charset == Charset::Utf8 && !keepUtf8) {
        // A reader of Windows-1252 bytes: the text converted, or refused where
        // a character would be lost.
        const std::vector<Lost> lost = LostCharacters(bytes);
        if (!lost.empty())
            return refuse(InputFileRead::Status::Unreadable,
                          "line " + std::to_string(LineOf(bytes, lost.front().at)) + ": the character " +
                              CharacterText(lost.front().ch) +
                              " has no Windows-1252 form, the only characters this file can hold");
        if (r.stored.empty()) r.stored = bytes;
        bytes = Utf8ToCp1252(bytes);
        r.charset = Charset::Windows1252;
    }
    r.bytes = std::move(bytes);
    return r;
}
}  // namespace

std::string ShortText(std::string_view utf8, std::size_t maxChars) {
    std::string out;
    std::size_t chars = 0, i = 0;
    for (; i < utf8.size(); ++i) {
        const unsigned char c = utf8[i];
        if ((c & 0xC0) != 0x80) {  // the first byte of a character
            if (chars == maxChars) break;
            ++chars;
        }
        out += c < 0x20 ? '?' : static_cast<char>(c);  // no line end or NUL into a message
    }
    if (i < utf8.size()) out += "...";
    return out;
}

std::string QuoteShort(std::string_view utf8, std::size_t maxChars) { return "\"" + ShortText(utf8, maxChars) + "\""; }

std::string FileMessage(std::string_view words, const std::string& path, std::string_view reason) {
    // The words may end in the joining " - " already ("can't save file - ").
    while (!words.empty() && words.back() == ' ') words.remove_suffix(1);
    if (!words.empty() && words.back() == '-') words.remove_suffix(1);
    while (!words.empty() && words.back() == ' ') words.remove_suffix(1);
    std::string out(words);
    out += " - ";
    out += path;
    if (!reason.empty()) {
        out += '\n';
        out += reason;
    }
    return out;
}

namespace {
// Creates a file that must not exist yet, for writing bytes.
std::FILE* CreateNew(const std::filesystem::path& p) {
#ifdef _WIN32
    return ::_wfopen(p.c_str(), L"wbx");
#else
    return std::fopen(p.c_str(), "wbx");
#endif
}

// True when this process may not write the existing file (a read-only file
// is refused, as writing it in place would be).
bool IsReadOnly(const std::filesystem::path& p) {
#if defined(__unix__) || defined(__APPLE__)
    return ::access(p.c_str(), W_OK) != 0 && errno == EACCES;
#else
    std::error_code ec;
    const auto perms = std::filesystem::status(p, ec).permissions();
    return !ec && (perms & std::filesystem::perms::owner_write) == std::filesystem::perms::none;
#endif
}

// Flushes the file's data to the disk where the platform lets us ask for it.
bool SyncToDisk(std::FILE* f) {
#if defined(__unix__) || defined(__APPLE__)
    return ::fsync(::fileno(f)) == 0;
#else
    (void)f;
    return true;
#endif
}

#if defined(__unix__) || defined(__APPLE__)
// Gives the new file `fd` the owner and the group of the file it is to
// replace (`old`): both where this process may (the superuser, or the owner
// in that group), else the group alone (a member of it saving a colleague's
// file: the file becomes the saver's, the group's members keep their rights).
// NotInGroup where the new file cannot have the old one's group: the saver
// is not in it. Failed where the system fails to give them for another
// reason than a right this process lacks (errno says why).
enum class Ownership { Kept, NotInGroup, Failed };
Ownership TakeOwnerAndGroup(int fd, const struct stat& old) {
    // The calls this process has no right to make (or a file system without
    // owners refuses) are refused so; any other error is a failure.
    const auto notAllowed = [] { return errno == EPERM || errno == EINVAL || errno == EOPNOTSUPP || errno == ENOSYS; };
    if (::fchown(fd, old.st_uid, old.st_gid) == 0) return Ownership::Kept;
    if (!notAllowed()) return Ownership::Failed;
    if (::fchown(fd, static_cast<uid_t>(-1), old.st_gid) == 0) return Ownership::Kept;
    if (!notAllowed()) return Ownership::Failed;
    // A file system without owners (or a folder that hands its group on)
    // may have given the new file the group already.
    struct stat made {};
    if (::fstat(fd, &made) != 0) return Ownership::Failed;
    return made.st_gid == old.st_gid ? Ownership::Kept : Ownership::NotInGroup;
}

// Gives the new file `fd` the permissions `mode`: 0, or why not. A file
// system that keeps no permissions of its own (FAT) refuses the call but
// gives its files one mode: the new file passes where it is open to no one
// the old one was closed to.
int TakeMode(int fd, mode_t mode) {
    if (::fchmod(fd, mode) == 0) return 0;
    const int failure = errno;
    struct stat made {};
    if (::fstat(fd, &made) == 0 && (made.st_mode & 07777 & ~mode) == 0) return 0;
    return failure;
}

// Permissions as the system writes them in octal ("640").
std::string ModeText(mode_t mode) {
    char text[8];
    std::snprintf(text, sizeof text, "%o", static_cast<unsigned>(mode));
    return text;
}

bool SameFile(const struct stat& a, const struct stat& b) { return a.st_dev == b.st_dev && a.st_ino == b.st_ino; }

// Takes the lock by which a save shows that its temporary file `temp` (open
// as `fd`) is in use: a later save removes only a temporary whose lock it
// can take, one whose save has ended (the system lets a lock go with its
// process). False where another holds the lock or the name no longer
// names this file (a later save removed it before the lock was taken): the
// caller takes another name. A file system without locks leaves the file
// unlocked, and such temporaries are never removed.
bool HoldTemporary(int fd, const std::filesystem::path& temp) {
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) return errno != EWOULDBLOCK;
    struct stat held {
    }, named{};
    return ::fstat(fd, &held) == 0 && ::lstat(temp.c_str(), &named) == 0 && SameFile(held, named);
}

// True when `name` is a temporary file name that a save of the file named
// `base` makes: "." base ".tmp" and its number.
bool IsTemporaryOf(std::string_view name, const std::string& base) {
    const std::string prefix = "." + base + ".tmp";
    if (!name.starts_with(prefix)) return false;
    const std::string_view number = name.substr(prefix.size());
    return !number.empty() && number.size() <= 8 &&
           std::all_of(number.begin(), number.end(), [](char c) { return c >= '0' && c <= '9'; });
}

// Removes the temporary files that earlier saves of the file named `base`
// in `folder` left when they were ended part-way (killed, or the machine
// stopped): those whose lock is free. A save still running holds the lock
// of its own, which is never removed; nothing else in the folder is touched.
void RemoveEndedTemporaries(const std::filesystem::path& folder, const std::string& base) {
    std::error_code ec;
    for (std::filesystem::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        const std::filesystem::path p = it->path();
        if (!IsTemporaryOf(p.filename().string(), base)) continue;
        int fd = ::open(p.c_str(), O_RDWR | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) fd = ::open(p.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) continue;
        struct stat held {
        }, named{};
        if (::fstat(fd, &held) == 0 && S_ISREG(held.st_mode) && ::flock(fd, LOCK_EX | LOCK_NB) == 0 &&
            ::lstat(p.c_str(), &named) == 0 && SameFile(held, named))
            ::unlink(p.c_str());
        ::close(fd);
    }
}

// Writes all of `bytes` at `offset`; false on a write error (errno says it).
// `done` counts the bytes written, those of a write that failed part-way too.
bool WriteAt(int fd, std::string_view bytes, std::size_t offset, std::size_t* written = nullptr) {
    std::size_t scratch = 0;
    std::size_t& done = written ? *written : scratch;
    done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(offset + done));
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return false;
        if (n == 0) {
            errno = EIO;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

// Takes the room for `size` bytes of the file, where the file system lets
// us ask for it, leaving its length as it is; 0, or the reason (ENOSPC).
int Reserve(int fd, off_t size) {
    if (size <= 0) return 0;
#ifdef __linux__
    if (::fallocate(fd, FALLOC_FL_KEEP_SIZE, 0, size) == 0) return 0;
    if (errno != EOPNOTSUPP && errno != ENOSYS) return errno;
#endif
    // posix_fallocate may lengthen the file (with zero bytes).
    return ::posix_fallocate(fd, 0, size);
}

// What a file written in place holds after its save failed.
enum class LeftInPlace {
    Old,         // nothing of it was written: the bytes saved before
    Unfinished,  // the mark stands at its start (kUnfinishedSave)
    New,         // every byte of the new file was written, but the system did not confirm them on the disk
};

std::string InPlaceFailure(const std::filesystem::path& target, int error, LeftInPlace left) {
    std::string out = "cannot write " + target.string() + ": " + std::strerror(error) +
                      " (the file, written in place as no file can be made beside it, ";
    switch (left) {
    case LeftInPlace::Old: return out + "is as it was: it holds what was saved in it before)";
    case LeftInPlace::Unfinished: return out + "is left unfinished: the programs refuse it)";
    case LeftInPlace::New: break;
    }
    return out + "holds all that was being saved, but the system did not confirm that it is on the disk)";
}

// Writes `bytes` over the file at `target` in place, so that it keeps its
// owner, group and permissions. The room for the new bytes is taken first:
// a full disk refuses the save with the old bytes whole. Then the file's
// first bytes become kUnfinishedSave, the rest is written, and its first
// bytes last, each step on the disk before the next: a save stopped
// part-way (the program killed, a write error) leaves a file that every
// reader refuses as unfinished, never a mix of the old case and the new.
// A failed save says which of the three the file holds: the old bytes (it
// failed before the mark), an unfinished file, or the new bytes whole (it
// failed after the last one was written).
bool WriteInPlace(const std::filesystem::path& target, std::string_view bytes, std::string* error) {
    const int fd = ::open(target.c_str(), O_WRONLY | O_CLOEXEC);
    if (fd < 0) {
        if (error) *error = InPlaceFailure(target, errno, LeftInPlace::Old);
        return false;
    }
    struct stat before {};
    const bool sized = ::fstat(fd, &before) == 0;
    const off_t size = static_cast<off_t>(bytes.size());
    // The old bytes are untouched; a file the reservation grew is cut back.
    auto failOld = [&](int failure) {
        if (sized && ::ftruncate(fd, before.st_size) != 0) {
        }
        ::close(fd);
        if (error) *error = InPlaceFailure(target, failure, LeftInPlace::Old);
        return false;
    };
    if (const int failure = Reserve(fd, size); failure != 0) return failOld(failure);
    const std::string_view mark(kUnfinishedSave);
    const std::size_t head = std::min(mark.size(), bytes.size());
    std::size_t marked = 0;
    if (!WriteAt(fd, mark.substr(0, head), 0, &marked) && marked == 0) return failOld(errno);
    LeftInPlace left = LeftInPlace::Unfinished;
    bool written = marked == head && ::fdatasync(fd) == 0 && ::ftruncate(fd, size) == 0 &&
                   WriteAt(fd, bytes.substr(head), head) && ::fdatasync(fd) == 0 &&
                   WriteAt(fd, bytes.substr(0, head), 0);
    if (written) {
        left = LeftInPlace::New;
        written = ::fsync(fd) == 0;
    }
    const int writeErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written || !closed) {
        if (error) *error = InPlaceFailure(target, written ? errno : writeErrno, left);
        return false;
    }
    return true;
}
#endif

// Follows the link `p` and every link it leads to, to the file at the end
// (which may be gone): false with `ec` set where a link cannot be read or
// the links lead round in a circle.
bool FollowLinks(std::filesystem::path& p, std::error_code& ec) {
    namespace fs = std::filesystem;
    for (int links = 0; fs::is_symlink(p, ec); ++links) {
        if (links == 40) {
            ec = std::make_error_code(std::errc::too_many_symbolic_link_levels);
            return false;
        }
        const fs::path to = fs::read_symlink(p, ec);
        if (ec) return false;
        p = to.is_absolute() ? to : p.parent_path() / to;
    }
    ec.clear();
    return true;
}

// The first at most `bytes` bytes of a UTF-8 text, cut between two characters.
std::string CutAtCharacter(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) return text;
    std::size_t cut = bytes;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) --cut;
    return text.substr(0, cut);
}
}  // namespace

bool SaveFileAtomic(const std::filesystem::path& path, std::string_view bytes, std::string* error) {
    if (FileCallsThrough::Current()) return SaveRunFile(FileCallsThrough::Current(), path, bytes, error);
    static const std::atomic<bool> never{false};
    return SaveFileStoppable(path, bytes, never, error) == SaveEnd::Saved;
}

SaveEnd SaveFileStoppable(const std::filesystem::path& path, std::string_view bytes, const std::atomic<bool>& stop,
                          std::string* error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    auto fail = [&](const std::string& why) {
        if (error) *error = why;
        return SaveEnd::Failed;
    };
    auto stopped = [&stop] { return stop.load(std::memory_order_relaxed); };
    // A link is saved through: its target is replaced, the link stays. A
    // link whose file is gone (moved or removed by another program) makes
    // that file again where it points.
    fs::path target = path;
    if (fs::is_symlink(path, ec)) {
        if (!FollowLinks(target, ec))
            return fail("cannot save through the link " + path.string() + ": " + ec.message());
        const fs::path resolved = fs::weakly_canonical(target, ec);
        if (!ec) target = resolved;
    }
    if (fs::is_directory(target, ec)) return fail(target.string() + " is a folder");
    if (fs::exists(target, ec) && IsReadOnly(target)) return fail(target.string() + " is read-only");
    const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");
    // The temporary name stays within the usual 255-byte limit, cut between
    // two characters: a file system that takes only UTF-8 names refuses a
    // name that ends inside one.
    const std::string base = CutAtCharacter(target.filename().string(), 200);
#if defined(__unix__) || defined(__APPLE__)
    auto inPlace = [&] {
        // Nothing of the file is touched before its first write: a stop ends here.
        if (stopped()) return SaveEnd::Stopped;
        return WriteInPlace(target, bytes, error) ? SaveEnd::Saved : SaveEnd::Failed;
    };
    RemoveEndedTemporaries(folder, base);
#endif

    // A fresh temporary file beside the target, never one that exists.
    std::random_device rd;
    fs::path temp;
    std::FILE* f = nullptr;
    for (int attempt = 0; attempt < 20 && !f; ++attempt) {
        temp = folder / ("." + base + ".tmp" + std::to_string(rd() % 100000000u));
        f = CreateNew(temp);
        if (!f && errno != EEXIST) break;
#if defined(__unix__) || defined(__APPLE__)
        if (f && !HoldTemporary(::fileno(f), temp)) {
            std::fclose(f);
            f = nullptr;
            errno = EEXIST;
        }
#endif
    }
    if (!f) {
        const int createErrno = errno;
#if defined(__unix__) || defined(__APPLE__)
        // A folder where no file may be made (a shared folder whose group may
        // write its files but not add any): the file, where it may be
        // written, is written in place.
        struct stat st {};
        if (::stat(target.c_str(), &st) == 0 && S_ISREG(st.st_mode) && ::access(target.c_str(), W_OK) == 0)
            return inPlace();
#endif
        // A file system that takes no such name (a ":" or "?" on a FAT
        // folder, a name that is no UTF-8) refuses it as invalid.
        if (createErrno == EINVAL || createErrno == EILSEQ)
            return fail("the folder " + folder.string() + " takes no file named " +
                        QuoteShort(target.filename().string(), 255) + ": " + std::strerror(createErrno));
        return fail("cannot create a file in " + folder.string() + ": " + std::strerror(createErrno));
    }
    auto drop = [&] {
        std::error_code ignored;
        fs::remove(temp, ignored);
        std::fclose(f);
    };
    if (stopped()) {
        drop();
        return SaveEnd::Stopped;
    }
    // The bytes go in pieces, each its own write to the file, and a stop is
    // looked at between them: on a slow folder a large file is stopped
    // within one piece's write, not once the whole has gone.
    std::setvbuf(f, nullptr, _IONBF, 0);
    for (std::size_t at = 0; at < bytes.size(); at += kSavePieceBytes) {
        const std::size_t piece = std::min(kSavePieceBytes, bytes.size() - at);
        if (std::fwrite(bytes.data() + at, 1, piece, f) != piece) {
            const int writeErrno = errno;
            drop();
            return fail("cannot write " + target.string() + ": " + std::strerror(writeErrno));
        }
        if (stopped()) {
            drop();
            return SaveEnd::Stopped;
        }
    }
    if (std::fflush(f) != 0 || !SyncToDisk(f)) {
        const int writeErrno = errno;
        drop();
        return fail("cannot write " + target.string() + ": " + std::strerror(writeErrno));
    }
#if defined(__unix__) || defined(__APPLE__)
    // The new file keeps the owner, the group and the permissions of the one
    // it replaces. One whose group this user cannot give it (not being in
    // that group) is written in place rather than handed to another group.
    // Where the system fails to give them, the old file stays: a new one
    // readable by more than the old one was is never put in its place.
    struct stat replaced {};
    if (::stat(target.c_str(), &replaced) == 0) {
        const Ownership owned = TakeOwnerAndGroup(::fileno(f), replaced);
        const int ownErrno = errno;
        if (owned == Ownership::NotInGroup) {
            drop();
            return inPlace();
        }
        if (owned == Ownership::Failed) {
            drop();
            return fail("cannot give the new file the owner and group of " + target.string() + ": " +
                        std::strerror(ownErrno) + " (the file is as it was)");
        }
        if (const int failure = TakeMode(::fileno(f), replaced.st_mode & 07777); failure != 0) {
            drop();
            return fail("cannot give the new file the permissions of " + target.string() + " (" +
                        ModeText(replaced.st_mode & 07777) + "): " + std::strerror(failure) +
                        " (the file is as it was)");
        }
    }
#else
    // The new file keeps the permissions of the one it replaces.
    const auto old = fs::status(target, ec);
    if (!ec && fs::exists(old)) fs::permissions(temp, old.permissions(), fs::perm_options::replace, ec);
#endif
    // The last moment a stop leaves the file as it was.
    if (stopped()) {
        drop();
        return SaveEnd::Stopped;
    }
    // The temporary file stays open (and locked) until it has the target's
    // name, so that no other save takes it for one an ended save left.
    fs::rename(temp, target, ec);
    if (ec) {
        drop();
        return fail("cannot replace " + target.string() + ": " + ec.message());
    }
    std::fclose(f);
    return SaveEnd::Saved;
}

namespace {
// Unicode code points of the bytes 0x80 to 0x9F in Windows-1252 (0 where the
// byte is undefined; it is then kept as the same code point).
constexpr std::array<char32_t, 32> kHigh = {0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                            0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0,      0x017D, 0,
                                            0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                            0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

// The bytes that Windows-1252 leaves undefined.
bool UndefinedInWindows1252(unsigned char b) { return b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] == 0; }

void AppendUtf8(std::string& out, char32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}
}  // namespace

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (unsigned char b : bytes) {
        char32_t cp = b;
        if (b >= 0x80 && b <= 0x9F && kHigh[b - 0x80] != 0) cp = kHigh[b - 0x80];
        AppendUtf8(out, cp);
    }
    return out;
}

namespace {
// One character of a UTF-8 text: its code point and how many bytes it takes,
// or a malformed sequence (a stray, overlong or surrogate form, or one cut
// short, which takes the rest of the text), to be skipped by `len` bytes.
struct Decoded {
    char32_t cp = 0;
    std::size_t len = 1;
    bool ok = false;
};

Decoded DecodeAt(std::string_view text, std::size_t i) {
    const unsigned char b = text[i];
    Decoded d;
    std::size_t len;
    if (b < 0x80) return {b, 1, true};
    if ((b & 0xE0) == 0xC0) {
        d.cp = b & 0x1F;
        len = 2;
    } else if ((b & 0xF0) == 0xE0) {
        d.cp = b & 0x0F;
        len = 3;
    } else if ((b & 0xF8) == 0xF0) {
        d.cp = b & 0x07;
        len = 4;
    } else {
        return d;
    }
    if (i + len > text.size()) {
        d.len = text.size() - i;
        return d;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char c = text[i + k];
        if ((c & 0xC0) != 0x80) return d;
        d.cp = (d.cp << 6) | (c & 0x3F);
    }
    d.len = len;
    static constexpr char32_t kLeast[] = {0, 0, 0x80, 0x800, 0x10000};
    // An overlong form hides another character; a surrogate is no character.
    d.ok = d.cp >= kLeast[len] && d.cp <= 0x10FFFF && !(d.cp >= 0xD800 && d.cp <= 0xDFFF);
    return d;
}

// The Windows-1252 byte of a code point, or -1 where it has none (the C1
// controls, U+0081 and the four others of the bytes it leaves undefined
// included: a byte written for them would refuse the file when read).
int Windows1252Byte(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (std::size_t k = 0; k < kHigh.size(); ++k)
        if (kHigh[k] != 0 && kHigh[k] == cp) return static_cast<int>(0x80 + k);
    return -1;
}

// The letters of Windows-1252 that are an ASCII letter and one combining
// mark composed (NFC): a letter typed or pasted with its accent as a
// character of its own ("e" and U+0301) is the accented letter.
struct Composition {
    char base;
    char32_t mark;
    char32_t composed;
};
constexpr Composition kCompositions[] = {
    {'A', 0x0300, 0x00C0}, {'A', 0x0301, 0x00C1}, {'A', 0x0302, 0x00C2}, {'A', 0x0303, 0x00C3}, {'A', 0x0308, 0x00C4},
    {'A', 0x030A, 0x00C5}, {'C', 0x0327, 0x00C7}, {'E', 0x0300, 0x00C8}, {'E', 0x0301, 0x00C9}, {'E', 0x0302, 0x00CA},
    {'E', 0x0308, 0x00CB}, {'I', 0x0300, 0x00CC}, {'I', 0x0301, 0x00CD}, {'I', 0x0302, 0x00CE}, {'I', 0x0308, 0x00CF},
    {'N', 0x0303, 0x00D1}, {'O', 0x0300, 0x00D2}, {'O', 0x0301, 0x00D3}, {'O', 0x0302, 0x00D4}, {'O', 0x0303, 0x00D5},
    {'O', 0x0308, 0x00D6}, {'S', 0x030C, 0x0160}, {'U', 0x0300, 0x00D9}, {'U', 0x0301, 0x00DA}, {'U', 0x0302, 0x00DB},
    {'U', 0x0308, 0x00DC}, {'Y', 0x0301, 0x00DD}, {'Y', 0x0308, 0x0178}, {'Z', 0x030C, 0x017D}, {'a', 0x0300, 0x00E0},
    {'a', 0x0301, 0x00E1}, {'a', 0x0302, 0x00E2}, {'a', 0x0303, 0x00E3}, {'a', 0x0308, 0x00E4}, {'a', 0x030A, 0x00E5},
    {'c', 0x0327, 0x00E7}, {'e', 0x0300, 0x00E8}, {'e', 0x0301, 0x00E9}, {'e', 0x0302, 0x00EA}, {'e', 0x0308, 0x00EB},
    {'i', 0x0300, 0x00EC}, {'i', 0x0301, 0x00ED}, {'i', 0x0302, 0x00EE}, {'i', 0x0308, 0x00EF}, {'n', 0x0303, 0x00F1},
    {'o', 0x0300, 0x00F2}, {'o', 0x0301, 0x00F3}, {'o', 0x0302, 0x00F4}, {'o', 0x0303, 0x00F5}, {'o', 0x0308, 0x00F6},
    {'s', 0x030C, 0x0161}, {'u', 0x0300, 0x00F9}, {'u', 0x0301, 0x00FA}, {'u', 0x0302, 0x00FB}, {'u', 0x0308, 0x00FC},
    {'y', 0x0301, 0x00FD}, {'y', 0x0308, 0x00FF}, {'z', 0x030C, 0x017E},
};

// One character of a UTF-8 text with a combining mark that composes with
// it into a letter of Windows-1252 taken as that letter: `len` covers both.
Decoded ComposedAt(std::string_view text, std::size_t i) {
    Decoded d = DecodeAt(text, i);
    if (!d.ok || d.cp >= 0x80 || i + d.len >= text.size()) return d;
    const Decoded mark = DecodeAt(text, i + d.len);
    if (!mark.ok || mark.cp < 0x300) return d;
    for (const Composition& c : kCompositions)
        if (static_cast<char32_t>(c.base) == d.cp && c.mark == mark.cp) return {c.composed, d.len + mark.len, true};
    return d;
}

std::vector<Lost> LostCharacters(std::string_view utf8) {
    std::vector<Lost> found;
    for (std::size_t i = 0; i < utf8.size();) {
        const Decoded d = ComposedAt(utf8, i);
        std::string ch;
        if (!d.ok) ch = "\xEF\xBF\xBD";
        else if (Windows1252Byte(d.cp) < 0) ch.assign(utf8.substr(i, d.len));
        if (!ch.empty() && std::none_of(found.begin(), found.end(), [&](const Lost& l) { return l.ch == ch; }))
            found.push_back({i, std::move(ch)});
        i += d.len;
    }
    return found;
}

std::string ByteText(unsigned char b) {
    static constexpr char kHex[] = "0123456789ABCDEF";
    return std::string("0x") + kHex[b >> 4] + kHex[b & 0xF];
}

// The 1-based number of the line that byte `at` of `bytes` lies on (lines
// end at CRLF, LF or CR).
std::size_t LineOf(std::string_view bytes, std::size_t at) {
    std::size_t line = 1;
    for (std::size_t i = 0; i < at && i < bytes.size(); ++i)
        if (bytes[i] == '\n' || (bytes[i] == '\r' && (i + 1 >= bytes.size() || bytes[i + 1] != '\n'))) ++line;
    return line;
}

// Why `bytes` are not valid in `charset` ("line 3: ..."), or empty.
std::string CharsetFault(std::string_view bytes, Charset charset) {
    for (std::size_t i = 0; i < bytes.size();) {
        const unsigned char b = bytes[i];
        if (charset == Charset::Windows1252) {
            if (UndefinedInWindows1252(b))
                return "line " + std::to_string(LineOf(bytes, i)) + ": the byte " + ByteText(b) +
                       " is no Windows-1252 character (a file that is not UTF-8 is read as Windows-1252)";
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(bytes, i);
        if (!d.ok)
            return "line " + std::to_string(LineOf(bytes, i)) + ": the byte " + ByteText(b) +
                   " is no part of a UTF-8 character (the file begins with the UTF-8 byte-order mark)";
        i += d.len;
    }
    return {};
}
}  // namespace

bool IsProgramWindows1252(std::string_view bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        const unsigned char b = bytes[i];
        if (UndefinedInWindows1252(b)) return false;
        if (b == '\n' && (i == 0 || bytes[i - 1] != '\r')) return false;
    }
    return true;
}

bool IsUtf8Text(std::string_view bytes) {
    bool aboveAscii = false;
    for (std::size_t i = 0; i < bytes.size();) {
        // Plain ASCII (most of a file) eight bytes at a time: one test of
        // their high bits.
        if (bytes.size() - i >= 8) {
            std::uint64_t word;
            std::memcpy(&word, bytes.data() + i, sizeof word);
            if ((word & 0x8080808080808080u) == 0) {
                i += 8;
                continue;
            }
        }
        if (static_cast<unsigned char>(bytes[i]) < 0x80) {
            ++i;
            continue;
        }
        const Decoded d = DecodeAt(bytes, i);
        if (!d.ok) return false;
        aboveAscii = true;
        i += d.len;
    }
    return aboveAscii;
}

std::string TextOf(std::string_view bytes, Charset charset) {
    return charset == Charset::Utf8 ? std::string(bytes) : Cp1252ToUtf8(bytes);
}

std::vector<std::string> CharactersWithoutWindows1252(std::string_view utf8) {
    std::vector<std::string> found;
    for (Lost& l : LostCharacters(utf8)) found.push_back(std::move(l.ch));
    return found;
}

std::string CharacterText(std::string_view ch) {
    const Decoded d = ch.empty() ? Decoded{} : DecodeAt(ch, 0);
    const char32_t cp = d.ok ? d.cp : 0xFFFD;
    if (ShowsNothingAlone(cp)) return CodePointText(cp);
    return "\"" + std::string(d.ok ? ch.substr(0, d.len) : "\xEF\xBF\xBD") + "\" (" + CodePointText(cp) + ")";
}

std::string LostCharactersQuestion(std::string_view fileWords, const std::vector<NamedText>& texts,
                                   std::size_t maxTexts, Charset charset) {
    if (charset == Charset::Utf8) return {};  // UTF-8 keeps every character
    std::string named;
    std::size_t count = 0;
    for (const NamedText& t : texts) {
        const std::vector<std::string> lost = CharactersWithoutWindows1252(t.text);
        if (lost.empty()) continue;
        if (++count > maxTexts) continue;
        named += "\n" + t.name + ":";
        for (std::size_t k = 0; k < lost.size(); ++k) named += (k ? ", " : " ") + CharacterText(lost[k]);
    }
    if (count == 0) return {};
    if (count > maxTexts) named += "\n... and " + std::to_string(count - maxTexts) + " more";
    std::string out(fileWords);
    out += " holds Windows-1252 characters only. It cannot keep these, which it would hold as \"?\":";
    out += named;
    return out;
}

bool WriteAnyway(Notifier& notifier, std::string_view fileWords, const std::vector<NamedText>& texts,
                 std::string_view goOn, Charset charset) {
    const std::string question = LostCharactersQuestion(fileWords, texts, 5, charset);
    return question.empty() || notifier.AskWriteAnyway(question + "\n" + std::string(goOn));
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size();) {
        const Decoded d = ComposedAt(text, i);
        i += d.len;
        const int b = d.ok ? Windows1252Byte(d.cp) : -1;
        out += b < 0 ? '?' : static_cast<char>(b);
    }
    return out;
}

bool LineCursor::Next(std::string_view& line) {
    if (pos_ >= bytes_.size()) return false;
    const std::size_t end = bytes_.find_first_of("\r\n", pos_);
    if (end == std::string_view::npos) {
        line = bytes_.substr(pos_);
        pos_ = bytes_.size();
    } else {
        line = bytes_.substr(pos_, end - pos_);
        pos_ = end + (bytes_[end] == '\r' && end + 1 < bytes_.size() && bytes_[end + 1] == '\n' ? 2 : 1);
    }
    ++line_;
    return true;
}

std::vector<std::string> SplitLines(std::string_view bytes) {
    std::vector<std::string> lines;
    LineCursor cursor(bytes);
    for (std::string_view line; cursor.Next(line);) lines.push_back(Cp1252ToUtf8(line));
    return lines;
}

std::string LineBytes(std::string_view text, Charset charset) {
    std::string bytes = charset == Charset::Utf8 ? std::string(text) : Utf8ToCp1252(text);
    for (char& c : bytes)
        if (c == '\r' || c == '\n') c = ' ';
    return bytes;
}

std::string JoinLines(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) {
        out += LineBytes(l);
        out += "\r\n";
    }
    return out;
}

}  // namespace common
