#include "common/ui/BusyWork.h"

#include "common/ui/MessageBoxes.h"

#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QEventLoop>
#include <QProgressDialog>
#include <QPushButton>
#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <exception>
#include <thread>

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

// A progress dialog that stays to the end of its work: Cancel, Escape and
// the window's close button ask the work to stop (canceled), and the dialog,
// modal, holds the other windows until the work has ended.
class StayingProgressDialog final : public QProgressDialog {
public:
    explicit StayingProgressDialog(QWidget* parent) : QProgressDialog(parent) {
        // QProgressDialog hides itself on Cancel; here the one who runs the
        // work hears of it and closes the dialog once the work has ended.
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
    }
    void reject() override { emit canceled(); }
    // At least as wide as its title needs (TitleWidth), as far as the
    // available area allows: the window manager would cut a title wider
    // than the dialog ("Save Result..."). QProgressDialog sizes itself to
    // this at each new label and when it shows.
    QSize sizeHint() const override {
        QSize hint = QProgressDialog::sizeHint();
        const QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
        const QScreen* screen = owner && owner->screen() ? owner->screen() : this->screen();
        int title = TitleWidth(windowTitle());
        if (screen) title = std::min(title, screen->availableGeometry().width() - (frameGeometry().width() - width()));
        hint.setWidth(std::max(hint.width(), title));
        return hint;
    }

protected:
    void closeEvent(QCloseEvent* event) override {
        event->ignore();
        emit canceled();
    }
};
}  // namespace

RowProgressDialog::RowProgressDialog(QWidget* window, const QString& title, const QString& verb, int showAfterMs)
    : verb_(verb), dialog_(std::make_unique<StayingProgressDialog>(window)) {
    QObject::connect(dialog_.get(), &QProgressDialog::canceled, dialog_.get(), [this] { AskStop(); });
    dialog_->setObjectName("rowprogress");
    dialog_->setWindowTitle(title);
    dialog_->setLabelText(verb + "...");
    dialog_->setWindowModality(Qt::ApplicationModal);
    // The dialog stays to the end of the run, its file written.
    dialog_->setAutoReset(false);
    dialog_->setAutoClose(false);
    dialog_->setMinimumDuration(showAfterMs);
    dialog_->setValue(0);
}

RowProgressDialog::~RowProgressDialog() = default;

QProgressDialog* RowProgressDialog::Shown() const { return dialog_->isVisible() ? dialog_.get() : nullptr; }

bool RowProgressDialog::Rows(int done, int total) {
    const bool last = done >= total;
    if (!last && sinceUpdate_.isValid() && sinceUpdate_.elapsed() < kUpdateMs) return !StopAsked();
    sinceUpdate_.start();
    dialog_->setMaximum(std::max(total, 1));
    if (!StopAsked()) dialog_->setLabelText(QStringLiteral("%1 row %2 of %3").arg(verb_).arg(done).arg(total));
    // Shown once the run takes longer than a moment; a dialog shown takes
    // the events itself (it is modal: the other windows wait).
    dialog_->setValue(std::clamp(done, 0, std::max(total, 1)));
    if (!dialog_->isVisible()) QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
    NoteShown();
    return !StopAsked();
}

void RowProgressDialog::Working(const std::string& label,
                                const std::function<void(const std::atomic<bool>& stop)>& work) {
    if (!StopAsked()) dialog_->setLabelText(QString::fromStdString(label));
    // A write tells no count: the bar shows that it goes on.
    dialog_->setRange(0, 0);
    std::atomic<bool> stop{StopAsked()};
    std::atomic<bool> done{false};
    // The thread's end wakes this one from its wait for events.
    QObject wake;
    // What the write threw, thrown again here once it has ended.
    std::exception_ptr thrown;
    std::thread worker([&] {
        try {
            work(stop);
        } catch (...) {
            thrown = std::current_exception();
        }
        done = true;
        QMetaObject::invokeMethod(
            &wake, [] {}, Qt::QueuedConnection);
    });
    // The thread is waited for however this ends: it uses what lives here.
    struct Join {
        std::thread& thread;
        std::atomic<bool>& stop;
        ~Join() {
            stop = true;
            thread.join();
        }
    } join{worker, stop};
    while (!done) {
        // Until the dialog shows (once the run has taken longer than the
        // moment), the user's input waits, as it does for a run's rows; the
        // shown dialog is modal and holds the other windows.
        QCoreApplication::processEvents((shown_ ? QEventLoop::AllEvents : QEventLoop::ExcludeUserInputEvents) |
                                        QEventLoop::WaitForMoreEvents);
        if (StopAsked()) stop = true;
        NoteShown();
    }
    if (thrown) std::rethrow_exception(thrown);
}

bool RowProgressDialog::StopAsked() const { return stopAsked_ || dialog_->wasCanceled(); }

void RowProgressDialog::AskStop() {
    if (stopAsked_) return;
    stopAsked_ = true;
    // The dialog stays until the work has stopped, and says so.
    dialog_->setLabelText(kStopping);
    if (auto* cancel = dialog_->findChild<QPushButton*>()) cancel->setEnabled(false);
}

void RowProgressDialog::NoteShown() {
    if (shown_ || !dialog_->isVisible()) return;
    shown_ = true;
    // The pointer can press Cancel: still busy, but not waiting alone.
    QApplication::changeOverrideCursor(Qt::BusyCursor);
}

CaseFileWork::CaseFileWork(QWidget* window, const QString& title)
    : progress_(window, title, QString()), through_(progress_) {}

}  // namespace common
