#pragma once
// The routes a case comes by into a main window, for the window tests that
// hold a rule on every route: what the user does (typed, pasted, a case file
// opened, a batch row taken as the case, New), each as a named list of steps
// through the real window. `look` lets a route have its window looked at in
// the middle (after each dialog, say), named by where it stands.
#include "common/core/TextFile.h"
#include "tests/common/ui/WindowSnapshot.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLineEdit>
#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>
#include <vector>

namespace windowtest {

// A file of the source tree's tests folder.
inline QByteArray SourceFile(const char* below) {
    QFile file(QString(MERVANE_SOURCE_DIR "/tests/") + below);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

template <class Window, class Options>
using Held = TestedWindow<Window, Options>;

// The messages and questions the window gave so far, for a failure's text.
inline QString Said(const common::RecordingNotifier& notifier) {
    QString said;
    for (const std::string& text : notifier.texts) said += "\"" + QString::fromStdString(text) + "\" ";
    for (const std::string& text : notifier.questions) said += "asked \"" + QString::fromStdString(text) + "\" ";
    return said;
}

using Look = std::function<void(const QString& where)>;

// One route: its name, what the user does, and whether it brings texts too
// wide for their boxes.
template <class Window, class Options>
struct Route {
    QString name;
    std::function<void(Held<Window, Options>&, const Look& look)> run;
    bool cuts = true;
};

// Types each text over its box and leaves it, as the user does; `quiet`: and
// the window says nothing of it.
template <class Window, class Options>
Route<Window, Options> Typed(const QString& name, TypedBoxes typed, bool quiet = true) {
    return {name, [typed, quiet](Held<Window, Options>& h, const Look&) {
                TypeBoxes(h.window.get(), typed);
                if (quiet) QVERIFY2(h.notifier.texts.empty(), qPrintable(Said(h.notifier)));
            }};
}

// Pastes `text` over the box `name` and leaves it.
template <class Window, class Options>
Route<Window, Options> Pasted(const char* name, const QString& text) {
    return {"pasted", [name, text](Held<Window, Options>& h, const Look&) {
                QApplication::clipboard()->setText(text);
                auto* box = h.window->template findChild<QLineEdit*>(name);
                FocusAndSelectAll(box);
                QTest::keySequence(box, QKeySequence::Paste);
                QCOMPARE(box->text(), text);
                h.window->template findChild<QLineEdit*>("iproj")->setFocus(Qt::MouseFocusReason);
                QApplication::processEvents();
                QVERIFY2(h.notifier.texts.empty(), qPrintable(Said(h.notifier)));
            }};
}

// Opens a case file holding `bytes` under the Open dialog's entry `filter`.
template <class Window, class Options>
Route<Window, Options> Opened(const QString& name, const QByteArray& bytes, int filter = 1) {
    return {name, [name, bytes, filter](Held<Window, Options>& h, const Look&) {
                QTemporaryDir dir;
                const QString path = dir.filePath(name);
                QVERIFY(common::SaveFileAtomic(path.toStdString(), bytes.toStdString()));
                h.files.Answer(path, filter);
                TriggerAction(h.window.get(), "mnuopen");
                QVERIFY2(h.window->windowTitle().contains(name), qPrintable(name + ": " + Said(h.notifier)));
            }};
}

// The text `text` typed into the box `box`, the case saved as `file`, New,
// and the file opened again: the current format as the program writes it.
template <class Window, class Options>
Route<Window, Options> SavedAndOpened(const QString& file, const char* box, const QString& text) {
    return {file, [file, box, text](Held<Window, Options>& h, const Look&) {
                QTemporaryDir dir;
                const QString path = dir.filePath(file);
                TypeBoxes(h.window.get(), {{box, text}});
                h.files.Answer(path);
                TriggerAction(h.window.get(), "mnusaveas");
                TriggerAction(h.window.get(), "mnunew");
                QVERIFY(h.window->template findChild<QLineEdit*>(box)->text() != text);
                h.files.Answer(path);
                TriggerAction(h.window.get(), "mnuopen");
                QVERIFY2(h.window->windowTitle().contains(file), qPrintable(Said(h.notifier)));
            }};
}

// New after `text` was typed into the box `box`: the new case's texts.
template <class Window, class Options>
Route<Window, Options> New(const char* box, const QString& text) {
    return {"new",
            [box, text](Held<Window, Options>& h, const Look&) {
                TypeBoxes(h.window.get(), {{box, text}});
                TriggerAction(h.window.get(), "mnunew");
            },
            false};
}

// A batch file holding `bytes` opened by `open`, and a data row taken as the
// case by `choose`.
template <class Window, class Options>
Route<Window, Options> BatchRow(const QString& name, const QByteArray& bytes,
                                const std::function<void(Held<Window, Options>&)>& open,
                                const std::function<void(Held<Window, Options>&)>& choose) {
    return {name, [name, bytes, open, choose](Held<Window, Options>& h, const Look&) {
                QTemporaryDir dir;
                const QString path = dir.filePath(name);
                QVERIFY(common::SaveFileAtomic(path.toStdString(), bytes.toStdString()));
                h.files.Answer(path);
                open(h);
                choose(h);
                QApplication::processEvents();
                QVERIFY2(h.notifier.texts.empty(), qPrintable(Said(h.notifier)));
            }};
}

}  // namespace windowtest
