#pragma once
// Puts a value back as it was when the scope ends, however it ends (an
// exception included): work that goes through other cases, such as a batch
// run, leaves the case in force untouched.
#include <utility>

namespace common {

template <class T>
class RestoredAtExit {
public:
    explicit RestoredAtExit(T& value) : value_(value), saved_(value) {}
    ~RestoredAtExit() { value_ = std::move(saved_); }
    RestoredAtExit(const RestoredAtExit&) = delete;
    RestoredAtExit& operator=(const RestoredAtExit&) = delete;

private:
    T& value_;
    T saved_;
};

// A switch turned off for the length of a scope and put back as it was when
// the scope ends, however it ends.
class SwitchedOff {
public:
    explicit SwitchedOff(bool& flag) : restore_(flag) { flag = false; }

private:
    RestoredAtExit<bool> restore_;
};

}  // namespace common
