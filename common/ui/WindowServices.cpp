#include "common/ui/WindowServices.h"

#include "common/ui/MessageBoxes.h"
#include "common/ui/RecentFileMenu.h"

namespace common {

WindowServices::WindowServices(QWidget* window, const QString& programTitle, HandlerGuard* guard, Notifier* notifier,
                               FileChooser* fileChooser, SettingsStore* settings, const QString& applicationName) {
    if (!notifier) ownNotifier_ = std::make_unique<BoxNotifier>(window, programTitle, guard);
    if (!fileChooser) ownFiles_ = std::make_unique<DialogFileChooser>();
    notifier_ = notifier ? notifier : ownNotifier_.get();
    if (!settings) ownSettings_ = std::make_unique<QtSettingsStore>(applicationName, notifier_);
    files_ = fileChooser ? fileChooser : ownFiles_.get();
    settings_ = settings ? settings : ownSettings_.get();
}

WindowServices::~WindowServices() = default;

}  // namespace common
