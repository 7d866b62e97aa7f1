#include "common/ui/RecentFileMenu.h"

#include "common/core/Notifier.h"
#include "common/core/TextFile.h"

#include <QAction>
#include <QFileInfo>
#include <QFontMetrics>
#include <QMenu>
#include <QScreen>
#include <QSettings>

#include <algorithm>

namespace common {

QString ShortenedPath(const QString& path, const QFontMetrics& metrics, int width, int widest) {
    if (metrics.horizontalAdvance(path) <= width) return path;
    const qsizetype slash = path.lastIndexOf('/');
    const QString folder = path.left(slash + 1);
    const QString name = path.mid(slash + 1);
    // The folder gives way to the name: it keeps what room the name leaves,
    // at least its last separator after the ellipsis. The name stays whole
    // unless it alone is wider than `widest` (the screen).
    const QString least = QString(QChar(0x2026)) + "/";
    const int nameWidth = metrics.horizontalAdvance(name);
    const int leastWidth = metrics.horizontalAdvance(least);
    if (slash < 0) {
        return nameWidth <= widest ? name : metrics.elidedText(name, Qt::ElideMiddle, widest);
    }
    if (leastWidth + nameWidth > widest)
        return least + metrics.elidedText(name, Qt::ElideMiddle, std::max(1, widest - leastWidth));
    QString shown = metrics.elidedText(folder, Qt::ElideMiddle, std::max(width - nameWidth, leastWidth));
    if (!shown.endsWith('/')) shown = least;
    return shown + name;
}

QtSettingsStore::QtSettingsStore(const QString& applicationName, Notifier* notifier)
    : settings_(std::make_unique<QSettings>(QSettings::UserScope, "Mervane", applicationName)), notifier_(notifier) {
    // Kolbar1 and Kolbar2 kept their settings under their names in lower
    // case before: a user who has none under the program's name yet keeps
    // them. The old file stays as it was.
    const QString former = applicationName.toLower();
    if (former == applicationName || !settings_->allKeys().isEmpty()) return;
    const QSettings old(QSettings::UserScope, "Mervane", former);
    const QStringList keys = old.allKeys();
    for (const QString& key : keys) settings_->setValue(key, old.value(key));
    if (!keys.isEmpty()) settings_->sync();
}

QtSettingsStore::~QtSettingsStore() = default;

std::string QtSettingsStore::Get(const std::string& key) const {
    // Another copy of the program may have written the file since: each
    // entry is read from the file as it stands, never from what this copy
    // read of it before (a list moved on from that would drop the other
    // copy's files).
    settings_->sync();
    settings_->beginGroup(kRecentFilesGroup);
    const QString value = settings_->value(QString::fromStdString(key)).toString();
    settings_->endGroup();
    return value.toStdString();
}

void QtSettingsStore::Set(const std::string& key, const std::string& value) {
    settings_->beginGroup(kRecentFilesGroup);
    settings_->setValue(QString::fromStdString(key), QString::fromStdString(value));
    settings_->endGroup();
    // Written at once, over what the file holds now (the other keys as
    // another copy may have left them).
    settings_->sync();
    if (settings_->status() == QSettings::NoError || told_) return;
    told_ = true;
    if (notifier_) notifier_->Warning(SettingsNotKept(settings_->fileName()));
}

std::string SettingsNotKept(const QString& file) {
    const QFileInfo info(file);
    const QFileInfo folder(info.absolutePath());
    QString why;
    if (info.isDir()) why = "a folder stands in its place";
    else if (info.exists() && !info.isWritable()) why = "the file is read-only";
    else if (folder.exists() && !folder.isDir()) why = "a file stands in the place of its folder";
    else if (folder.exists() && !folder.isWritable()) why = "its folder is read-only";
    else if (info.exists()) why = "the file cannot be written";
    else why = "the file cannot be made";
    return FileMessage("The recent files and the last folder cannot be kept for the next start", file.toStdString(),
                       ("the settings file cannot be written: " + why).toStdString());
}

RecentFileMenu::RecentFileMenu(QMenu* menu, QAction* before, SettingsStore& store, QObject* parent)
    : QObject(parent), list_(store), menu_(menu) {
    // A shortened entry shows its full path as its tip.
    menu->setToolTipsVisible(true);
    separator_ = new QAction(menu);
    separator_->setSeparator(true);
    separator_->setVisible(false);
    menu->insertAction(before, separator_);
    for (int k = 1; k <= kRecentFileCount; ++k) {
        auto* entry = new QAction(QString("oldfile%1").arg(k), menu);
        entry->setVisible(false);
        menu->insertAction(before, entry);
        connect(entry, &QAction::triggered, this, [this, k, entry] {
            emit Chosen(k, QString::fromStdString(RecentFiles::PathOfCaption(entry->data().toString().toStdString())));
        });
        entries_[k - 1] = entry;
    }
}

void RecentFileMenu::Refresh() {
    const auto paths = list_.Entries();
    for (size_t i = 0; i < paths.size(); ++i) {
        separator_->setVisible(true);
        const int k = static_cast<int>(i) + 1;
        const QString caption = QString::fromStdString(RecentFiles::Caption(k, paths[i]));
        // The caption as data; shown with a long path shortened in the
        // middle, its file name whole, and with "&" doubled so that no path
        // character turns into an access key.
        const QFontMetrics metrics(menu_->font());
        const QString path = QString::fromStdString(paths[i]);
        const QScreen* screen = menu_->screen();
        const int widest = screen ? screen->availableGeometry().width() * 3 / 4 : 1000;
        const QString shown =
            QString::fromStdString(RecentFiles::Caption(k, "")) +
            ShortenedPath(path, metrics, metrics.averageCharWidth() * kRecentEntryChars, std::max(1, widest));
        entries_[i]->setData(caption);
        entries_[i]->setText(QString(shown).replace("&", "&&"));
        entries_[i]->setToolTip(path);
        entries_[i]->setVisible(true);
    }
}

void RecentFileMenu::MoveToTop(int k, const std::string& path, const std::string& caseFile) {
    if (path == caseFile) return;
    // The entry may have moved since it was chosen (the save the question
    // for the case set aside led to pushes the list down): its file is then
    // found by its path, and one no longer listed comes on top as a new one.
    const std::vector<std::string> shown = ShownPaths();
    if (k >= 1 && k <= static_cast<int>(shown.size()) && shown[k - 1] == path) list_.Chosen(path, k);
    else list_.Opened(path, shown);
    Refresh();
}

void RecentFileMenu::Opened(const std::string& path) {
    list_.Opened(path, ShownPaths());
    Refresh();
}

void RecentFileMenu::Saved(const std::string& path) {
    list_.Saved(path);
    Refresh();
}

std::vector<std::string> RecentFileMenu::ShownPaths() const {
    std::vector<std::string> shown;
    for (QAction* entry : entries_) {
        // An entry never filled still holds its placeholder, which is no path.
        shown.push_back(entry->isVisible() ? RecentFiles::PathOfCaption(entry->data().toString().toStdString())
                                           : std::string());
    }
    return shown;
}

}  // namespace common
