#pragma once
// The value typed into a box and not yet left is the one the commands act on.
// Save and Print given by their keys leave the focus in the box, so the box is
// never left: Save writes the typed value and the title loses its mark, Print
// prints the page that leaving the box would have given. A text the box
// refuses stops the command with the box's own warning, the focus and the text
// left in the box, the file untouched and nothing printed, as often as it is
// tried. File > New shows the new case's title; the page names the case's file
// as it is spelt on disk.
#include "common/core/Notifier.h"
#include "common/core/RecentFiles.h"
#include "common/core/RecordingSurface.h"
#include "tests/common/ui/ScriptedFileChooser.h"
#include "tests/common/ui/WindowTestHelp.h"

#include <QAction>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QKeySequence>
#include <QLineEdit>
#include <QPrintDialog>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <functional>
#include <memory>

namespace windowtest {

// The texts drawn on a page, one a line, without the date and time of day.
inline QString PageTexts(const common::RecordingSurface& surface) {
    QStringList lines;
    for (const std::string& text : surface.Texts()) {
        const QString line = QString::fromStdString(text);
        if (!line.startsWith("Date:") && !line.startsWith("Time:")) lines << line;
    }
    return lines.join('\n');
}

// The texts a notifier was given, to show in a failure.
inline QByteArray Joined(const std::vector<std::string>& texts) {
    QByteArray out;
    for (const std::string& text : texts) out += QByteArray::fromStdString(text) + "|";
    return out;
}

struct TypedProgram {
    QString extension;  // "kbrg"
    const char* box;    // a number box
    QString typed;      // a value it takes, as the box shows it once taken
    const char* next;   // a box to leave it for
};

template <class Window, class Options>
class TypedValueCommandChecks {
public:
    // The report page the print command would draw now, as PageTexts.
    using Page = std::function<QString(Window&)>;
    // Where the program's options take a print command in place of the
    // printer dialog; empty: the printer dialog comes up and is cancelled.
    using PrintHook = std::function<void(Options&, std::function<void()>)>;

    TypedValueCommandChecks(Page page, TypedProgram program, PrintHook hook = {})
        : program_(std::move(program)), page_(std::move(page)), hook_(std::move(hook)) {}

    void Run() {
        SavedByKey();
        if (QTest::currentTestFailed()) return;
        PrintedByKey();
        if (QTest::currentTestFailed()) return;
        RefusedTextStopsTheCommands();
        if (QTest::currentTestFailed()) return;
        NewCaseHasItsOwnTitle();
        if (QTest::currentTestFailed()) return;
        PageNamesTheFileAsSpelt();
    }

private:
    struct Scene {
        QTemporaryDir dir;
        common::MemorySettingsStore settings;
        common::ScriptedFileChooser files;
        common::RecordingNotifier notifier;
        std::unique_ptr<Window> window;
        QTimer printDialogs;
        QStringList pages;  // one for each print command that came to print
        QString path;       // the case's file
        QByteArray bytes;   // as saved at the start
    };

    // A window whose case is saved as `name` in the scene's folder; the
    // printer dialog, when it comes, is answered by drawing the page the
    // command would print and cancelling.
    std::unique_ptr<Scene> Start(const QString& name = "case") {
        auto scene = std::make_unique<Scene>();
        Scene* s = scene.get();
        Options options;
        options.applicationFolder = QDir::currentPath();
        options.settings = &s->settings;
        options.fileChooser = &s->files;
        options.notifier = &s->notifier;
        if (hook_) hook_(options, [this, s] { s->pages << page_(*s->window); });
        s->window = std::make_unique<Window>(options);
        QObject::connect(&s->printDialogs, &QTimer::timeout, [this, s] {
            auto* dialog = qobject_cast<QPrintDialog*>(QApplication::activeModalWidget());
            if (!dialog || !dialog->isVisible()) return;
            s->pages << page_(*s->window);
            dialog->reject();
        });
        s->printDialogs.start(20);
        if (!ShowActive(s->window.get())) return nullptr;
        s->path = s->dir.filePath(name + "." + program_.extension);
        QDir().mkpath(QFileInfo(s->path).path());
        s->files.Answer(s->path);
        Trigger(*s, "mnusaveas");
        s->bytes = Read(s->path);
        s->files.saved.clear();
        if (s->bytes.isEmpty() || !s->notifier.texts.empty()) return nullptr;
        return scene;
    }

    QLineEdit* Box(Scene& scene) { return scene.window->template findChild<QLineEdit*>(program_.box); }

    static QByteArray Read(const QString& path) { return FileBytes(path); }
    static void Trigger(Scene& scene, const char* action) { TriggerAction(scene.window.get(), action); }

    // Types `text` over the box's text and stays in the box.
    void Type(Scene& scene, const QString& text) {
        FocusAndSelectAll(Box(scene));
        QTest::keyClicks(Box(scene), text);
    }

