#include "common/ui/MessageBoxes.h"

#include "common/ui/HandlerGuard.h"
#include "common/ui/ScreenPlacement.h"

#include <QApplication>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QPointer>
#include <QScreen>
#include <QScrollArea>
#include <QSpacerItem>
#include <QTimer>

#include <memory>
#include <vector>

namespace common {

namespace {

// The window the user works in when a box comes up, where it is `parent`
// or a window `parent` owns (a dialog, the batch window, an explanation):
// the box is that window's, so that the window system gives the keyboard
// back to it when the box closes. Otherwise `parent`.
QWidget* BoxOwner(QWidget* parent) {
    QWidget* active = QApplication::activeWindow();
    if (!parent || !active || qobject_cast<QMessageBox*>(active)) return parent;
    for (QWidget* w = active; w; w = w->parentWidget())
        if (w == parent->window()) return active;
    return parent;
}

// Where the keyboard was when a box came up; when the box has closed the
// window is active again and the box that had the focus has it again,
// whichever window the box belonged to. A window or box that has gone or
// been hidden meanwhile is left alone.
class KeyboardReturn {
public:
    KeyboardReturn() : window_(QApplication::activeWindow()), focus_(QApplication::focusWidget()) {}
    KeyboardReturn(const KeyboardReturn&) = delete;
    KeyboardReturn& operator=(const KeyboardReturn&) = delete;
    ~KeyboardReturn() {
        if (!window_ || !window_->isVisible() || qobject_cast<QMessageBox*>(window_.data())) return;
        if (focus_ && focus_->window() == window_ && focus_->isVisible() && focus_->isEnabled() &&
            QApplication::focusWidget() != focus_)
            focus_->setFocus(Qt::OtherFocusReason);
        if (QApplication::activeWindow() != window_) {
            window_->raise();
            window_->activateWindow();
        }
    }

private:
    QPointer<QWidget> window_;
    QPointer<QWidget> focus_;
};

void ShowBox(QWidget* parent, const QString& title, const QString& text, QMessageBox::Icon icon) {
    const KeyboardReturn keyboard;
    FittingMessageBox box(icon, title, KeepPathsTogether(text), QMessageBox::Ok, BoxOwner(parent));
    WidenForTitle(box);
    box.exec();
}
}  // namespace

QString KeepPathsTogether(const QString& text) {
    constexpr QChar kWordJoiner(0x2060), kZeroWidthSpace(0x200B);
    QString out;
    out.reserve(text.size() + text.size() / 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == '/') {
            // A break may fall before a slash that goes on a word, never after one.
            if (i > 0 && !text[i - 1].isSpace() && text[i - 1] != '/') out += kZeroWidthSpace;
            out += c;
            out += kWordJoiner;
            continue;
        }
        out += c;
    }
    // A word longer than a line holds (a file name of a hundred letters) may
    // break inside: after every tenth character of it, never after a slash
    // nor between a character and its mark.
    constexpr qsizetype kLongWord = 40, kPiece = 10;
    const auto breaks = [&](QChar c) { return c.isSpace() || c == kZeroWidthSpace; };
    QString laidOut;
    laidOut.reserve(out.size() + out.size() / kPiece);
    for (qsizetype i = 0; i < out.size();) {
        qsizetype end = i;
        while (end < out.size() && !breaks(out[end])) ++end;
        if (end == i) {
            laidOut += out[i++];
            continue;
        }
        const QStringView word = QStringView(out).mid(i, end - i);
        qsizetype run = 0;
        for (qsizetype k = 0; k < word.size(); ++k) {
            laidOut += word[k];
            if (word.size() <= kLongWord || ++run < kPiece || k + 1 == word.size()) continue;
            const QChar next = word[k + 1];
            if (word[k] == '/' || word[k] == kWordJoiner || next == kWordJoiner || next == '/' || next.isMark() ||
                next.isLowSurrogate())
                continue;
            laidOut += kZeroWidthSpace;
            run = 0;
        }
        i = end;
    }
    return laidOut;
}

