#include "common/ui/InputBoxes.h"

#include "common/ui/HandlerGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QSignalBlocker>
#include <QTimer>
#include <QVector>
#include <QCoreApplication>

#include <algorithm>

namespace common {

void SetBoxColour(QWidget* box, unsigned rgb) {
    QPalette palette = box->palette();
    palette.setColor(QPalette::Base, QColor::fromRgb(rgb));
    box->setPalette(palette);
}

unsigned BoxColour(const QWidget* box) { return box->palette().color(QPalette::Base).rgb() & 0xFFFFFFu; }

namespace {
// Asks the box's handling to take its value now.
QEvent::Type TakeRequest() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The property of a box whose handling refused its text last time it ran.
constexpr const char* kRefused = "refusedText";

// How many refusals there have been: a command compares before and after
// taking the typed values.
unsigned refusals = 0;
// The box refused last.
QPointer<QWidget> lastRefused;

// The caption of a box: the nearest label to its left on its line.
QString BoxCaption(const QWidget* box) {
    const QWidget* parent = box->parentWidget();
    if (!parent) return {};
    const QRect g = box->geometry();
    const QLabel* best = nullptr;
    for (const QLabel* label : parent->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
        const QRect l = label->geometry();
        const bool sameLine = l.top() <= g.center().y() && g.center().y() <= l.bottom();
        if (!sameLine || l.left() >= g.left() || label->text().trimmed().isEmpty()) continue;
        if (!best || l.right() > best->geometry().right()) best = label;
    }
    return best ? best->text().trimmed() : QString();
}
// The box keeps what it shows but lets go of the undo steps of the typing
// that led to it: they are of no use once the box was left, and a line edit
// keeps them without end while its text is not set anew (a box that keeps
// the typed text as it stands, or keeps refusing it).
void ForgetEdits(QLineEdit* box) {
    if (!box->isUndoAvailable() && !box->isRedoAvailable()) return;
    const int cursor = box->cursorPosition();
    const bool modified = box->isModified();
    const QSignalBlocker quiet(box);
    box->setText(box->text());
    box->setCursorPosition(cursor);
    box->setModified(modified);
}

}  // namespace

void RefuseTyped(QWidget* box) {
    ++refusals;
    lastRefused = box;
    box->setProperty(kRefused, true);
    box->setFocus(Qt::OtherFocusReason);
}

std::string CommandStopMessage(QWidget* window) {
    if (!lastRefused || lastRefused->window() == window) return {};
    const QString caption = BoxCaption(lastRefused);
    const QString box = caption.isEmpty() ? QString("a box") : "the box \"" + caption + "\"";
    const QString title = lastRefused->window()->windowTitle().remove("[*]").trimmed();
    return ("The command stops: " + box + " of the window \"" + title +
            "\" holds a value it refuses (the warning before says why). Correct it there, then give the command "
            "again.")
        .toStdString();
}

bool TakeTypedValues(QWidget* window) {
    const unsigned before = refusals;
    QVector<QPointer<QWidget>> windows{window};
    for (QWidget* owned : window->findChildren<QWidget*>())
        if (owned->isWindow() && owned->isVisible()) windows << owned;
    // The box being typed into, and every box still holding a text it
    // refused: the focus may have left one for a control that moves it on
    // (a list choice), and the value shown must not stand beside another.
    QVector<QPointer<QLineEdit>> boxes;
    for (const QPointer<QWidget>& w : windows) {
        if (!w) continue;
        auto* box = qobject_cast<QLineEdit*>(w->focusWidget());
        if (box && (box->isModified() || box->property(kRefused).toBool())) boxes << box;
        for (QLineEdit* other : w->findChildren<QLineEdit*>())
            if (other != box && other->window() == w && other->property(kRefused).toBool()) boxes << other;
    }
    for (const QPointer<QLineEdit>& box : boxes) {
        if (!box) continue;
        const unsigned was = refusals;
        QEvent request(TakeRequest());
        QCoreApplication::sendEvent(box, &request);
        if (refusals != was) break;  // one refusal, one warning: the command stops there
    }
    return refusals == before;
}

InputBoxes::InputBoxes(HandlerGuard& guard, QObject* parent) : QObject(parent), guard_(guard) {}

void InputBoxes::Add(QLineEdit* box, Options options) {
    boxes_[box] = std::move(options);
    SetBoxColour(box, kPlainColour);
    box->installEventFilter(this);
}

void InputBoxes::SetArrowRing(std::vector<QLineEdit*> ring) { ring_ = std::move(ring); }

void InputBoxes::Leave(QLineEdit* box) {
    auto it = boxes_.find(box);
    if (it == boxes_.end()) return;
    if (guard_.Busy() || !it->second.accept) {
        SetBoxColour(box, kPlainColour);
        return;
    }
    HandlerGuard::Scope scope(guard_);
    box->setProperty(kRefused, false);
    const QPointer<QLineEdit> left(box);
    it->second.accept();
    if (left) ForgetEdits(left);
}

bool InputBoxes::eventFilter(QObject* watched, QEvent* event) {
    auto it = boxes_.find(watched);
    if (it == boxes_.end()) return QObject::eventFilter(watched, event);
    auto* box = static_cast<QLineEdit*>(watched);
    if (event->type() == TakeRequest()) {
        // A command asked, not a focus change the program made: the box's
        // handling runs even inside the command's handler. The box may keep
        // the focus (a shortcut key), and then its colour.
        if (it->second.accept) {
            HandlerGuard::Scope scope(guard_);
            box->setProperty(kRefused, false);
            it->second.accept();
        }
        if (box->hasFocus()) SetBoxColour(box, kFocusColour);
        return true;
    }
    switch (event->type()) {
    case QEvent::FocusIn: {
        SetBoxColour(box, kFocusColour);
        if (it->second.selectAllOnFocus) {
            box->selectAll();
            // A click that gave the focus places the caret afterwards.
            QPointer<QLineEdit> guarded(box);
            QTimer::singleShot(0, box, [guarded] {
                if (guarded && guarded->hasFocus()) guarded->selectAll();
            });
        } else if (it->second.selectNothingOnFocus) {
            // The line edit selects its whole text when the Tab key brings
            // the focus, after this filter has seen the event.
            QPointer<QLineEdit> guarded(box);
            QTimer::singleShot(0, box, [guarded] {
                if (guarded && guarded->hasFocus()) guarded->deselect();
            });
        }
        break;
    }
    case QEvent::FocusOut: {
        auto reason = static_cast<QFocusEvent*>(event)->reason();
        if (reason == Qt::ActiveWindowFocusReason || reason == Qt::PopupFocusReason) break;
        Leave(box);
        break;
    }
    case QEvent::KeyPress: {
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && it->second.enterTarget) {
            if (QWidget* next = it->second.enterTarget()) next->setFocus(Qt::OtherFocusReason);
            return true;  // swallowed
        }
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && !ring_.empty()) {
            auto pos = std::find(ring_.begin(), ring_.end(), box);
            if (pos != ring_.end()) {
                const int n = static_cast<int>(ring_.size());
                int i = static_cast<int>(pos - ring_.begin());
                i = key->key() == Qt::Key_Down ? (i + 1) % n : (i + n - 1) % n;
                ring_[i]->setFocus(Qt::OtherFocusReason);
                return true;
            }
        }
        break;
    }
    default: break;
    }
    return QObject::eventFilter(watched, event);
}

}  // namespace common
