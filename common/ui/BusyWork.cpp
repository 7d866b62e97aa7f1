#include "common/ui/BusyWork.h"

#include <QApplication>
#include <QCursor>
#include <QEventLoop>
#include <QProgressDialog>
#include <QWidget>

#include <algorithm>

namespace common {

BusyCursor::BusyCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }

BusyCursor::~BusyCursor() { QApplication::restoreOverrideCursor(); }

void RepaintBeforeWork() {
    // What the window system has told of the windows since the dialog
    // closed (what it uncovered) is painted now; the user's input waits.
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    // What it has not told yet: every window is painted whole at once, so
    // that nothing of the dialog stays over it while the work goes on.
    for (QWidget* window : QApplication::topLevelWidgets())
        if (window->isVisible()) window->repaint();
}

FileWork::FileWork() { RepaintBeforeWork(); }

namespace {
// How often the count and the windows are brought up to date.
constexpr int kUpdateMs = 50;
}  // namespace

RowProgressDialog::RowProgressDialog(QWidget* window, const QString& title, const QString& verb, int showAfterMs)
    : verb_(verb), dialog_(std::make_unique<QProgressDialog>(window)) {
    dialog_->setObjectName("rowprogress");
    dialog_->setWindowTitle(title);
    dialog_->setLabelText(verb + "...");
    dialog_->setWindowModality(Qt::ApplicationModal);
    // The bar stays at its end while the file is written.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(showAfterMs);
    dialog_->setValue(0);
}

RowProgressDialog::~RowProgressDialog() = default;

QProgressDialog* RowProgressDialog::Shown() const { return dialog_->isVisible() ? dialog_.get() : nullptr; }

bool RowProgressDialog::Rows(int done, int total) {
    const bool last = done >= total;
    if (!last && sinceUpdate_.isValid() && sinceUpdate_.elapsed() < kUpdateMs) return !dialog_->wasCanceled();
    sinceUpdate_.start();
    const bool wasShown = dialog_->isVisible();
    dialog_->setMaximum(std::max(total, 1));
    dialog_->setLabelText(QStringLiteral("%1 row %2 of %3").arg(verb_).arg(done).arg(total));
    // Shown once the run takes longer than a moment; a dialog shown takes
    // the events itself (it is modal: the other windows wait).
    dialog_->setValue(std::clamp(done, 0, std::max(total, 1)));
    if (!dialog_->isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    if (!wasShown && dialog_->isVisible()) {
        // The pointer can press Cancel: still busy, but not waiting alone.
        QApplication::changeOverrideCursor(Qt::BusyCursor);
    }
    const bool stopped = dialog_->wasCanceled();
    // The rows are through: what follows (a file written whole) cannot be
    // stopped half way.
    if (last && !stopped) dialog_->setCancelButton(nullptr);
    return !stopped;
}

}  // namespace common
