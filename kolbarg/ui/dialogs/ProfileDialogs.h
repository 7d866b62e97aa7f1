#pragma once
// The main window's nineteen profile dialogs and its bracket guideline
// window: each created on first use, modeless with the main window as owner,
// one of each; showing an open one brings it to the front.
#include <QPointer>

#include <array>

#include "kolbarg/ui/dialogs/BracketWindow.h"
#include "kolbarg/ui/dialogs/DialogContext.h"
#include "kolbarg/ui/dialogs/ProfileDialog.h"

namespace kolbarg {

class ProfileDialogs {
public:
    explicit ProfileDialogs(DialogContext context);
    ~ProfileDialogs();
    ProfileDialogs(const ProfileDialogs&) = delete;
    ProfileDialogs& operator=(const ProfileDialogs&) = delete;

    // The dialog of a girder kind 0 to 8 / stiffener kind 0 to 9; a kind
    // outside shows nothing.
    void ShowGirderDialog(int kind);
    void ShowStiffenerDialog(int kind);
    // The Profile menu: the kind becomes current, then its dialog shows.
    void ShowKind(bool girder, int kind);
    void ShowBracket();
    // After a file was read: every open profile dialog closes without taking
    // its boxes, which still show the previous case.
    void CloseAll();

    // The open dialog of a kind, or nullptr.
    ProfileDialog* Open(bool girder, int kind) const;
    BracketWindow* Bracket() const { return bracket_; }

private:
    void Show(bool girder, int kind);
    DialogContext context_;
    std::array<QPointer<ProfileDialog>, 9> girder_;
    std::array<QPointer<ProfileDialog>, 10> stiffener_;
    QPointer<BracketWindow> bracket_;
};

}  // namespace kolbarg
