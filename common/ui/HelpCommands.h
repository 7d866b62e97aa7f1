#pragma once
// The Help menu commands every program has: its help window (made on first
// use) at the contents or at the full-text search, and the about box.
#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>

#include "common/ui/AboutBox.h"
#include "common/ui/HelpWindow.h"

class QMainWindow;
class QMenu;
class QUrl;
class QWidget;

namespace common {

class MainWindowBasics;
class Notifier;

class HelpCommands {
public:
    // `collection` is the path of the program's .qhc, `title` the help window's caption.
    HelpCommands(QWidget* owner, QString collection, QString title);

    // Shows the help at its contents or at its search; a collection that
    // cannot be read is reported through `notifier` instead.
    void Show(bool search, Notifier& notifier);
    HelpWindow* Window() const { return window_; }

private:
    QWidget* owner_;
    QString collection_, title_;
    QPointer<HelpWindow> window_;
};

// Opens a local file with the desktop's program for its type; false when
// none opened it. Where the desktop's opener (xdg-open) is at hand, its exit
// code answers: it exits with an error when no program is set for the type,
// which QDesktopServices::openUrl would not tell, as it only starts the
// opener. An opener still running after a moment waits on the program it
// started, which shows the file. Elsewhere QDesktopServices::openUrl.
bool OpenWithDesktop(const QUrl& url);

// Help > Theory Manual and Help > Database File: opens `fileName` from the
// Documentation folder beside the program with the desktop's handler
// (`open`; OpenWithDesktop when empty). A manual that is not there, or one
// that no program opens, is reported through `notifier` with its path.
void OpenManual(const QString& applicationFolder, const QString& fileName, Notifier& notifier,
                const std::function<bool(const QUrl&)>& open = {});

// What a program's Help menu holds beyond the items every one has.
struct HelpMenuItems {
    QString searchCaption = "&Search for Help On . . . ";
    bool databaseFile = true;  // the Database File item
    // Opens a manual (OpenManual's `open`); empty: the desktop's handler.
    std::function<bool(const QUrl&)> openManual = {};
};

// The Help menu of every main window, titled `title` in the menu bar of
// `window`: Contents and Search for Help On (the help window of `basics`;
// the search item captioned as `items` say), Theory Manual and, where
// `items` keep it, Database File ("<program> Theory Manual.pdf" and
// "<program> Database File.pdf" in the folder of `basics`, opened as
// OpenManual does), a line and "&About <program>" (`showAbout`).
QMenu* AddHelpMenu(QMainWindow* window, MainWindowBasics& basics, const char* title, const QString& program,
                   std::function<void()> showAbout, HelpMenuItems items = {});

// The about box of a window that keeps one in `box`: an open one is brought
// to the front; otherwise a new one, owned by `owner` and not modal, that is
// deleted when closed.
void ShowOwnedAboutBox(QPointer<QWidget>& box, const AboutTexts& texts, QWidget* owner);

}  // namespace common