FittingMessageBox::FittingMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons,
                                     QWidget* parent)
    : QMessageBox(icon, title, text, buttons, parent) {
    KeepOnScreen(this, parent, false);
}

void FittingMessageBox::showEvent(QShowEvent* event) {
    QMessageBox::showEvent(event);  // sized to its text, over its owner
    sized_ = true;
    HoldWholeLines();
    FitOnScreen(this, parentWidget());
    ScrollTextWhereCut();
}

// QMessageBox sizes itself to its text again at every request of its
// layout: once the text scrolls the box keeps the size it fits the area by.
bool FittingMessageBox::event(QEvent* event) {
    if (scrolls_ && event->type() == QEvent::LayoutRequest) return QDialog::event(event);
    const bool done = QMessageBox::event(event);
    if (event->type() == QEvent::LayoutRequest && sized_ && !scrolls_) HoldWholeLines();
    return done;
}

// QMessageBox gives a scaled screen's box the height of its lines rounded
// down (a pixel short of the last line at 144 dpi): as high as they are.
void FittingMessageBox::HoldWholeLines() {
    const auto* label = findChild<QLabel*>("qt_msgbox_label", Qt::FindDirectChildrenOnly);
    if (!label || !label->wordWrap() || !isVisible()) return;
    if (const int short_ = label->heightForWidth(label->width()) - label->height(); short_ > 0)
        setFixedSize(width(), height() + short_);
}

void FittingMessageBox::resizeEvent(QResizeEvent* event) {
    QMessageBox::resizeEvent(event);
    ScrollTextWhereCut();
}

// The box is as large as its text and buttons need where the available
// area, its frame counted, has room for that: a size it passes through
// on the way (the window manager's, or the layout's between two steps)
// changes nothing. Where the area has no room, the text goes into a scroll
// area in its place, which takes what room the buttons leave; a closing
// question ("Do you want to replace it?") stays below it, in view with the
// buttons that answer it.
void FittingMessageBox::ScrollTextWhereCut() {
    auto* grid = qobject_cast<QGridLayout*>(layout());
    if (scrolls_ || !sized_ || !grid) return;
    const QScreen* screen = parentWidget() && parentWidget()->screen() ? parentWidget()->screen() : this->screen();
    if (!screen) return;
    // What the text and buttons need at the box's width, against the room
    // the area leaves the box once its frame is counted (never against the
    // box's size of the moment).
    const QSize room = screen->availableGeometry().size() - (frameGeometry().size() - size());
    const QSize least = grid->totalMinimumSize();
    const QSize needed(least.width(), grid->hasHeightForWidth() ? grid->totalHeightForWidth(width()) : least.height());
    if (needed.width() <= room.width() && needed.height() <= room.height()) {
        // Made smaller than its text on the way (a window manager's size
        // that comes late): sized to its text again.
        if (needed.height() > height() || needed.width() > width())
            QCoreApplication::postEvent(this, new QEvent(QEvent::LayoutRequest));
        return;
    }
    auto* label = findChild<QLabel*>("qt_msgbox_label", Qt::FindDirectChildrenOnly);
    const int index = label ? grid->indexOf(label) : -1;
    if (index < 0) return;
    scrolls_ = true;
    int row = 0, column = 0, rows = 0, columns = 0;
    grid->getItemPosition(index, &row, &column, &rows, &columns);
    const Qt::Alignment alignment = grid->itemAt(index)->alignment();
    // The box's text (text()) stays on its own label, hidden; what is shown
    // are its lines before the question, which scroll, and the question.
    QString body = label->text(), question;
    const qsizetype lastBreak = body.lastIndexOf('\n');
    if (lastBreak > 0 && body.mid(lastBreak + 1).trimmed().endsWith('?') && !grid->itemAtPosition(row + rows, column)) {
        question = body.mid(lastBreak + 1).trimmed();
        body.truncate(lastBreak);
    }
    const auto shown = [label, this](const QString& text, const char* name) {
        auto* part = new QLabel(text, this);
        part->setObjectName(name);
        part->setFont(label->font());
        part->setTextFormat(label->textFormat());
        part->setAlignment(label->alignment());
        part->setTextInteractionFlags(label->textInteractionFlags());
        part->setOpenExternalLinks(label->openExternalLinks());
        part->setContentsMargins(label->contentsMargins());
        part->setWordWrap(true);
        return part;
    };
    grid->removeWidget(label);
    label->hide();
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("textscroll");
    scroll->setFrameShape(QFrame::NoFrame);
    scroll->setWidgetResizable(true);
    scroll->viewport()->setAutoFillBackground(false);
    scroll->setWidget(shown(body, "scrolledtext"));
    grid->addWidget(scroll, row, column, rows, columns, alignment);
    scroll->show();
    if (!question.isEmpty()) {
        QLabel* asked = shown(question, "question");
        grid->addWidget(asked, row + rows, column, 1, columns);
        asked->show();
    }
    setFixedSize(needed.expandedTo(size()).boundedTo(room));
    grid->activate();
}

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
    int answer = QMessageBox::Cancel;
    {
        const KeyboardReturn keyboard;
        FittingMessageBox box(QMessageBox::Warning, title_, KeepPathsTogether(QString::fromStdString(text)),
                              QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, BoxOwner(parent_));
        box.setDefaultButton(QMessageBox::Save);
        box.setEscapeButton(QMessageBox::Cancel);
        WidenForTitle(box);
        answer = box.exec();
    }
    if (guard_) guard_->NoteBoxClosed();
    if (answer == QMessageBox::Save) return SaveAnswer::Save;
    if (answer == QMessageBox::Discard) return SaveAnswer::Discard;
    return SaveAnswer::Cancel;  // the Cancel button, Escape, the close box
}

