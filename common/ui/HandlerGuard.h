#pragma once
// Keeps the window's event handlers from running inside one another.
//
// A message box takes the focus: the box being left loses it a second time
// and the main window is activated again when the box closes. Without a
// guard a warning shown by a focus-out or an activation handler would start
// that same handler again, and a warning that comes back on every
// recalculation would loop for ever.
#include <QObject>

#include <functional>

namespace common {

class HandlerGuard : public QObject {
    Q_OBJECT
public:
    explicit HandlerGuard(QObject* parent = nullptr);
    ~HandlerGuard() override;

    // True while a handler runs.
    bool Busy() const { return depth_ > 0; }

    // Marks a handler as running for its lifetime.
    class Scope {
    public:
        explicit Scope(HandlerGuard& guard) : guard_(guard) { ++guard_.depth_; }
        ~Scope() { --guard_.depth_; }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        HandlerGuard& guard_;
    };

    // A message box of the program has just closed: the activation its
    // closing brings is no return of the user to the window.
    void NoteBoxClosed() { boxClosed_ = true; }

    // Asked by the window's activation handling: false when the activation
    // only follows one of the program's own message boxes (or comes while a
    // handler runs), true for a real return of the user.
    bool TakeActivation();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    int depth_ = 0;
    bool boxClosed_ = false;
};

// Runs an event handler under `guard`, stopping at this boundary whatever
// it throws: `failed` gets the exception's text, so that nothing ends the
// program and the window can show what went wrong.
void RunGuarded(HandlerGuard& guard, const std::function<void()>& handler,
                const std::function<void(const char* what)>& failed);

}  // namespace common
