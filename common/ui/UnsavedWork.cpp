#include "common/ui/UnsavedWork.h"

#include "common/core/Notifier.h"
#include "common/ui/InputBoxes.h"

#include <QCloseEvent>
#include <QFileInfo>
#include <QString>

#include <utility>

namespace common {

UnsavedWork::UnsavedWork(QWidget& window, Notifier& notifier, Hooks hooks)
    : window_(window), notifier_(notifier), hooks_(std::move(hooks)) {}

void UnsavedWork::MarkSaved() {
    saved_ = hooks_.snapshot();
    letGo_.reset();
    ShowMark(false);
}

bool UnsavedWork::Changed() const { return hooks_.snapshot() != saved_; }

void UnsavedWork::Track() { ShowMark(Changed()); }

void UnsavedWork::TrackTexts(std::initializer_list<QLineEdit*> boxes) {
    for (QLineEdit* box : boxes) QObject::connect(box, &QLineEdit::textChanged, &window_, [this] { Track(); });
}

void UnsavedWork::ShowMark(bool changed) {
    // A window whose caption has no place for the mark (its tables could not
    // be read, so it has no case caption) shows none.
    if (window_.windowTitle().contains("[*]")) window_.setWindowModified(changed);
}

bool UnsavedWork::MaySetAside() {
    if (!TakeTypedValues(&window_)) {
        if (const std::string stop = CommandStopMessage(); !stop.empty()) notifier_.Warning(stop);
        return false;
    }
    if (!Changed()) return true;
    return AskSave();
}

bool UnsavedWork::AskSave() {
    switch (notifier_.AskSave(hooks_.question())) {
    case SaveAnswer::Save:
        // A box holding a value it refuses stops the save with its reason.
        if (!TakeTypedValues(&window_)) {
            if (const std::string stop = CommandStopMessage(); !stop.empty()) notifier_.Warning(stop);
            return false;
        }
        return hooks_.save() && !Changed();
    case SaveAnswer::Discard: return true;
    case SaveAnswer::Cancel: break;
    }
    return false;
}

bool UnsavedWork::MayClose() {
    // Let go at the end of the session, and no change since: the close that
    // ends it asks no second time.
    if (letGo_ && *letGo_ == hooks_.snapshot()) return true;
    // A value a box refuses cannot be saved, but it never keeps the user
    // from leaving: the question comes whatever the case, without the box's
    // warning first where it was already given.
    if (HoldsRefusedBox(&window_) || !TakeTypedValues(&window_)) return AskSave();
    return !Changed() || AskSave();
}

bool UnsavedWork::Close(QCloseEvent* event, const std::function<void(const std::function<void()>&)>& run) {
    bool close = false;
    run([&] { close = MayClose(); });
    if (!close) event->ignore();
    return close;
}

bool UnsavedWork::MayEndSession() {
    letGo_.reset();
    if (!MayClose()) return false;
    if (Changed() || HoldsRefusedBox(&window_)) letGo_ = hooks_.snapshot();
    return true;
}

std::string SaveQuestion(const std::string& kind, const std::string& file) {
    if (file.empty()) return "The new " + kind + " case is not saved.\nSave it now?";
    const std::string name = QFileInfo(QString::fromStdString(file)).fileName().toStdString();
    return "The changes to the " + kind + " case in " + name + " are not saved.\nSave them now?";
}

}  // namespace common
