#include "common/ui/InputBoxes.h"

#include "common/ui/HandlerGuard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QPointer>
#include <QSignalBlocker>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTextDocument>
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

void GiveFocusByKey(QWidget* next) {
    // Qt marks a focus change as the keyboard's only inside a Tab key's
    // handling, and the style draws a focus frame only where it is so
    // marked. The reason stays "other": a box reached so selects its text
    // as its own focus handling says, not as Tab would.
    next->window()->setAttribute(Qt::WA_KeyboardFocusChange);
    next->setFocus(Qt::OtherFocusReason);
}

namespace {
// Asks the box's handling to take its value now.
QEvent::Type TakeRequest() {
    static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
    return type;
}

// The property of a box whose handling refused its text last time it ran,
// and the text it refused.
constexpr const char* kRefused = "refusedText";
constexpr const char* kRefusedAs = "refusedAs";

// How many refusals there have been: a command compares before and after
// taking the typed values.
unsigned refusals = 0;
// The box that stopped the last command, and whether the user had it in
// view with the focus when the command was given.
QPointer<QWidget> stoppedAt;
bool stoppedInView = false;

bool Refused(const QWidget* box) { return box->property(kRefused).toBool(); }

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

// The tab pages `box` stands on, from the outermost: each tab widget with the
// index of the page that holds the box.
std::vector<std::pair<QTabWidget*, int>> TabsOf(QWidget* box) {
    std::vector<std::pair<QTabWidget*, int>> tabs;
    for (QWidget* w = box; w && !w->isWindow(); w = w->parentWidget()) {
        // A page's parent is the tab widget's stack, whose parent is the tab widget.
        QWidget* stack = w->parentWidget();
        auto* tab = stack ? qobject_cast<QTabWidget*>(stack->parentWidget()) : nullptr;
        if (tab && tab->indexOf(w) >= 0) tabs.insert(tabs.begin(), {tab, tab->indexOf(w)});
    }
    return tabs;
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

// The tool tip the program gave a box, and the one ShowTextFromStart gave it
// last (none while the text fits).
constexpr const char* kOwnTip = "ownToolTip";
constexpr const char* kWholeTip = "wholeTextTip";
// The property of a box a drag hovers over.
constexpr const char* kDragOver = "dragOver";
// The object name of a box's StartKeeper.
constexpr const char* kStartKeeper = "startKeeper";

// True while the user is at the box: it has the keyboard (or the list box it
// edits for has), or a drag hovers over it with the place it would drop at.
bool Editing(const QLineEdit* box) { return box->hasFocus() || box->property(kDragOver).toBool(); }

// The box's text as a tool tip shows it: a text that might read as markup
// is shown as typed.
QString PlainTip(const QString& text) {
    return Qt::mightBeRichText(text) ? "<p style='white-space:pre'>" + text.toHtmlEscaped() + "</p>" : text;
}

// The tool tip of a box for the text it holds now: the whole text where it
// does not fit, before the program's own tip; the program's own tip where it
// fits. A tip the program set since ShowTextFromStart set one is its own.
void ShowWholeTextTip(QLineEdit* box) {
    const QVariant given = box->property(kWholeTip);
    if (!given.isValid() || box->toolTip() != given.toString()) box->setProperty(kOwnTip, box->toolTip());
    const QString own = box->property(kOwnTip).toString();
    if (box->text().isEmpty() || WholeTextFits(box)) {
        box->setProperty(kWholeTip, QVariant());
        if (box->toolTip() != own) box->setToolTip(own);
        return;
    }
    const QString tip = own.isEmpty() ? PlainTip(box->text()) : PlainTip(box->text()) + "\n" + own;
    box->setProperty(kWholeTip, tip);
    if (box->toolTip() != tip) box->setToolTip(tip);
}

// The cursor of a box the user is not at goes to the start of its text, with
// nothing selected: the box shows its text from the first character.
void ShowStart(QLineEdit* box) {
    if (Editing(box)) return;
    if (box->cursorPosition() != 0 || box->hasSelectedText()) box->home(false);
}

// Keeps a box showing its text from the start (ShowTextFromStart): every
// change of its text or cursor the user did not make, and the user leaving
// it, bring its cursor home; its size, font or text changing sets its tip.
class StartKeeper : public QObject {
public:
    explicit StartKeeper(QLineEdit* box) : QObject(box), box_(box) {
        setObjectName(kStartKeeper);
        connect(box, &QLineEdit::textChanged, this, [this] {
            ShowWholeTextTip(box_);
            ShowStart(box_);
        });
        // setText with the text the box already holds moves the cursor to
        // the end without a change of text.
        connect(box, &QLineEdit::cursorPositionChanged, this, [this] { ShowStart(box_); });
        box->installEventFilter(this);
        ShowWholeTextTip(box);
        ShowStart(box);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != box_) return false;
        switch (event->type()) {
        case QEvent::FocusOut: {
            // A box whose window lost the keyboard (another window, a message
            // box, a menu) is still the one the user is at.
            const auto reason = static_cast<QFocusEvent*>(event)->reason();
            if (reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason) ShowStart(box_);
            break;
        }
        case QEvent::DragEnter:
        case QEvent::DragMove: box_->setProperty(kDragOver, true); break;
        case QEvent::DragLeave:
        case QEvent::Drop: box_->setProperty(kDragOver, false); break;
        case QEvent::Resize:
        case QEvent::FontChange:
        case QEvent::StyleChange:
        case QEvent::Show: ShowWholeTextTip(box_); break;
        default: break;
        }
        return false;
    }

private:
    QLineEdit* box_;
};

}  // namespace

