#include "common/ui/MessageBoxes.h"

#include "common/ui/HandlerGuard.h"

#include <QApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QMessageBox>
#include <QPointer>
#include <QSpacerItem>
#include <QTimer>

#include <memory>
#include <vector>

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

// The guards of the windows the box's closing activates again: the
// window's own and that of the window the box stands over.
std::vector<HandlerGuard*> BoxNotifier::Guards(QWidget* owner) const {
    std::vector<HandlerGuard*> guards;
    if (guard_) guards.push_back(guard_);
    if (owner && owner != parent_)
        if (auto* own = owner->findChild<HandlerGuard*>(QString(), Qt::FindDirectChildrenOnly); own && own != guard_)
            guards.push_back(own);
    return guards;
}

void BoxNotifier::Show(const std::string& text, QMessageBox::Icon icon) {
    // Boxes that follow one another (the held messages of one step) stand
    // over the same window: the window manager may not have given the
    // activation back to it yet.
    const QPointer<QWidget> owner = lastOwner_ && lastOwner_->isVisible() ? lastOwner_.data() : Owner();
    const std::vector<HandlerGuard*> guards = Guards(owner);
    {
        // While the box is up no handler runs, and the activation its closing
        // brings (at once on some window systems, before the box's own loop
        // has ended) is no return of the user to the window.
        std::vector<std::unique_ptr<HandlerGuard::Scope>> busy;
        for (HandlerGuard* guard : guards) busy.push_back(std::make_unique<HandlerGuard::Scope>(*guard));
        ShowBox(owner, title_, QString::fromStdString(text), icon);
    }
    for (HandlerGuard* guard : guards) guard->NoteBoxClosed();
    if (!owner) return;
    // The keyboard goes back to the window the box stood over.
    owner->activateWindow();
    lastOwner_ = owner;
    QTimer::singleShot(0, owner, [this] { lastOwner_.clear(); });
}

void BoxNotifier::Warning(const std::string& text) { Show(text, QMessageBox::Warning); }

void BoxNotifier::Message(const std::string& text) { Show(text, QMessageBox::NoIcon); }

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
