#pragma once
// What a user expects of any desktop program's main window: the platform's
// keys for the file commands, shown in the menus; a title bar that marks a
// case with unsaved changes; open and save dialogs that start in the folder
// last used, never in the program's own folder.
#include <QKeySequence>
#include <QString>

class QAction;
class QWidget;

namespace common {

class SettingsStore;

// Gives `action` the platform's keys for `key`; they show in its menu. Quit
// takes Ctrl+Q where the platform has no keys of its own for it.
void GiveStandardKeys(QAction* action, QKeySequence::StandardKey key);

// The file commands of a main window's menus.
struct FileCommandActions {
    QAction* newCase;
    QAction* open;
    QAction* save;
    QAction* saveAs;
    QAction* print;  // the full report
    QAction* quit;
};
// Gives each its platform's keys: New, Open, Save, Save As, Print, Quit.
void GiveFileCommandKeys(const FileCommandActions& actions);

// Sets the window's caption with the place of the unsaved-changes mark: the
// title bar shows `caption`, followed by "*" while the window is modified.
void SetCaseCaption(QWidget* window, const QString& caption);

// The settings key (in the store of the recent files) of the folder the
// file dialogs were last used in.
inline constexpr const char* kLastFolderKey = "LastFolder";

// The folder the open and save dialogs start in: the one last used while it
// is still there, else the user's documents folder (the home folder where
// the desktop names none).
QString StartFolder(const SettingsStore& settings);
// Remembers `folder` as the one last used.
void RememberFolder(SettingsStore& settings, const QString& folder);

}  // namespace common
