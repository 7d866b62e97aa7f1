#pragma once
// File dialogs answered from a queue, for the window tests: each
// Open or Save takes the next answer; an empty queue, or an empty answer,
// is a cancel. Every dialog's setup is kept for inspection.
#include "common/ui/FileChooser.h"

#include <deque>
#include <vector>

namespace common {

class ScriptedFileChooser : public FileChooser {
public:
    std::optional<FileChoice> Open(QWidget*, const FileDialogSetup& setup) override {
        opened.push_back(setup);
        return Next();
    }
    std::optional<FileChoice> Save(QWidget*, const FileDialogSetup& setup) override {
        saved.push_back(setup);
        return Next();
    }
    void Answer(const QString& path, int filterIndex = 1) { answers.push_back(FileChoice{path, filterIndex}); }

    std::deque<std::optional<FileChoice>> answers;
    std::vector<FileDialogSetup> opened, saved;

private:
    std::optional<FileChoice> Next() {
        std::optional<FileChoice> answer;
        if (answers.empty()) return answer;
        if (answers.front()) answer.emplace(*answers.front());
        answers.pop_front();
        return answer;
    }
};

}  // namespace common
