#pragma once
// The closes of a built-up profile dialog that the KolbarG and KolbarS tests
// share: H typed into the dialog's box (left with Tab before, or not), then
// the dialog closed by OK, by its close button or by Escape, with real
// message boxes that a MessageBoxCloser reads and closes. Header only; include
// it from Qt Test programs.
#include <QByteArray>
#include <QLineEdit>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QWidget>

#include <vector>

#include "tests/common/ui/MessageBoxCloser.h"

namespace windowtest {

enum class DialogClose { Ok, CloseButton, Escape };

struct HeightClose {
    const char* typed;
    bool left;                 // left with Tab (and warned) before the close
    double stored;             // H afterwards
    const char* closeWarning;  // the one rule warning of the close, or none
};

// H below its bound of 5: -5 is warned and kept; 4.9 is warned, kept and
// shown as "5", which a close then takes.
inline const std::vector<HeightClose>& HeightCloses() {
    static const std::vector<HeightClose> cases = {{"-5", true, -5, " H >= 5 "},
                                                   {"-5", false, -5, " H >= 5 "},
                                                   {"4.9", true, 5, nullptr},
                                                   {"4.9", false, 5, " H >= 5 "}};
    return cases;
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
    switch (how) {
    case DialogClose::Ok: QTest::mouseClick(dialog->findChild<QPushButton*>("Command1"), Qt::LeftButton); break;
    case DialogClose::CloseButton: dialog->close(); break;
    case DialogClose::Escape: QTest::keyClick(box, Qt::Key_Escape); break;
    }
    if (!user.Settles()) return "the boxes did not stop";
    return {};
}

// The rule warnings (" H >= 5 ") among the boxes shown: the close's one, or none.
inline bool OneCloseWarning(const common::MessageBoxCloser& user, const HeightClose& c) {
    const QStringList once = c.closeWarning ? QStringList{c.closeWarning} : QStringList{};
    return user.shown.filter(">=") == once;
}

}  // namespace windowtest