bool WholeTextFits(const QLineEdit* box) {
    // As the line edit lays out its text: the style's contents rectangle
    // without the text margins and the line edit's own margin of 2 pixels
    // either side, the text drawn one pixel wider than it advances.
    QStyleOptionFrame panel;
    panel.initFrom(box);
    panel.rect = box->contentsRect();
    panel.lineWidth = box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &panel, box) : 0;
    panel.midLineWidth = 0;
    panel.state |= QStyle::State_Sunken;
    panel.features = QStyleOptionFrame::None;
    const QRect contents =
        box->style()->subElementRect(QStyle::SE_LineEditContents, &panel, box).marginsRemoved(box->textMargins());
    constexpr int kInnerMargin = 2;
    const int used = box->fontMetrics().horizontalAdvance(box->displayText()) + 1;
    return used <= contents.width() - 2 * kInnerMargin;
}

void ShowTextFromStart(QLineEdit* box) {
    if (!box->findChild<QObject*>(kStartKeeper, Qt::FindDirectChildrenOnly)) new StartKeeper(box);
}

void RefuseTyped(QWidget* box) {
    ++refusals;
    box->setProperty(kRefused, true);
    if (auto* line = qobject_cast<QLineEdit*>(box)) box->setProperty(kRefusedAs, line->text());
    // A box on a tab page not on show (a command took it) comes into view.
    for (auto [tab, page] : TabsOf(box)) tab->setCurrentIndex(page);
    box->setFocus(Qt::OtherFocusReason);
}

bool ShowsWrittenText(const QLineEdit* box, std::initializer_list<QString> written) {
    // The text refused last is no written one, also where a command takes
    // the box again (TakePending lets go of the refusal before it does).
    if (box->isModified() || StillRefused(box) || box->text() == box->property(kRefusedAs).toString()) return false;
    return std::find(written.begin(), written.end(), box->text()) != written.end();
}

bool StillRefused(const QLineEdit* box) {
    if (!Refused(box) || !box->isEnabled()) return false;
    // Written by the program since (a new case, a grade from the list): the
    // box shows the case again. The user typing in it goes on refusing until
    // the box is left.
    return box->isModified() || box->text() == box->property(kRefusedAs).toString();
}

std::string CommandStopMessage() {
    if (!stoppedAt || stoppedInView) return {};
    const QString caption = BoxCaption(stoppedAt);
    const QString box = caption.isEmpty() ? QString("a box") : "the box \"" + caption + "\"";
    QString place;
    for (auto [tab, page] : TabsOf(stoppedAt)) place += " on the tab \"" + tab->tabText(page).trimmed() + "\"";
    const QString title = stoppedAt->window()->windowTitle().remove("[*]").trimmed();
    return ("The command stops: " + box + place + " of the window \"" + title +
            "\" holds a value it refuses (the warning before says why). Correct it there, then give the command "
            "again.")
        .toStdString();
}

bool HoldsRefusedBox(QWidget* window) {
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QWidget* boxWindow = box->window();
        if ((boxWindow == window || boxWindow->isVisible()) && StillRefused(box)) return true;
    }
    return false;
}

bool TakeTypedValues(QWidget* window) {
    const unsigned before = refusals;
    // The box the user is at: the focus of the active window.
    const QPointer<QWidget> focus = QApplication::focusWidget();
    stoppedAt = nullptr;
    QVector<QPointer<QWidget>> windows{window};
    for (QWidget* owned : window->findChildren<QWidget*>())
        if (owned->isWindow() && owned->isVisible()) windows << owned;
    // The box being typed into, and every box still holding a text it
    // refused: the focus may have left one for a control that moves it on
    // (a list choice), and the value shown must not stand beside another.
    QVector<QPointer<QLineEdit>> boxes;
    for (const QPointer<QWidget>& w : windows) {
        if (!w) continue;
        // A greyed box holds what the program gave it, never a refusal.
        auto* box = qobject_cast<QLineEdit*>(w->focusWidget());
        if (box && box->isEnabled() && (box->isModified() || Refused(box))) boxes << box;
        for (QLineEdit* other : w->findChildren<QLineEdit*>())
            if (other != box && other->window() == w && other->isEnabled() && Refused(other)) boxes << other;
    }
    for (const QPointer<QLineEdit>& box : boxes) {
        if (!box) continue;
        const bool inView = box == focus && box->isVisible() && box->window() == window;
        const unsigned was = refusals;
        QEvent request(TakeRequest());
        QCoreApplication::sendEvent(box, &request);
        if (refusals != was) {
            // One refusal, one warning: the command stops there.
            stoppedAt = box.get();
            stoppedInView = inView;
            break;
        }
    }
    return refusals == before;
}

