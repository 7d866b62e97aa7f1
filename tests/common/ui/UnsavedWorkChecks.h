#pragma once
// The question every main window asks before a changed case is set aside:
// closing, File > New, File > Open, a recent file and the end of the
// desktop's session (the user logs out: the session manager's request to
// keep the data, whose Cancel calls the logout off), each answered Save,
// Discard and Cancel in the real message box, and an unchanged case that is
// set aside without a question. A value typed into a box and not yet left
// counts, also when the command is chosen from the File menu, which takes
// the focus without leaving the box.
#include "common/core/RecentFiles.h"
#include "common/ui/MainWindowBasics.h"
#include "common/ui/RecentFileMenu.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAbstractButton>
#include <QFile>
#include <QMainWindow>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <memory>

namespace windowtest {

// A user who answers every message box that comes up: a save question with
// the next of `answers` (Cancel when none is left), any other box with OK.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (!box || !box->isVisible()) return;
            if (QAbstractButton* save = box->button(QMessageBox::Save)) {
                questions << box->text();
                titles << box->windowTitle();
                const auto answer = answers.isEmpty() ? QMessageBox::Cancel : answers.takeFirst();
                (answer == QMessageBox::Save ? save : box->button(answer))->click();
            } else if (QAbstractButton* ok = box->button(QMessageBox::Ok)) {
                warnings << box->text();
                ok->click();
            }
        });
        timer_.start(20);
    }
    QList<QMessageBox::StandardButton> answers;
    QStringList questions, titles, warnings;

private:
    QTimer timer_;
};

enum class SetAside { Close, New, Open, Recent, Logout };

// How the user changes the box and gives the command: typed and left, then
// the command given straight; or typed and not left, then the command
// chosen from the open File menu with the keyboard (the menu closes, then
// the command runs), or triggered while the menu is still open.
enum class Via { Left, MenuKey, OpenMenu };

// What the checks need of a program: its window type and options, the
// extension of its files, a number box with a changed value and a box to
// leave it for, and the words the question uses for the case.
struct UnsavedProgram {
    QString extension;  // "kbrg"
    const char* box;    // a number box
    QString changed;    // a value it accepts, other than the new case's
    const char* next;   // where the focus goes on leaving it
    QString kind;       // "girder"
};

template <class Window, class Options>
class UnsavedWorkChecks {
public:
    explicit UnsavedWorkChecks(UnsavedProgram program) : program_(std::move(program)) {}

    // Every command with every answer, and each command on an unchanged case.
    void Run() {
        for (SetAside command : {SetAside::Close, SetAside::New, SetAside::Open, SetAside::Recent, SetAside::Logout}) {
            for (auto answer : {QMessageBox::Cancel, QMessageBox::Discard, QMessageBox::Save}) {
                Check(command, answer, Via::Left);
                if (QTest::currentTestFailed()) return;
            }
            if (command != SetAside::Logout) {  // no menu item
                Check(command, QMessageBox::Save, Via::MenuKey);
                if (QTest::currentTestFailed()) return;
                Check(command, QMessageBox::Cancel, Via::OpenMenu);
                if (QTest::currentTestFailed()) return;
            }
            Unchanged(command);
            if (QTest::currentTestFailed()) return;
        }
        SaveOfANewCaseCancelled();
        RecentFileChosenBeforeASave();
        ClosedWhileTyping();
        LogoutWithoutLeaveToAsk();
    }

private:
    struct Scene {
        QTemporaryDir dir;
        common::MemorySettingsStore settings;
        common::ScriptedFileChooser files;
        std::unique_ptr<Window> window;
        QString path;                // the case's file, saved before the change
        QString original;            // the box's text as saved
        QByteArray bytes;            // the file as saved
        bool sessionMayEnd = false;  // the window's answer to the end of the session
    };

    // The window's answer to the session manager when the user logs out,
    // `mayAsk` the leave to ask the user.
    static bool EndSession(Scene& scene, bool mayAsk = true) {
        auto* answer = dynamic_cast<common::SessionEndAnswer*>(
            scene.window->template findChild<QObject*>("sessionEndAnswer", Qt::FindDirectChildrenOnly));
        if (!answer) qWarning("the main window does not answer the end of the session");
        return answer && answer->MayEnd(mayAsk);
    }

