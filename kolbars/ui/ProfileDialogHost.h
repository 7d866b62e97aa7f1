#pragma once
// What the main window needs of the stiffener profile dialogs: show the
// dialog of a kind or of the kind in force, and close them all without
// storing what they show (before a file is read).
#include <memory>

namespace kolbars {

class MainWindow;

class ProfileDialogHost {
public:
    virtual ~ProfileDialogHost() = default;
    // The kind becomes the stiffener in force, then its dialog is shown.
    virtual void Show(int kind) = 0;
    // The dialog of the kind in force.
    virtual void ShowCurrent() = 0;
    virtual void CloseAll() = 0;
};

// The dialogs built into the program for `window`.
std::unique_ptr<ProfileDialogHost> BuiltInProfileDialogs(MainWindow& window);

}  // namespace kolbars
