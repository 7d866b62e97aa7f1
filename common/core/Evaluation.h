#pragma once
// Whether the last run could evaluate a check, or one part of it, and if not,
// why. Every program keeps its "could not be evaluated" state in this one
// type: the whole check of a case, and each part that can fail on its own
// while the rest still runs.
#include <string>
#include <utility>

#include "common/core/ResultRow.h"

namespace common {

class Evaluation {
public:
    // Not run for the current case yet (a new case, a file just read).
    bool NotRun() const { return outcome_ == Outcome::NotRun; }
    // Run to its end for the current case.
    bool Evaluated() const { return outcome_ == Outcome::Evaluated; }
    // Run for the current case and could not be evaluated; Reason() says why.
    bool NotEvaluated() const { return outcome_ == Outcome::NotEvaluated; }
    const std::string& Reason() const { return reason_; }

    // The text a window or page shows for a whole check that could not be
    // evaluated: the words of kCheckNotEvaluated, then the reason.
    std::string Message() const { return kCheckNotEvaluated + reason_; }

    void Clear() {
        outcome_ = Outcome::NotRun;
        reason_.clear();
    }
    void Pass() {
        outcome_ = Outcome::Evaluated;
        reason_.clear();
    }
    // The first cause stands: a later step that fails because of it (or on
    // its own) does not hide it from the message and the batch comment.
    void Fail(std::string reason) {
        if (outcome_ != Outcome::NotEvaluated || reason_.empty()) reason_ = std::move(reason);
        outcome_ = Outcome::NotEvaluated;
    }

    bool operator==(const Evaluation&) const = default;

private:
    enum class Outcome { NotRun, Evaluated, NotEvaluated };
    Outcome outcome_ = Outcome::NotRun;
    std::string reason_;
};

}  // namespace common
