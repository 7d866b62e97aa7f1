#pragma once
// What every program's main window sets up before its menus and controls:
// the folder it runs from, its handler guard, the services it talks to the
// user and the desktop through, the behaviour of its input boxes and its
// help commands. The window owns one and reaches these parts through it;
// what the programs do differently (how a return of the user is seen, what
// a failed handler shows) stays in each window.
#include "common/ui/HelpCommands.h"
#include "common/ui/WindowServices.h"

#include <QString>

#include <memory>

class QWidget;

namespace common {

class HandlerGuard;
class InputBoxes;

class MainWindowBasics {
public:
    // `programTitle` captions the message boxes and, with " Help", the help
    // window, whose collection is the title in lower case with ".qhc" in
    // `applicationFolder` (empty: the folder of the executable).
    // `settingsName` names the settings (QSettings) where `settings` is
    // empty; an empty `notifier` or `fileChooser` stands for message boxes or
    // the platform's dialogs owned by `window`.
    MainWindowBasics(QWidget* window, const QString& programTitle, const QString& settingsName,
                     const QString& applicationFolder, Notifier* notifier, FileChooser* fileChooser,
                     SettingsStore* settings);
    ~MainWindowBasics();

    const QString& applicationFolder() const { return applicationFolder_; }
    HandlerGuard& guard() { return *guard_; }
    Notifier& notifier() { return services_.notifier(); }
    FileChooser& files() { return services_.files(); }
    SettingsStore& settings() { return services_.settings(); }
    InputBoxes& inputBoxes() { return *inputBoxes_; }
    // Help > Contents (`search` false) and Help > Search for Help On.
    void ShowHelp(bool search) { help_.Show(search, notifier()); }

private:
    QString applicationFolder_;
    std::unique_ptr<HandlerGuard> guard_;
    WindowServices services_;
    InputBoxes* inputBoxes_;  // a child of the window
    HelpCommands help_;
};

}  // namespace common
