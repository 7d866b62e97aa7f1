#pragma once
// How the input boxes of a window behave: light yellow (&HC0FFFF) with the
// whole text selected while a box has the focus, white otherwise; Enter
// moves to the box's next control and is swallowed; Up and Down cycle
// through a ring of boxes; an Alt combination never types into a box;
// leaving a box runs its accept handling.
//
// Leaving counts only when the focus moves inside the window: a message
// box, a popup menu or another window taking the focus leaves the box as it
// is. A focus change the program itself makes while one of its handlers runs
// only turns the box white again, so a warning can never start the handling
// of the box it came from, nor of a box that just received the focus. A
// box that refused its text and goes out of view with it (its tab page
// turned away) is left without a second warning: it stays refused. A box
// not being edited shows its text from the start (ShowTextFromStart).
#include <QObject>

#include <functional>
#include <initializer_list>
#include <string>
#include <map>
#include <vector>

class QLineEdit;
class QWidget;

namespace common {

class HandlerGuard;

inline constexpr unsigned kFocusColour = 0xFFFFC0;  // RGB: light yellow
inline constexpr unsigned kPlainColour = 0xFFFFFF;  // RGB: white

// Sets the background of a box to an RGB colour.
void SetBoxColour(QWidget* box, unsigned rgb);
// The background colour of a box, RGB.
unsigned BoxColour(const QWidget* box);

// Gives `next` the focus on a key the user pressed (Enter, an arrow key):
// it shows its focus frame as a control reached with Tab does.
void GiveFocusByKey(QWidget* next);

// Takes the value typed into a box of `window`, or of a window it owns, that
// the user has not left yet, exactly as leaving the box would (its checks and
// warnings included), so that the command about to run counts it: a shortcut
// key or a menu never moves the focus out of the box. The box is each
// window's focus widget, which a popup menu taking the focus leaves in place;
// a box showing what it was last given is not touched, one whose handling
// refused its text last time is taken again. False when a box's handling
// refused what was typed (RefuseTyped): the command then stops, its reason
// shown and the focus back in the box, as when the box is left.
[[nodiscard]] bool TakeTypedValues(QWidget* window);

// What a box's handling does when it refuses the text typed into `box`, after
// its warning: the box comes into view (the tab pages it stands on are
// turned up), the focus goes back to it, and a command that took the value
// (TakeTypedValues) stops.
void RefuseTyped(QWidget* box);

// After TakeTypedValues stopped a command: the message that says where the
// refused value stands, when the user was not at that box (a box of a dialog,
// one on a tab page not on show, one the focus had left), whose warning alone
// does not say why the command did nothing: "The command stops: the box "H ="
// of the window "T-built-up" holds a value it refuses (the warning before
// says why). ...", with " on the tab "Sniped girder"" after the box's name
// for each tab page it stands on. Empty when the focus was in the box.
std::string CommandStopMessage();

// True where `box` shows one of `written`, the texts the program writes for
// the value its field holds (BoxText), with nothing typed since and no
// refusal standing (nor the text refused last): leaving it takes nothing
// from its text, so that a walk through a form leaves the case as it was,
// byte for byte.
bool ShowsWrittenText(const QLineEdit* box, std::initializer_list<QString> written);

// True while `box` holds the text its handling refused last (or the user is
// typing over it) and is not greyed: written anew by the program (a new
// case, a value the program decides), it shows the case again.
bool StillRefused(const QLineEdit* box);

// Keeps `box` showing its text from the first character whenever the user is
// not editing it: a text the program writes (setText leaves the cursor at the
// end, so that a value wider than the box would show its end and lose its
// sign) or one the user leaves, on any route it comes by, is shown from its
// start, cut at its end where it does not fit. While the box has the
// keyboard nothing moves its cursor. Where the text does not fit, the box's
// tool tip holds it whole (before the tip the program gave the box, if any);
// where it fits, the box has its own tip again. InputBoxes::Add does it for
// every box it is given.
void ShowTextFromStart(QLineEdit* box);

// True where the whole text of `box` fits in the part of it that shows text.
bool WholeTextFits(const QLineEdit* box);

// True where a box of `window`, or of a window it owns on show, still holds a
// text it refused (StillRefused).
bool HoldsRefusedBox(QWidget* window);

class InputBoxes : public QObject {
    Q_OBJECT
public:
    struct Options {
        std::function<void()> accept;           // runs when the box is left
        std::function<QWidget*()> enterTarget;  // where Enter moves the focus
        bool selectAllOnFocus = true;           // typing replaces the value
        bool selectNothingOnFocus = false;      // not even the Tab key's selection: the caret only
    };

    explicit InputBoxes(HandlerGuard& guard, QObject* parent = nullptr);

    void Add(QLineEdit* box, Options options);
    // The boxes of this set whose text is not yet taken: the one with the
    // focus when its text was typed over, and every one still holding a text
    // its handling refused. A window that closes takes them first (Take),
    // so that nothing typed is lost without a word.
    std::vector<QLineEdit*> Pending() const;
    // Runs the handling of every pending box as leaving it would (its checks
    // and warnings included), even inside a handler of the window; gives the
    // boxes whose handling refused their text again (each warned of once).
    std::vector<QLineEdit*> TakePending();
    // Forgets that the boxes refused their texts (the window closed, or its
    // boxes were filled from the case again).
    void ForgetRefusals();
    // Down moves to the next box of the ring, Up to the previous one.
    void SetArrowRing(std::vector<QLineEdit*> ring);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Leave(QLineEdit* box);
    HandlerGuard& guard_;
    std::map<QObject*, Options> boxes_;
    std::vector<QLineEdit*> order_;  // the boxes in the order they were added
    std::vector<QLineEdit*> ring_;
};

}  // namespace common
