#include "common/ui/MainWindowBasics.h"

#include "common/ui/AccessibleNames.h"
#include "common/ui/ActivationWatch.h"
#include "common/ui/HandlerGuard.h"
#include "common/ui/InputBoxes.h"
#include "common/ui/ScreenPlacement.h"
#include "common/ui/UnsavedWork.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QDir>
#include <QGuiApplication>
#include <QSessionManager>
#include <QWidget>

namespace common {

namespace {
QString OrExecutableFolder(const QString& folder) {
    return folder.isEmpty() ? QCoreApplication::applicationDirPath() : folder;
}
}  // namespace

MainWindowBasics::MainWindowBasics(QWidget* window, const QString& programTitle, const QString& settingsName,
                                   const QString& applicationFolder, Notifier* notifier, FileChooser* fileChooser,
                                   SettingsStore* settings)
    : window_(window),
      applicationFolder_(OrExecutableFolder(applicationFolder)),
      guard_(std::make_unique<HandlerGuard>()),
      services_(window, programTitle, guard_.get(), notifier, fileChooser, settings, settingsName),
      inputBoxes_(new InputBoxes(*guard_, window)),
      help_(window, QDir(applicationFolder_).filePath(programTitle.toLower() + ".qhc"), programTitle + " Help") {
    // Opened in the middle of the screen's work area, wholly inside it.
    KeepMainWindowOnScreen(window);
    // Its dialogs are told as dialogs to a screen reader.
    UseAccessibleRoles();
}

MainWindowBasics::~MainWindowBasics() = default;

void MainWindowBasics::RunHandler(const std::function<void()>& handler) {
    RunGuarded(*guard_, handler, [this](const char* what) {
        if (failureShow_) failureShow_(what);
    });
}

void MainWindowBasics::ShowCase(const std::function<void()>& step) {
    const HoldingNotifier::Hold hold(held_);
    struct Depth {
        int& steps;
        explicit Depth(int& s) : steps(++s) {}
        ~Depth() { --steps; }
    } depth(caseSteps_);
    const auto showOwned = [this] {
        if (caseSteps_ > 1) return;
        std::erase_if(followers_, [](const Follower& f) { return !f.window; });
        // A copy: a window's showing may open or close another.
        const std::vector<Follower> followers = followers_;
        for (const Follower& f : followers)
            if (f.window && f.window->isVisible()) f.show();
    };
    try {
        step();
    } catch (...) {
        // What the step's failure left is what every window shows.
        showOwned();
        throw;
    }
    showOwned();
}

void MainWindowBasics::FollowCase(QWidget* window, std::function<void()> show) {
    followers_.push_back({window, std::move(show)});
}

void MainWindowBasics::RunCommand(const std::function<void()>& command) {
    RunHandler([this, &command] {
        if (TakeTypedValues(window_)) command();
        else if (const std::string stop = CommandStopMessage(); !stop.empty()) notifier().Warning(stop);
    });
}

QAction* MainWindowBasics::OnCommand(QAction* action, std::function<void()> command) {
    QObject::connect(action, &QAction::triggered, window_,
                     [this, command = std::move(command)] { RunCommand(command); });
    return action;
}

void MainWindowBasics::OnCommand(QAbstractButton* button, std::function<void()> command) {
    QObject::connect(button, &QAbstractButton::clicked, window_,
                     [this, command = std::move(command)] { RunCommand(command); });
}

void MainWindowBasics::OnClick(QAbstractButton* button, std::function<void()> handler) {
    QObject::connect(button, &QAbstractButton::clicked, window_,
                     [this, handler = std::move(handler)] { RunHandler(handler); });
}

void MainWindowBasics::WatchReturns(std::function<void()> onReturn, bool firstShowCounts) {
    new UserReturnWatch(window_, *guard_, std::move(onReturn), firstShowCounts);
}

void MainWindowBasics::CloseProgram(QCloseEvent* event, UnsavedWork& unsaved) {
    if (!unsaved.Close(event, [this](const std::function<void()>& handler) { RunHandler(handler); })) return;
    event->accept();
    EndProgram(window_);
}

void MainWindowBasics::AnswerSessionEnd(UnsavedWork& unsaved) {
    new SessionEndAnswer(window_, [this, &unsaved] {
        bool mayEnd = false;  // a failed question calls the logout off: nothing is lost
        RunHandler([&] { mayEnd = unsaved.MayEndSession(); });
        return mayEnd;
    });
}

SessionEndAnswer::SessionEndAnswer(QWidget* window, std::function<bool()> mayEnd)
    : QObject(window), mayEnd_(std::move(mayEnd)) {
    setObjectName("sessionEndAnswer");
    QObject::connect(qApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager& manager) {
        // Leave to ask is asked for first; the logout waits for the answer.
        const bool mayAsk = manager.allowsInteraction();
        const bool mayEnd = MayEnd(mayAsk);
        if (!mayAsk) return;
        manager.release();
        if (!mayEnd) manager.cancel();
    });
}

bool SessionEndAnswer::MayEnd(bool mayAsk) { return !mayAsk || mayEnd_(); }

void EndProgram(const QWidget* mainWindow) {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (w != mainWindow && w->isVisible()) w->hide();
    QCoreApplication::quit();
}

}  // namespace common