InputBoxes::InputBoxes(HandlerGuard& guard, QObject* parent) : QObject(parent), guard_(guard) {}

void InputBoxes::Add(QLineEdit* box, Options options) {
    if (!boxes_.count(box)) order_.push_back(box);
    boxes_[box] = std::move(options);
    SetBoxColour(box, kPlainColour);
    // Its filter first, so that it sees a box left after the box's handling ran.
    ShowTextFromStart(box);
    box->installEventFilter(this);
}

std::vector<QLineEdit*> InputBoxes::Pending() const {
    std::vector<QLineEdit*> pending;
    for (QLineEdit* box : order_) {
        const bool typing = box->hasFocus() || (box->window() && box->window()->focusWidget() == box);
        if ((typing && box->isModified()) || box->property(kRefused).toBool()) pending.push_back(box);
    }
    return pending;
}

std::vector<QLineEdit*> InputBoxes::TakePending() {
    std::vector<QLineEdit*> refused;
    for (QLineEdit* box : Pending()) {
        auto it = boxes_.find(box);
        if (it == boxes_.end() || !it->second.accept) continue;
        HandlerGuard::Scope scope(guard_);
        box->setProperty(kRefused, false);
        box->setModified(false);
        it->second.accept();
        if (box->property(kRefused).toBool()) refused.push_back(box);
    }
    return refused;
}

void InputBoxes::ForgetRefusals() {
    for (QLineEdit* box : order_) box->setProperty(kRefused, false);
}

void InputBoxes::SetArrowRing(std::vector<QLineEdit*> ring) { ring_ = std::move(ring); }

void InputBoxes::Leave(QLineEdit* box) {
    auto it = boxes_.find(box);
    if (it == boxes_.end()) return;
    // A refused box whose tab page or window went out of view as the user
    // turned elsewhere keeps its refusal without a second warning; the
    // command that needs its value names it and brings it back.
    const auto tabs = TabsOf(box);
    const bool turnedAway =
        std::any_of(tabs.begin(), tabs.end(), [](const auto& t) { return t.first->currentIndex() != t.second; });
    const bool leftUnseen =
        (turnedAway || !box->isVisible()) && Refused(box) && box->text() == box->property(kRefusedAs).toString();
    if (guard_.Busy() || !it->second.accept || leftUnseen) {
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
        else ShowStart(box);
        return true;
    }
    switch (event->type()) {
    case QEvent::FocusIn: {
        SetBoxColour(box, kFocusColour);
        // Only the box with the keyboard is yellow: one that kept its colour
        // as the window lost the focus (to a message box, another window)
        // while the focus came back elsewhere, or went to another box while
        // the window was not active, turns white (a refused box keeps its own).
        for (QLineEdit* other : order_)
            if (other != box && !other->property(kRefused).toBool() && BoxColour(other) == kFocusColour)
                SetBoxColour(other, kPlainColour);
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
        // An Alt combination is a command key, never a character: one that
        // no menu or button takes would otherwise type its letter into the
        // box (Alt+H, "Project" -> "Projecth") and change the case. AltGr,
        // which some keyboards type characters with, comes as Ctrl+Alt or
        // without Alt and passes.
        const Qt::KeyboardModifiers mods = key->modifiers();
        if ((mods & Qt::AltModifier) && !(mods & Qt::ControlModifier) && !key->text().isEmpty()) return true;
        if ((key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) && it->second.enterTarget) {
            if (QWidget* next = it->second.enterTarget()) GiveFocusByKey(next);
            return true;  // swallowed
        }
        if ((key->key() == Qt::Key_Down || key->key() == Qt::Key_Up) && !ring_.empty()) {
            auto pos = std::find(ring_.begin(), ring_.end(), box);
            if (pos != ring_.end()) {
                const int n = static_cast<int>(ring_.size());
                int i = static_cast<int>(pos - ring_.begin());
                i = key->key() == Qt::Key_Down ? (i + 1) % n : (i + n - 1) % n;
                GiveFocusByKey(ring_[i]);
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
