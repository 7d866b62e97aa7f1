#pragma once
// How an engine tells the user something without touching a widget: the
// window shows a message box, tests record the texts.
#include <string>
#include <vector>

namespace common {

class Notifier {
public:
    virtual ~Notifier() = default;
    // A warning box with the exclamation icon and an OK button.
    virtual void Warning(const std::string& text) = 0;
    // A plain message box without icon.
    virtual void Message(const std::string& text) { Warning(text); }
};

// Drops everything (batch runs, benchmarks).
class SilentNotifier : public Notifier {
public:
    void Warning(const std::string&) override {}
};

// Keeps every text in order (tests).
class RecordingNotifier : public Notifier {
public:
    void Warning(const std::string& text) override { texts.push_back(text); }
    void Message(const std::string& text) override { texts.push_back(text); }
    std::vector<std::string> texts;
};

}  // namespace common
