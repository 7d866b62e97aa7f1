#include "kolbars/ui/ProfileDialogHost.h"

#include "kolbars/ui/MainWindow.h"
#include "kolbars/ui/dialogs/ProfileDialogs.h"

namespace kolbars {

namespace {

class DialogHost : public ProfileDialogHost {
public:
    explicit DialogHost(MainWindow& window)
        : dialogs_({window.State(), &window, window.Notifier(), [&window] { window.Recalculate(); },
                    window.DecimalMode(), [&window](const std::function<void()>& step) { window.ShowCase(step); },
                    [&window](QWidget* dialog, std::function<void()> show) {
                        window.FollowCase(dialog, std::move(show));
                    }}) {}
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

}  // namespace kolbars
