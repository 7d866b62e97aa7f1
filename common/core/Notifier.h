#pragma once
// How an engine tells the user something without touching a widget: the
// window shows a message box, tests record the texts.
#include <deque>
#include <string>
#include <vector>

namespace common {

// The answers to the question whether a changed case is saved first.
enum class SaveAnswer { Save, Discard, Cancel };

// The answers to the question whether Save writes over a file that changed
// since the window read the case from it or saved it there.
enum class WriteOverAnswer { WriteOver, SaveAs, Cancel };

class Notifier {
public:
    virtual ~Notifier() = default;
    // A warning box with the exclamation icon and an OK button.
    virtual void Warning(const std::string& text) = 0;
    // A plain message box without icon.
    virtual void Message(const std::string& text) { Warning(text); }
    // The question whether a changed case is saved before a command sets it
    // aside: Save, Discard or Cancel. Where nobody can answer, nothing is
    // asked and the case is set aside as before.
    virtual SaveAnswer AskSave(const std::string& /*text*/) { return SaveAnswer::Discard; }
    // The question whether a file changed by someone else is written over:
    // Write Over, Save As or Cancel. Where nobody can answer, nothing is
    // written.
    virtual WriteOverAnswer AskWriteOver(const std::string& /*text*/) { return WriteOverAnswer::Cancel; }
    // The question whether a file is written all the same although it cannot
    // keep all that the user gave it (Save or Cancel): true to write it.
    // Where nobody can answer, it is written.
    virtual bool AskWriteAnyway(const std::string& /*text*/) { return true; }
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
    // Keeps each question and answers it from `answers` (Discard when empty).
    SaveAnswer AskSave(const std::string& text) override {
        questions.push_back(text);
        if (answers.empty()) return SaveAnswer::Discard;
        const SaveAnswer answer = answers.front();
        answers.pop_front();
        return answer;
    }
    // Keeps the question with the others and answers it from
    // `writeOverAnswers` (Cancel when empty).
    WriteOverAnswer AskWriteOver(const std::string& text) override {
        questions.push_back(text);
        if (writeOverAnswers.empty()) return WriteOverAnswer::Cancel;
        const WriteOverAnswer answer = writeOverAnswers.front();
        writeOverAnswers.pop_front();
        return answer;
    }
    // Keeps the question too and takes its answer from `answers` (Cancel
    // goes back, anything else or none writes).
    bool AskWriteAnyway(const std::string& text) override { return AskSave(text) != SaveAnswer::Cancel; }
    std::vector<std::string> texts;
    std::vector<std::string> questions;
    std::deque<SaveAnswer> answers;
    std::deque<WriteOverAnswer> writeOverAnswers;
};

}  // namespace common
