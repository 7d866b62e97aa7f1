#pragma once
// The program's message boxes: a warning with the exclamation icon and an OK
// button, or a plain box, both with the program's title as caption.
#include "common/core/Notifier.h"

#include <QMessageBox>
#include <QPointer>
#include <QString>

#include <vector>

class QWidget;

namespace common {

class HandlerGuard;

// The window manager shortens a caption that is wider than the title bar
// ("K..."): a box is made at least as wide as TitleWidth(its caption), the
// caption in a bold title-bar font beside room for the title bar's icon and
// buttons.
inline constexpr int kTitleBarButtons = 160;
int TitleWidth(const QString& title);
void WidenForTitle(QMessageBox& box);

// The text of a box as it is laid out: a line never ends after a "/" (a path
// such as "file: /" and "tmp/..." on the next line), though it may break
// before one inside a long path (".../build" and "/bin/..."), as a path
// reads naturally; a word of more than 40 characters (a long file name) may
// break after every tenth, so that no line is wider than the box. Word
// joiners after and zero-width spaces before the slashes, and zero-width
// spaces in long words, say so to the text layout; the words shown stay as
// they are.
QString KeepPathsTogether(const QString& text);

// A message box that fits the available area of its owner's screen however
// long its text: no larger than the area, inside it with its title bar on
// the screen (KeepOnScreen); only where its lines are more than the area
// holds do they scroll inside the box (a scroll area without a frame,
// "textscroll", holding the label "scrolledtext"), its buttons below them in
// view, and a question that ends the text (its last line, ending in "?")
// below the scroll area, the label "question". Its text (text()) is the text
// given. Every box of the programs is one.
class FittingMessageBox : public QMessageBox {
public:
    FittingMessageBox(Icon icon, const QString& title, const QString& text, StandardButtons buttons, QWidget* parent);

protected:
    bool event(QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    void ScrollTextWhereCut();
    void HoldWholeLines();
    bool sized_ = false;  // by QMessageBox, to its text, once it is shown
    bool scrolls_ = false;
};

void ShowWarningBox(QWidget* parent, const QString& title, const QString& text);
void ShowPlainBox(QWidget* parent, const QString& title, const QString& text);

// The notifier of a window: every text becomes a modal box over `parent`,
// or over the window of it the user is in (a window `parent` owns). The
// guard learns of every box so that its closing does not count as the
// user's return to the window.
class BoxNotifier : public Notifier {
public:
    BoxNotifier(QWidget* parent, QString title, HandlerGuard* guard = nullptr)
        : parent_(parent), title_(std::move(title)), guard_(guard) {}
    void Warning(const std::string& text) override;
    void Message(const std::string& text) override;
    // Qt's standard question with Save, Discard and Cancel (Save the default,
    // Escape cancels).
    SaveAnswer AskSave(const std::string& text) override;
    // "Write Over", "Save As..." and Cancel (Cancel the default and Escape).
    WriteOverAnswer AskWriteOver(const std::string& text) override;
    // A warning with Save and Cancel; Cancel is the default (Escape cancels):
    // nothing is lost by a key pressed on.
    bool AskWriteAnyway(const std::string& text) override;

private:
    QWidget* Owner() const;
    std::vector<HandlerGuard*> Guards(QWidget* owner) const;
    void Show(const std::string& text, QMessageBox::Icon icon);

    QWidget* parent_;
    QString title_;
    HandlerGuard* guard_;
    QPointer<QWidget> lastOwner_;  // the window of the box just closed
};

}  // namespace common
