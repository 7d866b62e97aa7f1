#include "kolbarg/ui/dialogs/ProfileDialogs.h"

#include "common/ui/ScreenPlacement.h"
#include "kolbarg/engine/DialogLists.h"
#include "kolbarg/ui/dialogs/BracketWindow.h"
#include "kolbarg/ui/dialogs/ProfileDialog.h"

namespace kolbarg {

ProfileDialogs::ProfileDialogs(DialogContext context) : context_(std::move(context)) {}

ProfileDialogs::~ProfileDialogs() {
    // The windows go before the context they use.
    for (auto& d : girder_) delete d.data();
    for (auto& d : stiffener_) delete d.data();
    delete bracket_.data();
}

ProfileDialog* ProfileDialogs::Open(bool girder, int kind) const {
    if (girder) return kind >= 0 && kind < 9 ? girder_[static_cast<std::size_t>(kind)].data() : nullptr;
    return kind >= 0 && kind < 10 ? stiffener_[static_cast<std::size_t>(kind)].data() : nullptr;
}

void ProfileDialogs::Show(bool girder, int kind) {
    const ProfileDialogInfo* info = FindProfileDialog(girder, kind);
    if (!info) return;
    QPointer<ProfileDialog>& slot =
        girder ? girder_[static_cast<std::size_t>(kind)] : stiffener_[static_cast<std::size_t>(kind)];
    const bool created = !slot;
    if (created) {
        slot = new ProfileDialog(*info, context_);
        // Placed with its final size before it is first shown, so that the
        // window system opens it there, and once more when shown, when its
        // frame is known.
        slot->PlaceOnOwner();
    }
    slot->show();
    if (created) slot->PlaceOnOwner();
    common::ShowInFront(slot);
}

void ProfileDialogs::ShowGirderDialog(int kind) { Show(true, kind); }
void ProfileDialogs::ShowStiffenerDialog(int kind) { Show(false, kind); }

void ProfileDialogs::ShowKind(bool girder, int kind) {
    if (!FindProfileDialog(girder, kind)) return;
    (girder ? context_.state.Input.GirderType : context_.state.Input.StiffenerType) = static_cast<std::int16_t>(kind);
    Show(girder, kind);
}

void ProfileDialogs::ShowBracket() {
    if (!bracket_) bracket_ = new BracketWindow(context_);
    common::ShowInFront(bracket_);
}

void ProfileDialogs::CloseAll() {
    // Stiffener dialogs first, then the girder dialogs.
    for (auto& d : stiffener_) {
        if (d) d->CloseDiscardingBoxes();
    }
    for (auto& d : girder_) {
        if (d) d->CloseDiscardingBoxes();
    }
}

}  // namespace kolbarg
