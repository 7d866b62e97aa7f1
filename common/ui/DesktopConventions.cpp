/*
 * Gives a main window the platform's file-command keys and a title with the modified mark, and
 * keeps the folder its file dialogs start in. That folder lives in the settings store under
 * kLastFolderKey: RememberFolder writes it and StartFolder reads it back, falling back to
 * documents, then home.
 */
#include "common/ui/DesktopConventions.h"

#include "common/core/RecentFiles.h"

#include <QAction>
#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>
#include <QWidget>

namespace common {

void GiveStandardKeys(QAction* action, QKeySequence::StandardKey key) {
    QList<QKeySequence> keys = QKeySequence::keyBindings(key);
    // Only Quit gets a fallback; any other command the platform binds to nothing gets an empty
    // list, which leaves the action with no shortcut.
    if (keys.isEmpty() && key == QKeySequence::Quit) keys = {QKeySequence(Qt::CTRL | Qt::Key_Q)};
    action->setShortcuts(keys);
    action->setShortcutVisibleInContextMenu(true);
}

void GiveFileCommandKeys(const FileCommandActions& actions) {
    GiveStandardKeys(actions.newCase, QKeySequence::New);
    GiveStandardKeys(actions.open, QKeySequence::Open);
    GiveStandardKeys(actions.save, QKeySequence::Save);
    GiveStandardKeys(actions.saveAs, QKeySequence::SaveAs);
    GiveStandardKeys(actions.print, QKeySequence::Print);
    GiveStandardKeys(actions.quit, QKeySequence::Quit);
}

// Qt replaces "[*]" with "*" while the window is modified and hides it otherwise: caption "Deck"
// shows "Deck", then "Deck*" once setWindowModified(true) is called.
void SetCaseCaption(QWidget* window, const QString& caption) { window->setWindowTitle(caption + "[*]"); }

QString StartFolder(const SettingsStore& settings) {
    const QString last = QString::fromStdString(settings.Get(kLastFolderKey));
    // A stored folder that was removed, or that is now a file, falls through to the defaults.
    if (!last.isEmpty() && QFileInfo(last).isDir()) return last;
    // A fresh account may have no documents folder yet: the dialogs start in
    // a folder that is there, never with the missing one's name as a file name.
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

void RememberFolder(SettingsStore& settings, const QString& folder) {
    // An empty folder keeps the one stored before.
    if (folder.isEmpty()) return;
    // cleanPath drops a trailing separator and resolves "..": "/home/u/w/../docs/" is stored as
    // "/home/u/docs".
    settings.Set(kLastFolderKey, QDir::cleanPath(folder).toStdString());
}

}  // namespace common
