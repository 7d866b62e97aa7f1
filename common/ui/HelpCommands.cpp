/*
 * Serves every program's Help menu. HelpCommands makes the help window on the first Show and keeps
 * it in a QPointer for later calls. OpenManual and OpenWithDesktop open the PDF manuals and report
 * any failure through the notifier. AddHelpMenu builds the menu, wiring its items to the help
 * window of `basics`, to OpenManual and to the about callback. ShowOwnedAboutBox keeps at most one
 * about box per owner.
 */
#include "common/ui/HelpCommands.h"
#include "common/ui/ScreenPlacement.h"

#include "common/core/Notifier.h"
#include "common/ui/FormParts.h"
#include "common/ui/HelpWindow.h"
#include "common/ui/MainWindowBasics.h"

#include <QAction>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>

#include <QDesktopServices>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QUrl>

namespace common {

HelpCommands::HelpCommands(QWidget* owner, QString collection, QString title)
    : owner_(owner), collection_(std::move(collection)), title_(std::move(title)) {}

void HelpCommands::Show(bool search, Notifier& notifier) {
    // The QPointer turns null once the help window is deleted, so a fresh window is made on the
    // next call.
    if (!window_) {
        window_ = new HelpWindow(collection_, title_, owner_);
        window_->setObjectName("help");
    }
    // A window that failed to load is kept rather than remade, and its problem is reported again
    // on every call.
    if (!window_->Ready()) {
        notifier.Warning(window_->Problem().toStdString());
        return;
    }
    if (search) window_->ShowSearch();
    else window_->ShowContents();
}

bool OpenWithDesktop(const QUrl& url) {
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    const QString opener = QStandardPaths::findExecutable("xdg-open");
    // A URL that is not a local file, or a system without xdg-open, falls through to
    // QDesktopServices.
    if (!opener.isEmpty() && url.isLocalFile()) {
        // How long the opener may take to answer (a missing program is told
        // at once), in milliseconds.
        constexpr int kAnswerWait = 3000;
        auto* process = new QProcess;
        process->setProgram(opener);
        process->setArguments({url.toLocalFile()});
        process->setStandardOutputFile(QProcess::nullDevice());
        process->setStandardErrorFile(QProcess::nullDevice());
        process->start();
        if (!process->waitForStarted(kAnswerWait)) {
            delete process;
            return false;
        }
        // Exit code 0 with a normal exit means the file was opened. A nonzero code, as when no
        // program is set for PDF, returns false and the manual's path is reported.
        if (process->waitForFinished(kAnswerWait)) {
            const bool opened = process->exitStatus() == QProcess::NormalExit && process->exitCode() == 0;
            delete process;
            return opened;
        }
        // Still running after 3000 ms counts as opened. The process has no parent, so it deletes
        // itself when it finishes.
        QObject::connect(process, &QProcess::finished, process, &QObject::deleteLater);
        return true;
    }
#endif
    return QDesktopServices::openUrl(url);
}

void OpenManual(const QString& applicationFolder, const QString& fileName, Notifier& notifier,
                const std::function<bool(const QUrl&)>& open) {
    // For example, folder "/opt/app" and "X Theory Manual.pdf" give "/opt/app/Documentation/X
    // Theory Manual.pdf".
    const QString path = QDir(applicationFolder).filePath("Documentation/" + fileName);
    if (!QFileInfo(path).isFile()) {
        notifier.Warning("can't find file - " + QDir::toNativeSeparators(path).toStdString());
        return;
    }
    const QUrl url = QUrl::fromLocalFile(path);
    if (!(open ? open(url) : OpenWithDesktop(url)))
        notifier.Warning("No program to show PDF files opened the manual - " +
                         QDir::toNativeSeparators(path).toStdString());
}

QMenu* AddHelpMenu(QMainWindow* window, MainWindowBasics& basics, const char* title, const QString& program,
                   std::function<void()> showAbout, HelpMenuItems items) {
    QMenu* help = Named(window->menuBar()->addMenu(title), "mnuhelp");
    QAction* contents = NamedAction(help, "mnuhelpcont", "&Contents");
    QAction* search = NamedAction(help, "mnuhelpsearch", items.searchCaption);
    QAction* theory = NamedAction(help, "mnuTheory", "Theory Manual");
    QAction* dbdoc = items.databaseFile ? NamedAction(help, "mnuDatabaseDoc", "Database File") : nullptr;
    help->addSeparator()->setObjectName("line");
    QAction* about = NamedAction(help, "mnuabout", "&About " + program);
    // `basics` is captured by reference, so it must outlive the window's menu connections.
    QObject::connect(contents, &QAction::triggered, window, [&basics] { basics.ShowHelp(false); });
    QObject::connect(search, &QAction::triggered, window, [&basics] { basics.ShowHelp(true); });
    // The manuals lie in "Documentation" beside the program.
    auto manual = [window, &basics, open = items.openManual](QAction* item, const QString& fileName) {
        QObject::connect(item, &QAction::triggered, window, [&basics, fileName, open] {
            OpenManual(basics.applicationFolder(), fileName, basics.notifier(), open);
        });
    };
    manual(theory, program + " Theory Manual.pdf");
    if (dbdoc) manual(dbdoc, program + " Database File.pdf");
    QObject::connect(about, &QAction::triggered, window, std::move(showAbout));
    return help;
}

// The box is deleted on close, which nulls `box`, so the next call makes a new one.
void ShowOwnedAboutBox(QPointer<QWidget>& box, const AboutTexts& texts, QWidget* owner) {
    if (box) {
        ShowInFront(box);
        return;
    }
    auto* made = new AboutBox(texts, owner);
    made->setObjectName("about");
    made->setAttribute(Qt::WA_DeleteOnClose);
    box = made;
    made->show();
}

}  // namespace common
