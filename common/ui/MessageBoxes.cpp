#include "common/ui/MessageBoxes.h"

#include "common/ui/HandlerGuard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>

namespace common {

namespace {
void ShowBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    QMessageBox box(icon, title, text, QMessageBox::Ok, parent);
    WidenForTitle(box);
    box.exec();
}
}  // namespace

int TitleWidth(const QString& title) {
    QFont font = QApplication::font("QMdiSubWindowTitleBar");
    font.setBold(true);
    return QFontMetrics(font).horizontalAdvance(title) + kTitleBarButtons;
}

void WidenForTitle(QMessageBox& box) {
    auto* grid = qobject_cast<QGridLayout*>(box.layout());
    if (!grid) return;
    grid->addItem(new QSpacerItem(TitleWidth(box.windowTitle()), 0, QSizePolicy::Minimum, QSizePolicy::Minimum),
                  grid->rowCount(), 0, 1, grid->columnCount());
}

void ShowWarningBox(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, title, text, QMessageBox::Warning);
}

void ShowPlainBox(QWidget* parent, const QString& title, const QString& text) {
    ShowBox(parent, title, text, QMessageBox::NoIcon);
}

// The window the box stands over: the window of the program the user is in
// (the main window or one it owns, such as a profile dialog), so that the
// keyboard goes back there when the box closes; else the box's own parent.
QWidget* BoxNotifier::Owner() const {
    QWidget* active = QApplication::activeWindow();
    if (!parent_ || !active) return parent_;
    for (const QWidget* w = active; w; w = w->parentWidget())
        if (w == parent_->window()) return active;
    return parent_;
}

void BoxNotifier::Closed(QWidget* owner) {
    if (guard_) guard_->NoteBoxClosed();
    // The activation the box's closing brings to a window with a guard of
    // its own is no return of the user to it either.
    if (owner && owner != parent_)
        if (auto* own = owner->findChild<HandlerGuard*>(QString(), Qt::FindDirectChildrenOnly); own && own != guard_)
            own->NoteBoxClosed();
}

void BoxNotifier::Warning(const std::string& text) {
    const QPointer<QWidget> owner = Owner();
    ShowWarningBox(owner, title_, QString::fromStdString(text));
    Closed(owner);
}

void BoxNotifier::Message(const std::string& text) {
    const QPointer<QWidget> owner = Owner();
    ShowPlainBox(owner, title_, QString::fromStdString(text));
    Closed(owner);
}

SaveAnswer BoxNotifier::AskSave(const std::string& text) {
    QMessageBox box(QMessageBox::Warning, title_, QString::fromStdString(text),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, parent_);
    box.setDefaultButton(QMessageBox::Save);
    box.setEscapeButton(QMessageBox::Cancel);
    WidenForTitle(box);
    const int answer = box.exec();
    if (guard_) guard_->NoteBoxClosed();
    if (answer == QMessageBox::Save) return SaveAnswer::Save;
    if (answer == QMessageBox::Discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;  // the Cancel button, Escape, the close box
}

}  // namespace common