    // A window whose case was saved under a name (so that it is the first
    // recent file), real message boxes.
    std::unique_ptr<Scene> Start() {
        auto scene = std::make_unique<Scene>();
        Options options;
        options.applicationFolder = QDir::currentPath();
        options.settings = &scene->settings;
        options.fileChooser = &scene->files;
        scene->window = std::make_unique<Window>(options);
        if (!ShowActive(scene->window.get())) return nullptr;
        scene->path = scene->dir.filePath("case." + program_.extension);
        scene->files.Answer(scene->path);
        Trigger(*scene, "mnusaveas");
        scene->original = Box(*scene)->text();
        scene->bytes = Read(scene->path);
        scene->files.saved.clear();
        return scene;
    }

    QLineEdit* Box(Scene& scene) { return scene.window->template findChild<QLineEdit*>(program_.box); }

    static QByteArray Read(const QString& path) { return FileBytes(path); }
    static void Trigger(Scene& scene, const char* action) { TriggerAction(scene.window.get(), action); }

    void Change(Scene& scene) {
        TypeAndLeave(Box(scene), program_.changed, scene.window->template findChild<QWidget*>(program_.next));
    }

    // The File menu item of a command.
    QAction* ItemOf(Scene& scene, SetAside command) {
        switch (command) {
        case SetAside::Close: return scene.window->template findChild<QAction*>("mnuexit");
        case SetAside::New: return scene.window->template findChild<QAction*>("mnunew");
        case SetAside::Open: return scene.window->template findChild<QAction*>("mnuopen");
        case SetAside::Recent: return scene.window->template findChild<common::RecentFileMenu*>()->Entry(1);
        case SetAside::Logout: break;
        }
        return nullptr;
    }

    // Types into the box without leaving it, opens the File menu (the box
    // loses the focus to it) and chooses the command's item there.
    void TypeAndChoose(Scene& scene, SetAside command, Via via) {
        if (command == SetAside::Open) scene.files.Answer(scene.path);
        FocusAndSelectAll(Box(scene));
        QTest::keyClicks(Box(scene), program_.changed);
        QAction* item = ItemOf(scene, command);
        QMenu* menu = nullptr;
        for (QObject* owner : item->associatedObjects())
            if (auto* m = qobject_cast<QMenu*>(owner)) menu = m;
        QVERIFY(menu && item->isVisible() && item->isEnabled());
        menu->popup(scene.window->mapToGlobal(QPoint(20, 20)));
        QVERIFY(QTest::qWaitForWindowExposed(menu));
        QCOMPARE(QApplication::activePopupWidget(), menu);
        QCOMPARE(scene.window->focusWidget(), Box(scene));
        if (via == Via::MenuKey) {
            menu->setActiveAction(item);
            QTest::keyClick(menu, Qt::Key_Return);
        } else {
            item->trigger();
            menu->hide();
        }
        QApplication::processEvents();
    }

    // Runs the command; the open dialog, if it comes, opens the case's file.
    void Do(Scene& scene, SetAside command, Via via = Via::Left) {
        if (via != Via::Left) return TypeAndChoose(scene, command, via);
        switch (command) {
        case SetAside::Close: scene.window->close(); break;
        case SetAside::New: Trigger(scene, "mnunew"); break;
        case SetAside::Open:
            scene.files.Answer(scene.path);
            Trigger(scene, "mnuopen");
            break;
        case SetAside::Recent: {
            auto* recent = scene.window->template findChild<common::RecentFileMenu*>();
            QVERIFY(recent && recent->Entry(1)->isVisible());
            recent->Entry(1)->trigger();
            QApplication::processEvents();
            break;
        }
        case SetAside::Logout: scene.sessionMayEnd = EndSession(scene); break;
        }
        QApplication::processEvents();
    }

