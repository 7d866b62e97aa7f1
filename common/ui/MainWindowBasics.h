#pragma once
// What every program's main window sets up before its menus and controls:
// the folder it runs from, its handler guard, the services it talks to the
// user and the desktop through, the behaviour of its input boxes and its
// help commands; how its handlers and commands run, how it sees the user
// come back and how closing it ends the program. The window owns one and
// reaches these parts through it; what the programs do differently (what a
// failed handler shows, what a return of the user does) each window gives.
#include "common/core/HeldMessages.h"
#include "common/ui/HelpCommands.h"
#include "common/ui/WindowServices.h"

#include <QPointer>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

class QAbstractButton;
class QAction;
class QCloseEvent;
class QWidget;

namespace common {

class HandlerGuard;
class InputBoxes;
class UnsavedWork;

class MainWindowBasics {
public:
    // `programTitle` captions the message boxes and, with " Help", the help
    // window, whose collection is the title in lower case with ".qhc" in
    // `applicationFolder` (empty: the folder of the executable).
    // `settingsName` names the settings (QSettings) where `settings` is
    // empty; an empty `notifier` or `fileChooser` stands for message boxes or
    // the platform's dialogs owned by `window`.
    MainWindowBasics(QWidget* window, const QString& programTitle, const QString& settingsName,
                     const QString& applicationFolder, Notifier* notifier, FileChooser* fileChooser,
                     SettingsStore* settings);
    ~MainWindowBasics();

    QWidget* window() const { return window_; }
    const QString& applicationFolder() const { return applicationFolder_; }
    HandlerGuard& guard() { return *guard_; }
    // The window's messages: shown at once, or when the ShowCase step under
    // way (or a hold of the file commands) ends.
    Notifier& notifier() { return held_; }
    // The one path by which a case reaches its views: `step` changes or
    // checks the case and brings the main window up to date; then every open
    // window that follows the case (FollowCase) shows it, and only then do
    // the messages the step gave come, one box each. Steps may nest: the
    // outermost brings the owned windows up to date and shows the messages.
    void ShowCase(const std::function<void()>& step);
    // `window`, a window the main window owns that shows numbers or verdicts
    // of the case, follows every check while it is open: `show` brings it to
    // the case on screen. Nothing more once the window is gone.
    void FollowCase(QWidget* window, std::function<void()> show);
    FileChooser& files() { return services_.files(); }
    SettingsStore& settings() { return services_.settings(); }
    InputBoxes& inputBoxes() { return *inputBoxes_; }
    // Help > Contents (`search` false) and Help > Search for Help On.
    void ShowHelp(bool search) { help_.Show(search, notifier()); }

    // What the window shows when a handler stopped on a failure, given the
    // failure's text; until it is given the failure is only stopped.
    void SetFailureShow(std::function<void(const char* what)> show) { failureShow_ = std::move(show); }
    // Runs an event handler under the guard: nothing it throws ends the
    // program, the failure shows as the window says.
    void RunHandler(const std::function<void()>& handler);
    // A menu command: the value typed into the box with the focus is taken
    // first; a value refused there stops the command.
    void RunCommand(const std::function<void()>& command);
    // Connections of the window's controls: `command` runs by RunCommand at
    // each trigger of `action` (given back, for the caller to keep) or click
    // of `button`; `handler` runs by RunHandler at each click of `button`.
    QAction* OnCommand(QAction* action, std::function<void()> command);
    void OnCommand(QAbstractButton* button, std::function<void()> command);
    void OnClick(QAbstractButton* button, std::function<void()> handler);

    // `onReturn` runs at each return of the user to the window
    // (UserReturnWatch), and with `firstShowCounts` at its first showing.
    void WatchReturns(std::function<void()> onReturn, bool firstShowCounts);

    // The window's close event: once the changed case in `unsaved` was saved
    // or let go, the program ends, every other window of it going with the
    // main window without running its own close checks (the case they would
    // check was set aside). Otherwise the close is ignored and all stays.
    void CloseProgram(QCloseEvent* event, UnsavedWork& unsaved);
    // The desktop's session ends (the user logs out, the computer shuts
    // down) while the program runs: a changed case in `unsaved` is asked
    // about as closing asks (Save / Discard / Cancel), and Cancel, or a save
    // that did not happen, calls the logout off. Through a `SessionEndAnswer`
    // child of the window.
    void AnswerSessionEnd(UnsavedWork& unsaved);

private:
    QWidget* window_;
    QString applicationFolder_;
    std::unique_ptr<HandlerGuard> guard_;
    WindowServices services_;
    HoldingNotifier held_{services_.notifier()};
    struct Follower {
        QPointer<QWidget> window;
        std::function<void()> show;
    };
    std::vector<Follower> followers_;
    int caseSteps_ = 0;       // ShowCase steps under way
    InputBoxes* inputBoxes_;  // a child of the window
    HelpCommands help_;
    std::function<void(const char* what)> failureShow_;
};

// A main window's answer to the session manager's request to keep its data
// before the session ends (QGuiApplication::commitDataRequest). Named
// "sessionEndAnswer".
class SessionEndAnswer : public QObject {
public:
    SessionEndAnswer(QWidget* window, std::function<bool()> mayEnd);
    // True when the session may end; `mayAsk` says whether the session
    // manager lets the program ask (without leave nothing is asked, and the
    // session ends).
    bool MayEnd(bool mayAsk);

private:
    std::function<bool()> mayEnd_;
};

// Ends the program whose main window is `mainWindow`: every other visible
// window of it is hidden without its close handling and the event loop
// ends.
void EndProgram(const QWidget* mainWindow);

}  // namespace common
