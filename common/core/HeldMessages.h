#pragma once
// Messages about a case wait until the window shows that case: while a hold
// is open the warnings and messages are kept, in order, and the last hold to
// close shows them through the notifier behind. A window opens a hold around
// a step that changes the case (a check, a file read, a box taken) and brings
// its views up to date inside it, so that no box ever stands over the results,
// the panel or the title of the case before.
#include "common/core/Notifier.h"

#include <deque>
#include <exception>
#include <string>
#include <utility>

namespace common {

class HoldingNotifier : public Notifier {
public:
    explicit HoldingNotifier(Notifier& shown) : shown_(shown) {}

    void Warning(const std::string& text) override { Pass(true, text); }
    void Message(const std::string& text) override { Pass(false, text); }
    // A question is answered at once; what was said before it comes first.
    SaveAnswer AskSave(const std::string& text) override {
        ShowHeld();
        return shown_.AskSave(text);
    }
    WriteOverAnswer AskWriteOver(const std::string& text) override {
        ShowHeld();
        return shown_.AskWriteOver(text);
    }
    bool AskWriteAnyway(const std::string& text) override {
        ShowHeld();
        return shown_.AskWriteAnyway(text);
    }

    // Keeps the messages from its making to its end (holds may nest: the
    // outermost shows them).
    class Hold {
    public:
        explicit Hold(HoldingNotifier& notifier) : notifier_(notifier), failuresBefore_(std::uncaught_exceptions()) {
            ++notifier_.depth_;
        }
        // A message that cannot be shown fails the step that gave it, as it
        // would have failed at once; the messages after it are dropped. While
        // the step already fails, what it said before still shows.
        ~Hold() noexcept(false) {
            if (--notifier_.depth_ > 0) return;
            if (std::uncaught_exceptions() == failuresBefore_) {
                notifier_.ShowHeld();
                return;
            }
            try {
                notifier_.ShowHeld();
            } catch (...) {
                notifier_.held_.clear();
            }
        }
        Hold(const Hold&) = delete;
        Hold& operator=(const Hold&) = delete;

    private:
        HoldingNotifier& notifier_;
        int failuresBefore_;
    };

    bool Holding() const { return depth_ > 0; }

private:
    void Pass(bool warning, const std::string& text) {
        if (depth_ > 0) {
            held_.emplace_back(warning, text);
            return;
        }
        Show(warning, text);
    }
    void Show(bool warning, const std::string& text) {
        if (warning) shown_.Warning(text);
        else shown_.Message(text);
    }
    // Each is taken off before it shows: a box's own event loop may run a
    // handler that holds and shows again.
    void ShowHeld() {
        while (!held_.empty()) {
            const auto [warning, text] = std::move(held_.front());
            held_.pop_front();
            try {
                Show(warning, text);
            } catch (...) {
                held_.clear();
                throw;
            }
        }
    }

    Notifier& shown_;
    int depth_ = 0;
    std::deque<std::pair<bool, std::string>> held_;
};

}  // namespace common