    void Check(SetAside command, QMessageBox::StandardButton answer, Via via) {
        const QByteArray where = "command " + QByteArray::number(int(command)) + ", answer " +
                                 QByteArray::number(int(answer)) + ", via " + QByteArray::number(int(via));
        auto scene = Start();
        QVERIFY2(scene, where);
        QVERIFY2(Box(*scene)->text() != program_.changed, where);
        if (via == Via::Left) Change(*scene);
        BoxAnswerer user;
        user.answers << answer;
        Do(*scene, command, via);
        if (QTest::currentTestFailed()) return;
        QVERIFY2(user.warnings.isEmpty(), qPrintable(where + " " + user.warnings.join("|")));
        QVERIFY2(user.questions.size() == 1, where);
        QVERIFY2(user.questions[0].contains("The changes to the " + program_.kind + " case in case." +
                                            program_.extension + " are not saved"),
                 qPrintable(user.questions[0]));
        QVERIFY(!user.titles[0].isEmpty());
        const QByteArray onDisk = Read(scene->path);
        if (answer == QMessageBox::Cancel) {
            // Everything as it was: the window, the changed case, the file,
            // and no open dialog shown.
            QVERIFY2(scene->window->isVisible(), where);
            QCOMPARE(Box(*scene)->text(), program_.changed);
            QCOMPARE(onDisk, scene->bytes);
            QVERIFY2(scene->files.opened.empty(), where);
            QVERIFY2(command != SetAside::Logout || !scene->sessionMayEnd, where);  // the logout called off
            return;
        }
        // Save writes the known file without a dialog; Discard leaves it.
        QVERIFY2(scene->files.saved.empty(), where);
        if (answer == QMessageBox::Save) QVERIFY2(onDisk != scene->bytes, where);
        else QCOMPARE(onDisk, scene->bytes);
        switch (command) {
        case SetAside::Close: QVERIFY2(!scene->window->isVisible(), where); break;
        case SetAside::New: QCOMPARE(Box(*scene)->text(), scene->original); break;
        case SetAside::Open:
        case SetAside::Recent:
            // The file read is the one just saved, or the one left alone.
            QCOMPARE(Box(*scene)->text(), answer == QMessageBox::Save ? program_.changed : scene->original);
            break;
        case SetAside::Logout:
            // The session may end; the close that ends it asks no second
            // time, and nothing more is written.
            QVERIFY2(scene->sessionMayEnd, where);
            QVERIFY2(scene->window->isVisible(), where);
            scene->window->close();
            QApplication::processEvents();
            QVERIFY2(user.questions.size() == 1, where);
            QVERIFY2(!scene->window->isVisible(), where);
            QCOMPARE(Read(scene->path), onDisk);
            break;
        }
    }

    // A case as last opened or saved is set aside without a question.
    void Unchanged(SetAside command) {
        auto scene = Start();
        QVERIFY(scene);
        BoxAnswerer user;
        Do(*scene, command);
        QVERIFY2(user.questions.isEmpty(), qPrintable(user.questions.join("|")));
        if (command == SetAside::Close) QVERIFY(!scene->window->isVisible());
        if (command == SetAside::Logout) QVERIFY(scene->sessionMayEnd);
        // Opened again, then changed back by hand: still the case on disk.
        if (command == SetAside::Open) {
            const QString saved = Box(*scene)->text();
            Change(*scene);
            TypeAndLeave(Box(*scene), saved, scene->window->template findChild<QWidget*>(program_.next));
            Trigger(*scene, "mnunew");
            QVERIFY2(user.questions.isEmpty(), qPrintable(user.questions.join("|")));
        }
    }

    // A new case has no file: Save asks for a name, and cancelling that
    // dialog cancels the command.
    void SaveOfANewCaseCancelled() {
        auto scene = Start();
        QVERIFY(scene);
        Trigger(*scene, "mnunew");  // unchanged since saved: no question
        Change(*scene);
        BoxAnswerer user;
        user.answers << QMessageBox::Save;
        scene->window->close();  // the save dialog is cancelled
        QCOMPARE(user.questions.size(), 1);
        QVERIFY2(user.questions[0].contains("The new " + program_.kind + " case is not saved"),
                 qPrintable(user.questions[0]));
        QCOMPARE(scene->files.saved.size(), std::size_t(1));
        QVERIFY(scene->window->isVisible());
        QCOMPARE(Box(*scene)->text(), program_.changed);
    }

