#pragma once
// Messages about a case wait until the window shows that case: while a hold
// is open the warnings and messages are kept, in order, and the last hold to
// close shows them through the notifier behind. A window opens a hold around
// a step that changes the case (a check, a file read, a box taken) and brings
// its views up to date inside it, so that no box ever stands over the results,
// the panel or the title of the case before.
//
// One message per case and event: a text already held by the step is not
// held again, and a text that comes again while the held ones show (a
// handler run from a box's own event loop, a recheck of the same case)
// is not shown a second time.
#include "common/core/Notifier.h"

#include <algorithm>
#include <deque>
#include <exception>
#include <string>
#include <utility>
#include <vector>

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
        const auto same = [&](const std::pair<bool, std::string>& m) { return m == std::pair{warning, text}; };
        if (std::any_of(showing_.begin(), showing_.end(), same)) return;
        if (depth_ > 0) {
            if (std::none_of(held_.begin(), held_.end(), same)) held_.emplace_back(warning, text);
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
        if (held_.empty()) return;
        // The texts of this showing, for as long as it lasts (an inner one
        // adds to them).
        const std::size_t outer = showing_.size();
        struct Done {
            std::vector<std::pair<bool, std::string>>& showing;
            std::size_t size;
            ~Done() { showing.resize(size); }
        } done{showing_, outer};
        while (!held_.empty()) {
            auto message = std::move(held_.front());
            held_.pop_front();
            showing_.push_back(message);
            try {
                Show(message.first, message.second);
            } catch (...) {
                held_.clear();
                throw;
            }
        }
    }

    Notifier& shown_;
    int depth_ = 0;
    std::deque<std::pair<bool, std::string>> held_;
    std::vector<std::pair<bool, std::string>> showing_;
};

}  // namespace common
