/*
 * Builds a non-modal dialog that deletes itself on close, with a plain-text explanation in a
 * scrolling layout and further lines or rows stacked below it. Clicks close it through the
 * window's event filter on each part given to AddCloser, and optionally through a click on its own
 * background.
 */
#include "common/ui/ExplanationWindow.h"

#include "common/ui/OwnedWindows.h"
#include "common/ui/ScreenPlacement.h"

#include <QLabel>
#include <QMouseEvent>
#include <QVBoxLayout>

#include <algorithm>

namespace common {

ExplanationWindow::ExplanationWindow(const QString& caption, const QString& text, QWidget* owner)
    : QDialog(owner, OwnedWindowFlags(TitleBar::Dialog)) {
    setWindowTitle(caption);
    setModal(false);
    // The window is deleted once closed, so an owner must not keep its pointer after that.
    setAttribute(Qt::WA_DeleteOnClose);
    lines_ = new QVBoxLayout(ScrollingContent(this));
    text_ = new QLabel(text, this);
    // Plain text, so characters such as "<" show as typed.
    text_->setTextFormat(Qt::PlainText);
    text_->setWordWrap(true);
    text_->setMinimumWidth(320);
    lines_->addWidget(text_);
    // The main text always closes the window on a click.
    AddCloser(text_);
    KeepOnScreen(this, owner);
}

QLabel* ExplanationWindow::AddLine(const QString& text, bool closes) {
    auto* label = new QLabel(text, this);
    label->setTextFormat(Qt::PlainText);
    lines_->addWidget(label);
    if (closes) AddCloser(label);
    return label;
}

// A row does not close the window unless it is also passed to AddCloser.
void ExplanationWindow::AddRow(QWidget* row) { lines_->addWidget(row); }

void ExplanationWindow::AddCloser(QObject* part) {
    part->installEventFilter(this);
    closers_.push_back(part);
}

bool ExplanationWindow::eventFilter(QObject* watched, QEvent* event) {
    // A release, not a press, closes the window, and only for parts in closers_; events on any
    // other watched object go on to QDialog.
    if (event->type() == QEvent::MouseButtonRelease &&
        std::find(closers_.begin(), closers_.end(), watched) != closers_.end()) {
        close();
        // Returning true consumes the release, so the part itself never acts on it.
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void ExplanationWindow::mouseReleaseEvent(QMouseEvent* event) {
    // False by default, so background clicks get QDialog's handling.
    if (backgroundCloses_) {
        close();
        return;
    }
    QDialog::mouseReleaseEvent(event);
}

}  // namespace common
