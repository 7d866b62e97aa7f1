#pragma once
// A file chooser that answers the open and save dialogs from a queue (an
// empty queue cancels) and keeps how each dialog was set up: the seam through
// which window tests run the file commands.
#include "common/ui/FileChooser.h"

#include <deque>
#include <optional>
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

    std::deque<std::optional<FileChoice>> answers;
    std::vector<FileDialogSetup> opened, saved;

private:
    std::optional<FileChoice> Next() {
        if (answers.empty()) return std::nullopt;
        auto answer = answers.front();
        answers.pop_front();
        return answer;
    }
};

}  // namespace common