    // The command's keys, pressed in the box that has the focus.
    static void Press(Scene& scene, QKeySequence::StandardKey key) {
        // The window is the active one again once a dialog has gone.
        QVERIFY(ShowActive(scene.window.get()));
        QWidget* focus = scene.window->focusWidget();
        QTest::keySequence(focus ? focus : scene.window.get(), QKeySequence(key));
        QApplication::processEvents();
    }

    void SavedByKey() {
        auto scene = Start();
        QVERIFY(scene);
        QVERIFY(Box(*scene)->text() != program_.typed);
        Type(*scene, program_.typed);
        Press(*scene, QKeySequence::Save);
        QVERIFY2(scene->notifier.texts.empty(), Joined(scene->notifier.texts));
        QCOMPARE(scene->window->focusWidget(), Box(*scene));
        QVERIFY(Read(scene->path) != scene->bytes);
        QVERIFY(scene->files.saved.empty());  // the known file, no dialog
        QVERIFY2(!ShownTitle(scene->window.get()).contains('*'), qPrintable(ShownTitle(scene->window.get())));
        // The file holds the typed value: a new case, then the file again.
        Trigger(*scene, "mnunew");
        QVERIFY(Box(*scene)->text() != program_.typed);
        scene->files.Answer(scene->path);
        Trigger(*scene, "mnuopen");
        QCOMPARE(Box(*scene)->text(), program_.typed);
        QVERIFY2(scene->notifier.texts.empty(), Joined(scene->notifier.texts));
    }

    // The page printed with the value typed is the one printed after leaving
    // the box, and not the one before.
    void PrintedByKey() {
        auto scene = Start();
        QVERIFY(scene);
        const QString before = page_(*scene->window);
        Type(*scene, program_.typed);
        Press(*scene, QKeySequence::Print);
        QCOMPARE(scene->pages.size(), 1);
        QCOMPARE(scene->window->focusWidget(), Box(*scene));
        QVERIFY(ShowActive(scene->window.get()));
        scene->window->template findChild<QWidget*>(program_.next)->setFocus(Qt::MouseFocusReason);
        QApplication::processEvents();
        Press(*scene, QKeySequence::Print);
        QCOMPARE(scene->pages.size(), 2);
        QVERIFY(scene->pages[1] != before);
        QCOMPARE(scene->pages[0], scene->pages[1]);
        QVERIFY2(scene->notifier.texts.empty(), Joined(scene->notifier.texts));
    }

    void RefusedTextStopsTheCommands() {
        auto scene = Start();
        QVERIFY(scene);
        Type(*scene, "abc");
        const struct {
            QKeySequence::StandardKey key;
            const char* item;  // the same command from its menu
        } commands[] = {{QKeySequence::Save, "mnusave"},
                        {QKeySequence::Print, nullptr},
                        {QKeySequence::Save, nullptr},
                        {QKeySequence::SaveAs, "mnusaveas"}};
        for (const auto& command : commands) {
            if (command.item) Trigger(*scene, command.item);
            else Press(*scene, command.key);
            const auto warnings = TakeWarnings(scene->notifier);
            QCOMPARE(warnings.size(), std::size_t(1));
            QCOMPARE(scene->window->focusWidget(), Box(*scene));
            QCOMPARE(Box(*scene)->text(), QString("abc"));
            QVERIFY2(scene->files.saved.empty(), command.item);
        }
        QCOMPARE(Read(scene->path), scene->bytes);
        QVERIFY(scene->files.saved.empty());
        QVERIFY(scene->pages.isEmpty());
        // Once the box takes a value, Save writes it.
        Type(*scene, program_.typed);
        Press(*scene, QKeySequence::Save);
        QVERIFY2(scene->notifier.texts.empty(), Joined(scene->notifier.texts));
        QVERIFY(Read(scene->path) != scene->bytes);
    }

    void NewCaseHasItsOwnTitle() {
        auto scene = Start();
        QVERIFY(scene);
        QVERIFY(ShownTitle(scene->window.get()).contains("case." + program_.extension));
        Trigger(*scene, "mnunew");
        const QString title = ShownTitle(scene->window.get());
        QVERIFY2(!title.contains("case.") && title.contains("New File"), qPrintable(title));
        QVERIFY2(!title.contains('*'), qPrintable(title));
    }

    // A file whose name has capitals: the page names it as it is spelt.
    void PageNamesTheFileAsSpelt() {
        auto scene = Start("Batch/Case1");
        QVERIFY(scene);
        const QString page = page_(*scene->window);
        QVERIFY2(page.contains("File: " + scene->path), qPrintable(page));
    }

    TypedProgram program_;
    Page page_;
    PrintHook hook_;
};

}  // namespace windowtest
