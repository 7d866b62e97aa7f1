#pragma once
// Keeps a changed case from being lost without a word. A window remembers
// the case as it was last opened, saved or begun anew, and before a command
// sets the case aside (closing, New, Open, a recent file) asks once whether
// to save it, discard it or cancel the command. The window's title bar shows
// the same state: marked while the case differs from the one last opened,
// saved or begun anew (the caption holds the "[*]" place, SetCaseCaption).
#include <QLineEdit>

#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>

class QCloseEvent;

namespace common {

class Notifier;

// The question in the programs' words: `kind` names the case ("girder"),
// `file` is the case's file, empty for a case that has none yet.
std::string SaveQuestion(const std::string& kind, const std::string& file);

class UnsavedWork {
public:
    struct Hooks {
        // The case as Save would write it (the file's bytes, the texts of
        // the boxes included).
        std::function<std::string()> snapshot;
        // The question, in the program's own words.
        std::function<std::string()> question;
        // The window's Save (Save As when the case has no file yet): true
        // when the case was written.
        std::function<bool()> save;
    };

    // `window` is the main window whose case it keeps.
    UnsavedWork(QWidget& window, Notifier& notifier, Hooks hooks);

    // The case as it stands is the one last opened or saved; the title bar
    // loses its mark.
    void MarkSaved();
    // The case differs from the one last opened or saved.
    bool Changed() const;
    // Marks the title bar when the case differs from the one last opened or
    // saved, and clears the mark when it no longer does: called after every
    // recheck of the case.
    void Track();
    // Tracks every change of the text of `boxes` (the project and
    // identification boxes, which no recheck follows).
    void TrackTexts(std::initializer_list<QLineEdit*> boxes);
    // Before a command sets the case aside: true when it may go on (the case
    // is unchanged, was saved, or the user discards it); false when the user
    // cancelled, or the save failed or was cancelled, so that the command
    // changes nothing. A box of the window, or of a window it owns, still
    // being typed in is taken first, as leaving it would, so that its value
    // counts as the user's: a menu takes the focus without leaving the box.
    // A box that refuses what was typed stops the command too.
    bool MaySetAside();
    // The same for closing the window, asked through the window's handler
    // wrapper `run`: false (the event ignored) keeps the window open. A box
    // holding a value it refuses does not stop the close: the question comes
    // (changed case or not), Discard closes, and Save stops on the box with
    // its reason.
    bool Close(QCloseEvent* event, const std::function<void(const std::function<void()>&)>& run);
    // The same question when the desktop's session ends (the user logs out):
    // true when the session may end (the case is unchanged, saved, or let
    // go), false to call the logout off. A case let go here is not asked
    // about again when the ending session then closes the window, as long
    // as it stays as it was.
    bool MayEndSession();

    // A snapshot hook: the bytes `write` makes of a copy of `input` that holds
    // the texts of the project and identification boxes, as Save takes them.
    template <class Input, class Write>
    static std::function<std::string()> CaseBytes(const Input& input, const QLineEdit* project,
                                                  const QLineEdit* identification, Write write) {
        return [&input, project, identification, write] {
            Input copy = input;
            copy.Project = project->text().toStdString();
            copy.Identification = identification->text().toStdString();
            return write(copy);
        };
    }

    // The watch of a main window's case `input`, begun with the case as
    // saved: its snapshot is CaseBytes of `input` with `write`, and every
    // change of the texts of `project` and `identification` is tracked; the
    // question is SaveQuestion of `kind` and `file()` (empty for a case that
    // has no file yet); `save` is the window's Save.
    template <class Input, class Write>
    static std::unique_ptr<UnsavedWork> ForCase(QWidget& window, Notifier& notifier, const Input& input,
                                                QLineEdit* project, QLineEdit* identification, Write write,
                                                std::string kind, std::function<std::string()> file,
                                                std::function<bool()> save) {
        auto work = std::make_unique<UnsavedWork>(
            window, notifier,
            Hooks{CaseBytes(input, project, identification, write),
                  [kind = std::move(kind), file = std::move(file)] { return SaveQuestion(kind, file()); },
                  std::move(save)});
        work->MarkSaved();
        work->TrackTexts({project, identification});
        return work;
    }

private:
    void ShowMark(bool changed);
    // The question asked and answered: true when the case was saved or let go.
    bool AskSave();
    bool MayClose();
    QWidget& window_;
    Notifier& notifier_;
    Hooks hooks_;
    std::string saved_;
    std::optional<std::string> letGo_;  // the case as the user let it go when the session was to end
};

}  // namespace common
