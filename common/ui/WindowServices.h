#pragma once
// The services a program's main window talks to the user and the desktop
// through: message boxes, file dialogs and the settings store. Each is the
// one the caller hands in (tests answer them), or else the platform's own.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/ui/FileChooser.h"

#include <QString>

#include <memory>

class QWidget;

namespace common {

class HandlerGuard;

// What a test or a program's variant hands every main window. A program adds
// what only it takes.
struct ServiceOptions {
    QString applicationFolder;           // empty: the folder of the executable
    Notifier* notifier = nullptr;        // empty: message boxes
    FileChooser* fileChooser = nullptr;  // empty: the platform's dialogs
    SettingsStore* settings = nullptr;   // empty: QSettings of the program's name
};

// The options of a window with a Database menu.
struct WindowOptions : ServiceOptions {
    bool showDatabaseMenu = false;  // the batch variant keeps the Database menu
};

class WindowServices {
public:
    // `window` owns the message boxes (captioned `programTitle`, known to
    // `guard`); `applicationName` names the settings (QSettings).
    WindowServices(QWidget* window, const QString& programTitle, HandlerGuard* guard, Notifier* notifier,
                   FileChooser* fileChooser, SettingsStore* settings, const QString& applicationName);
    ~WindowServices();

    Notifier& notifier() { return *notifier_; }
    FileChooser& files() { return *files_; }
    SettingsStore& settings() { return *settings_; }

private:
    std::unique_ptr<Notifier> ownNotifier_;
    std::unique_ptr<FileChooser> ownFiles_;
    std::unique_ptr<SettingsStore> ownSettings_;
    Notifier* notifier_;
    FileChooser* files_;
    SettingsStore* settings_;
};

}  // namespace common