    // A recent file chosen for a new case that is saved first: the save
    // pushes the list down, and the file chosen is the one read and put on
    // top, each file listed once. Cases g1 to g4, saved in that order, list
    // [g4, g3, g2, g1]; entry 3 is g2. Saving the new case as sb lists
    // [sb, g4, g3, g2] (g1 drops off); g2 then moves up from the fourth
    // place: [g2, sb, g4, g3].
    void RecentFileChosenBeforeASave() {
        auto scene = Start();
        QVERIFY(scene);
        auto* project = scene->window->template findChild<QLineEdit*>("iproj");
        const auto path = [&](const QString& name) { return scene->dir.filePath(name + "." + program_.extension); };
        for (const QString name : {"g1", "g2", "g3", "g4"}) {
            TypeAndLeave(project, name, Box(*scene));
            scene->files.Answer(path(name));
            Trigger(*scene, "mnusaveas");
        }
        auto* recent = scene->window->template findChild<common::RecentFileMenu*>();
        QVERIFY(recent);
        const auto listed = [&](std::initializer_list<const char*> names) {
            std::vector<std::string> paths;
            for (const char* name : names) paths.push_back(path(name).toStdString());
            return paths;
        };
        QCOMPARE(recent->List().Entries(), listed({"g4", "g3", "g2", "g1"}));
        Trigger(*scene, "mnunew");
        TypeAndLeave(project, "sb", Box(*scene));
        BoxAnswerer user;
        user.answers << QMessageBox::Save;
        scene->files.Answer(path("sb"));
        QVERIFY(recent->Entry(3)->isVisible());
        recent->Entry(3)->trigger();
        QApplication::processEvents();
        QCOMPARE(user.questions.size(), 1);
        QVERIFY2(user.warnings.isEmpty(), qPrintable(user.warnings.join("|")));
        QCOMPARE(project->text(), QString("g2"));
        QCOMPARE(recent->List().Entries(), listed({"g2", "sb", "g4", "g3"}));
        QCOMPARE(recent->ShownPaths(), listed({"g2", "sb", "g4", "g3"}));
        QVERIFY(FileBytes(path("sb")).contains("sb"));
    }

    // A value typed into a box that the user has not left yet counts: closing
    // asks, and Cancel keeps the window with the value.
    void ClosedWhileTyping() {
        auto scene = Start();
        QVERIFY(scene);
        FocusAndSelectAll(Box(*scene));
        QTest::keyClicks(Box(*scene), program_.changed);
        BoxAnswerer user;
        user.answers << QMessageBox::Cancel;
        scene->window->close();
        QApplication::processEvents();
        QCOMPARE(user.questions.size(), 1);
        QVERIFY(scene->window->isVisible());
        QCOMPARE(Box(*scene)->text(), program_.changed);
    }

    // Where the session manager gives no leave to ask, nothing is asked and
    // the session ends; let go so, a case changed afterwards is asked about
    // again when the window closes, as is one changed after a Discard.
    void LogoutWithoutLeaveToAsk() {
        auto scene = Start();
        QVERIFY(scene);
        Change(*scene);
        BoxAnswerer user;
        QVERIFY(EndSession(*scene, false));
        QVERIFY(user.questions.isEmpty());
        user.answers << QMessageBox::Discard;
        QVERIFY(EndSession(*scene));
        QCOMPARE(user.questions.size(), 1);
        TypeAndLeave(scene->window->template findChild<QLineEdit*>("iproj"), "Changed after the logout", Box(*scene));
        user.answers << QMessageBox::Cancel;
        scene->window->close();
        QApplication::processEvents();
        QCOMPARE(user.questions.size(), 2);
        QVERIFY(scene->window->isVisible());
    }

    UnsavedProgram program_;
};

}  // namespace windowtest
