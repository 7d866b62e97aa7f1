#include "kolbars/ui/ProfileDialogHost.h"

#include "kolbars/ui/MainWindow.h"

#if KOLBARS_PROFILE_DIALOGS
#include "kolbars/ui/dialogs/ProfileDialogs.h"
#endif

namespace kolbars {

#if KOLBARS_PROFILE_DIALOGS

namespace {

class DialogHost : public ProfileDialogHost {
public:
    explicit DialogHost(MainWindow& window)
        : dialogs_({window.State(), &window, window.Notifier(), [&window] { window.Recalculate(); },
                    window.DecimalMode()}) {}
    void Show(int kind) override { dialogs_.Show(kind); }
    void ShowCurrent() override { dialogs_.ShowCurrent(); }
    void CloseAll() override { dialogs_.CloseAllWithoutStoring(); }

private:
    dialogs::ProfileDialogs dialogs_;
};

}  // namespace

std::unique_ptr<ProfileDialogHost> BuiltInProfileDialogs(MainWindow& window) {
    return std::make_unique<DialogHost>(window);
}

#else

std::unique_ptr<ProfileDialogHost> BuiltInProfileDialogs(MainWindow&) { return nullptr; }

#endif

}  // namespace kolbars
