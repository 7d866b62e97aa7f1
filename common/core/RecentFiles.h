#pragma once
// The list of the four input files last opened or saved, kept in the user's
// settings under "RecentFile1" (most recent) to "RecentFile4" (oldest). Paths
// compare as exact texts. Every operation writes the store only; the caller
// then rebuilds its menu from Entries().
#include <array>
#include <map>
#include <string>
#include <vector>

namespace common {

// One section of a per-user settings store. A key never written reads as the
// empty text.
class SettingsStore {
public:
    virtual ~SettingsStore() = default;
    virtual std::string Get(const std::string& key) const = 0;
    virtual void Set(const std::string& key, const std::string& value) = 0;
};

// A store held in memory (tests, programs without a settings file).
class MemorySettingsStore : public SettingsStore {
public:
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;
    std::map<std::string, std::string> values;
};

inline constexpr int kRecentFileCount = 4;
inline constexpr const char* kRecentFilesGroup = "Recent Files";

// "RecentFile" followed by n (1 to 4).
std::string RecentFileKey(int n);

class RecentFiles {
public:
    explicit RecentFiles(SettingsStore& store) : store_(store) {}

    // The paths to list, most recent first. Empty when RecentFile1 is empty:
    // the menu is then left as it is. The keys are written in order and
    // never deleted, so the list stops at the first empty key.
    std::vector<std::string> Entries() const;

    // A file that was opened. `shown` holds the paths the menu lists now
    // (entries 1 to 4; an entry never filled holds nothing that matches a
    // path). A listed file moves to the top and the entries above it move
    // down one place; a new one pushes the list down and the oldest drops off.
    void Opened(const std::string& path, const std::vector<std::string>& shown);

    // A file that was saved: always pushed on top, even when it is listed.
    void Saved(const std::string& path);

    // Menu entry k (1 to 4) was chosen: it goes to the top, the entries above
    // it move down one place, those below stay. Any other k moves nothing.
    void Chosen(const std::string& path, int k);

    // The captions of the menu entries: "1. " followed by the path.
    static std::string Caption(int k, const std::string& path);
    // The path of a caption: the caption without its first three characters.
    static std::string PathOfCaption(const std::string& caption);

private:
    std::string Rf(int n) const { return store_.Get(RecentFileKey(n)); }
    void Copy(int to, int from) { store_.Set(RecentFileKey(to), Rf(from)); }
    void MoveDown(int k);  // RFk := RF(k-1), ..., RF2 := RF1
    void PushDown();       // shifts the keys that are set down one place
    SettingsStore& store_;
};

}  // namespace common
