#pragma once
// Sets a switch of a program's state for the length of a scope and puts back
// what it held when the scope ends, also when it ends by an exception.
namespace common {

class ScopedSwitch {
public:
    ScopedSwitch(bool& target, bool value) : target_(target), saved_(target) { target_ = value; }
    ~ScopedSwitch() { target_ = saved_; }
    ScopedSwitch(const ScopedSwitch&) = delete;
    ScopedSwitch& operator=(const ScopedSwitch&) = delete;

private:
    bool& target_;
    bool saved_;
};

}  // namespace common
