#include "common/ui/HelpCommands.h"

#include "common/core/Notifier.h"
#include "common/ui/HelpWindow.h"

namespace common {

HelpCommands::HelpCommands(QWidget* owner, QString collection, QString title)
    : owner_(owner), collection_(std::move(collection)), title_(std::move(title)) {}

void HelpCommands::Show(bool search, Notifier& notifier) {
    if (!window_) {
        window_ = new HelpWindow(collection_, title_, owner_);
        window_->setObjectName("help");
    }
    if (!window_->Ready()) {
        notifier.Warning(window_->Problem().toStdString());
        return;
    }
    if (search) window_->ShowSearch();
    else window_->ShowContents();
}

void ShowAboutBox(const AboutTexts& texts) {
    auto* box = new AboutBox(texts, nullptr);
    box->setObjectName("about");
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::ApplicationModal);
    box->show();
}

}  // namespace common