WriteOverAnswer BoxNotifier::AskWriteOver(const std::string& text) {
    WriteOverAnswer answer = WriteOverAnswer::Cancel;  // the Cancel button, Escape, the close box
    {
        const KeyboardReturn keyboard;
        FittingMessageBox box(QMessageBox::Warning, title_, KeepPathsTogether(QString::fromStdString(text)),
                              QMessageBox::NoButton, BoxOwner(parent_));
        QPushButton* over = box.addButton("Write Over", QMessageBox::DestructiveRole);
        QPushButton* saveAs = box.addButton("Save As...", QMessageBox::AcceptRole);
        QPushButton* cancel = box.addButton(QMessageBox::Cancel);
        over->setObjectName("writeover");
        saveAs->setObjectName("saveas");
        box.setDefaultButton(cancel);
        box.setEscapeButton(cancel);
        WidenForTitle(box);
        box.exec();
        if (box.clickedButton() == over) answer = WriteOverAnswer::WriteOver;
        if (box.clickedButton() == saveAs) answer = WriteOverAnswer::SaveAs;
    }
    if (guard_) guard_->NoteBoxClosed();
    return answer;
}

bool BoxNotifier::AskWriteAnyway(const std::string& text) {
    int answer = QMessageBox::Cancel;
    {
        const KeyboardReturn keyboard;
        FittingMessageBox box(QMessageBox::Warning, title_, KeepPathsTogether(QString::fromStdString(text)),
                              QMessageBox::Save | QMessageBox::Cancel, BoxOwner(parent_));
        box.setDefaultButton(QMessageBox::Cancel);
        box.setEscapeButton(QMessageBox::Cancel);
        WidenForTitle(box);
        answer = box.exec();
    }
    if (guard_) guard_->NoteBoxClosed();
    return answer == QMessageBox::Save;
}

}  // namespace common
