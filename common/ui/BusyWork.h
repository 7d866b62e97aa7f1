#pragma once
// What a window shows while a file action works (open, save, a recent file,
// printing to a file, a batch file read or its results written): the wait
// cursor over every window of the program from the start to the end of the
// action, whichever way it ends, and the window repainted first where a
// dialog just closed over it. A run over a batch file's rows shows, once it
// takes longer than a moment, a dialog that counts the rows and can stop it;
// a case file's read or write and a printed file's write show one that
// names the file, their file calls made off the window's thread.
#include <QElapsedTimer>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "common/core/RowProgress.h"

class QProgressDialog;
class QWidget;

namespace common {

// The wait cursor for the length of a scope, put back however the scope
// ends (an exception included). Messages are shown after it ends: a box is
// never shown under the wait cursor.
class BusyCursor {
public:
    BusyCursor();
    ~BusyCursor();
    BusyCursor(const BusyCursor&) = delete;
    BusyCursor& operator=(const BusyCursor&) = delete;
};

// Lets every window repaint at once (what a dialog that just closed covered
// among it) before work that keeps the program from painting: the window
// system's events and the painting they ask for are handled; the user's
// keys and clicks wait, in order, until the work is done.
void RepaintBeforeWork();

// A file action: the windows repainted, then the wait cursor until it ends.
class FileWork {
public:
    FileWork();

private:
    BusyCursor cursor_;
};

// A run over a batch file's rows in a window: the wait cursor from the
// start and, once the run has taken longer than `showAfterMs`, a dialog
// over the window that counts the rows ("Checking row 1200 of 9999") with a
// Cancel button (and Escape) that stops the run. The file a run writes
// afterwards is written while the windows still paint, the dialog saying
// so ("Writing rows.fenko") and shown once the run with its write has
// taken longer than the moment; Cancel stops the write until the file is
// replaced. A stopped run's dialog stays, saying that it stops, until the
// work has ended: no window takes input before. The dialog is at least as
// wide as its title needs (TitleWidth), as far as the screen allows.
class RowProgressDialog final : public RowProgress {
public:
    // `verb` names what is done to each row ("Reading", "Checking").
    RowProgressDialog(QWidget* window, const QString& title, const QString& verb, int showAfterMs = kShowAfterMs);
    ~RowProgressDialog() override;
    bool Rows(int done, int total) override;
    // The file calls of `work` run on a thread of their own, which touches
    // no window; this one handles the window system's events meanwhile (the
    // user's input too once the dialog shows and holds the other windows)
    // and sets the flag `work` is given when the user cancels. The dialog
    // says `label`.
    void Working(const std::string& label, const std::function<void(const std::atomic<bool>& stop)>& work) override;
    // The dialog, once made visible; nullptr before.
    QProgressDialog* Shown() const;

    static constexpr int kShowAfterMs = 600;
    // What the dialog says once the user has stopped the work, until it has ended.
    static constexpr const char* kStopping = "Stopping...";

private:
    // Cancel (or Escape, or the close button) pressed: the work is to stop.
    void AskStop();
    bool StopAsked() const;
    // Once the dialog shows: the busy cursor, with which Cancel can be pressed.
    void NoteShown();
    FileWork work_;
    QString verb_;
    std::unique_ptr<QProgressDialog> dialog_;
    QElapsedTimer sinceUpdate_;
    bool shown_ = false;
    bool stopAsked_ = false;
};

// The file calls of a case-file command (Open, a recent file, Save, Save
// As, a report printed to a file) for the length of a scope: the windows
// repainted and the wait cursor from the start; the calls made on a thread
// of their own (FileCallsThrough) while the windows still paint, and, past
// a moment, a modal dialog titled `title` naming the file read or written
// ("Writing case.kbrg") whose Cancel stops the work: the call throws
// RowRunCancelled with the file as it was.
class CaseFileWork {
public:
    CaseFileWork(QWidget* window, const QString& title);

private:
    RowProgressDialog progress_;
    FileCallsThrough through_;
};

}  // namespace common
