#include "common/ui/MessageBoxes.h"

#include "common/ui/HandlerGuard.h"

#include <QMessageBox>

namespace common {

namespace {
void ShowBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    box.exec();
}
}  // namespace

void ShowWarningBox(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, title, text, QMessageBox::Warning);
}

void ShowPlainBox(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, title, text, QMessageBox::NoIcon);
}

void BoxNotifier::Warning(const std::string& text) {
    ShowWarningBox(parent_, title_, QString::fromStdString(text));
    if (guard_) guard_->NoteBoxClosed();
}

void BoxNotifier::Message(const std::string& text) {
    ShowPlainBox(parent_, title_, QString::fromStdString(text));
    if (guard_) guard_->NoteBoxClosed();
}

}  // namespace common
