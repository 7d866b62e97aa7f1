#pragma once
// The closes of a built-up profile dialog that the KolbarG and KolbarS tests
// share: H typed into the dialog's box (left with Tab before, or not), then
// the dialog closed by OK, by its close button or by Escape, with real
// message boxes that a MessageBoxCloser reads and closes; and a dialog
// looked at or typed into and closed over a case read from its file, which
// Save then writes. Header only; include it from Qt Test programs.
#include <QByteArray>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "common/core/TextFile.h"
#include "tests/common/ui/MessageBoxCloser.h"

namespace windowtest {

enum class DialogClose { Ok, CloseButton, Escape };

struct HeightClose {
    const char* typed;
    bool left;                 // left with Tab (and warned) before the close
    double stored;             // H afterwards
    const char* closeWarning;  // the one rule warning of the close, or none
};

// H below its bound of 5: -5 and 4.9 are warned and kept, each as typed. The
// box used to show 4.9 as "5" after its warning, which the close then took.
inline const std::vector<HeightClose>& HeightCloses() {
    static const std::vector<HeightClose> cases = {{"-5", true, -5, " H >= 5 "},
                                                   {"-5", false, -5, " H >= 5 "},
                                                   {"4.9", true, 4.9, " H >= 5 "},
                                                   {"4.9", false, 4.9, " H >= 5 "}};
    return cases;
}

// Closes `dialog` as `how` says, Escape pressed in `box`.
inline void CloseDialog(QWidget* dialog, QLineEdit* box, DialogClose how) {
    switch (how) {
    case DialogClose::Ok: QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton); break;
    case DialogClose::CloseButton: dialog->close(); break;
    case DialogClose::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    }
}

inline QByteArray Described(const HeightClose& c, DialogClose how) {
    return QByteArray(c.typed) + (c.left ? " left" : " typed") + " close " + QByteArray::number(int(how));
}

// Types the case's H into `box` (left with Tab when the case says so, and
// its warning closed), then closes `dialog` as `how` says and waits until
// no box comes any more. Empty when it went so far; else what went wrong.
inline QByteArray TypeAndClose(QWidget* dialog, QLineEdit* box, const HeightClose& c, DialogClose how,
                               common::MessageBoxCloser& user) {
    box->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, c.typed);
    if (c.left) {
        QTest::keyClick(box, Qt::Key_Tab);
        if (!user.Settles()) return "the boxes did not stop";
        if (user.shown.filter(" H >= 5 ").size() != 1) return "left: " + user.shown.join("|").toUtf8();
        user.shown.clear();
    }
    if (!dialog->isVisible()) return "closed before";
    CloseDialog(dialog, box, how);
    if (!user.Settles()) return "the boxes did not stop";
    return {};
}

// A case holding more digits than the patterns of the boxes of the built-up
// dialog `name` write (H 200.4 in a box of "##0"), saved to `path` and
// opened from there: the dialog opened by its menu item `item` shows H as
// the case holds it (`shownH`, "200.4"), and closed as `how` says, nothing
// typed, leaves the case as it was: no warning, no mark of a change in the
// title, and Save writes the file's bytes again. Empty when so; else what
// went wrong. (`Fixture` is a main window test's, with its file chooser.)
template <class Fixture>
QPointer<QWidget> OpenedFromMenu(Fixture& f, const char* item, const char* name) {
    f.Action(item)->trigger();
    QPointer<QWidget> dialog;
    const bool shown = QTest::qWaitFor(
        [&] {
            dialog = f.window->template findChild<QWidget*>(name);
            return dialog && dialog->isVisible() && dialog->isActiveWindow();
        },
        5000);
    QCoreApplication::processEvents();
    return shown ? dialog : nullptr;
}

// The lines of the file at `path`.
inline QStringList FileLines(const QString& path) {
    return QString::fromStdString(common::ReadFileBytes(path.toStdString()).value_or("")).split("\r\n");
}

