#include "common/core/RecentFiles.h"

namespace common {

std::string MemorySettingsStore::Get(const std::string& key) const {
    auto it = values.find(key);
    return it == values.end() ? std::string() : it->second;
}

void MemorySettingsStore::Set(const std::string& key, const std::string& value) { values[key] = value; }

std::string RecentFileKey(int n) { return "RecentFile" + std::to_string(n); }

std::vector<std::string> RecentFiles::Entries() const {
    std::vector<std::string> list;
    for (int n = 1; n <= kRecentFileCount; ++n) {
        std::string value = Rf(n);
        if (value.empty()) break;
        list.push_back(std::move(value));
    }
    return list;
}

void RecentFiles::MoveDown(int k) {
    for (int n = k; n >= 2; --n) Copy(n, n - 1);
}

void RecentFiles::PushDown() {
    for (int n = kRecentFileCount - 1; n >= 1; --n) {
        if (!Rf(n).empty()) Copy(n + 1, n);
    }
}

void RecentFiles::Opened(const std::string& path, const std::vector<std::string>& shown) {
    int match = 0;
    for (int k = 1; k <= kRecentFileCount && k <= static_cast<int>(shown.size()); ++k) {
        if (shown[k - 1] == path) {
            match = k;
            break;
        }
    }
    if (match == 0) PushDown();
    else MoveDown(match);
    store_.Set(RecentFileKey(1), path);
}

void RecentFiles::Saved(const std::string& path) {
    PushDown();
    store_.Set(RecentFileKey(1), path);
}

void RecentFiles::Chosen(const std::string& path, int k) {
    if (k >= 2 && k <= kRecentFileCount) MoveDown(k);
    store_.Set(RecentFileKey(1), path);
}

std::string RecentFiles::Caption(int k, const std::string& path) { return std::to_string(k) + ". " + path; }

std::string RecentFiles::PathOfCaption(const std::string& caption) {
    return caption.size() <= 3 ? std::string() : caption.substr(3);
}

}  // namespace common
