#pragma once
// The recent-file entries of a File menu, kept in QSettings under the
// program's application name, group "Recent Files", keys RecentFile1..4.
#include "common/core/RecentFiles.h"

#include <QObject>
#include <QString>

#include <array>
#include <memory>

class QAction;
class QFontMetrics;
class QMenu;
class QSettings;

namespace common {

class Notifier;

// How wide a recent-file entry's path is shown at most, in average letters.
inline constexpr int kRecentEntryChars = 60;

// `path` shortened to `width` pixels of `metrics`: its folder shortened in
// the middle (at least to ".../"), its file name whole, however much of the
// room it takes. Only a name wider than `widest` pixels (the screen's room
// for a menu) loses its middle, keeping its start and its extension.
QString ShortenedPath(const QString& path, const QFontMetrics& metrics, int width, int widest);

// The settings group "Recent Files" of one application name. Where there
// are no settings under that name yet, those kept under the name in lower
// case are carried over once. A settings file that cannot be written (it is
// read-only, or a folder stands in its place) is told to `notifier` at the
// first value that cannot be kept, once: the values hold for this run only.
class QtSettingsStore : public SettingsStore {
public:
    explicit QtSettingsStore(const QString& applicationName, Notifier* notifier = nullptr);
    ~QtSettingsStore() override;
    std::string Get(const std::string& key) const override;
    void Set(const std::string& key, const std::string& value) override;

private:
    std::unique_ptr<QSettings> settings_;
    Notifier* notifier_;
    bool told_ = false;  // that the settings cannot be kept
};

// What a program says when its settings file cannot be kept: the words, the
// file and why ("a folder stands in its place").
std::string SettingsNotKept(const QString& file);

class RecentFileMenu : public QObject {
    Q_OBJECT
public:
    // Inserts a hidden separator and four hidden entries before `before`
    // (or at the end of the menu).
    RecentFileMenu(QMenu* menu, QAction* before, SettingsStore& store, QObject* parent = nullptr);

    // Rebuilds the entries from the store. An empty list leaves the menu as
    // it is; an entry once shown stays shown.
    void Refresh();
    // The paths the shown entries hold (entries 1 to 4 in order).
    std::vector<std::string> ShownPaths() const;
    // Entry `k` holding `path` was chosen while the case's file is
    // `caseFile`: the entry goes to the top of the list before its file is
    // read; the case's own file keeps its place. Where entry `k` holds
    // another path now, `path` moves up from where it stands, or comes on
    // top as a new file.
    void MoveToTop(int k, const std::string& path, const std::string& caseFile);
    // A file opened by File > Open (against the entries shown) or saved
    // goes into the list, and the entries show the list again.
    void Opened(const std::string& path);
    void Saved(const std::string& path);

    RecentFiles& List() { return list_; }
    QAction* Separator() const { return separator_; }
    QAction* Entry(int k) const { return entries_[k - 1]; }

signals:
    // Entry k (1 to 4) with its path was chosen.
    void Chosen(int k, const QString& path);

private:
    RecentFiles list_;
    QMenu* menu_;
    QAction* separator_;
    std::array<QAction*, kRecentFileCount> entries_{};
};

}  // namespace common