// The fixture file at `fixture` with the run `from` replaced by `to`, saved
// as `saveAs`; empty where the fixture is missing, does not hold `from` or
// could not be saved.
inline QString FixtureWithReplaced(const QString& fixture, const QString& from, const QString& to,
                                   const QString& saveAs) {
    const std::optional<std::string> bytes = common::ReadFileBytes(fixture.toStdString());
    if (!bytes) return {};
    QString text = QString::fromStdString(*bytes);
    if (!text.contains(from)) return {};
    text.replace(from, to);
    if (!common::SaveFileAtomic(saveAs.toStdString(), text.toStdString())) return {};
    return saveAs;
}

template <class Fixture>
QByteArray LookedAtAndClosed(Fixture& f, const char* item, const char* name, DialogClose how, const QString& path,
                             const char* shownH) {
    const std::optional<std::string> file = common::ReadFileBytes(path.toStdString());
    if (!file) return "no file";
    QPointer<QWidget> dialog = OpenedFromMenu(f, item, name);
    if (!dialog) return "the dialog did not come";
    auto* box = dialog->template findChild<QLineEdit*>("isth");
    if (box->text() != shownH) return "H shows " + box->text().toUtf8();
    box->setFocus(Qt::TabFocusReason);
    QCoreApplication::processEvents();
    CloseDialog(dialog, box, how);
    if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 5000)) return "still open";
    // A dialog that goes with its window is gone before the user's next command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<std::string> warnings = f.Warnings();
    if (!warnings.empty()) return QByteArray("warned: ") + warnings.front().c_str();
    if (f.window->isWindowModified()) return "marked changed: " + f.window->windowTitle().toUtf8();
    f.Action("mnusave")->trigger();
    const std::optional<std::string> saved = common::ReadFileBytes(path.toStdString());
    if (!saved || *saved != *file) {
        const QStringList was = QString::fromStdString(*file).split("\r\n");
        const QStringList now = FileLines(path);
        for (qsizetype i = 0; i < std::max(was.size(), now.size()); ++i)
            if (was.value(i) != now.value(i))
                return "saved line " + QByteArray::number(i + 1) + ": " + was.value(i).toUtf8() + " -> " +
                       now.value(i).toUtf8();
        return "saved other bytes";
    }
    return {};
}

// The same dialog with `typed` typed into its H box and left with Tab, then
// closed by OK: the box shows H as typed ("200.6", not "201"), and Save
// writes it so. Empty when so; else what went wrong.
template <class Fixture>
QByteArray TypedAndClosed(Fixture& f, const char* item, const char* name, const QString& path, const char* typed) {
    QPointer<QWidget> dialog = OpenedFromMenu(f, item, name);
    if (!dialog) return "the dialog did not come";
    auto* box = dialog->template findChild<QLineEdit*>("isth");
    box->setFocus(Qt::MouseFocusReason);
    QCoreApplication::processEvents();
    box->selectAll();
    QTest::keyClicks(box, typed);
    QTest::keyClick(box, Qt::Key_Tab);
    QCoreApplication::processEvents();
    if (box->text() != typed) return "H shows " + box->text().toUtf8();
    CloseDialog(dialog, box, DialogClose::Ok);
    if (!QTest::qWaitFor([&] { return !dialog || !dialog->isVisible(); }, 5000)) return "still open";
    // A dialog that goes with its window is gone before the user's next command.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const std::vector<std::string> warnings = f.Warnings();
    if (!warnings.empty()) return QByteArray("warned: ") + warnings.front().c_str();
    f.Action("mnusave")->trigger();
    if (!FileLines(path).contains(typed)) return "saved without " + QByteArray(typed);
    return {};
}

// The rule warnings (" H >= 5 ") among the boxes shown: the close's one, or none.
inline bool OneCloseWarning(const common::MessageBoxCloser& user, const HeightClose& c) {
    const QStringList once = c.closeWarning ? QStringList{c.closeWarning} : QStringList{};
    return user.shown.filter(">=") == once;
}

}  // namespace windowtest
