#pragma once
// For window tests with real message boxes: a "user" who reads and closes
// every message box that comes up, and a wait until the boxes stop coming.
// Header only; include it from Qt Test programs (it uses QTest::qWait).
#include <QApplication>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <functional>

namespace common {

class MessageBoxCloser {
public:
    MessageBoxCloser() {
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
                if (whileUp) whileUp();
                // As the user reads it: without the invisible marks that keep a
                // path whole on its line.
                shown << QString(box->text()).remove(QChar(0x2060)).remove(QChar(0x200B));
                titles << box->windowTitle();
                box->button(QMessageBox::Ok)->click();
            }
        });
        timer_.start(20);
    }

    // Waits until no box has come for half a second; false when boxes keep
    // coming for five seconds (a loop).
    bool Settles() {
        for (int i = 0; i < 10; ++i) {
            const qsizetype n = shown.size();
            QTest::qWait(500);
            if (shown.size() == n) return true;
        }
        return false;
    }

    QStringList shown;   // the texts of the boxes closed, in order
    QStringList titles;  // their captions
    // Runs while each box is up, before it is closed: the user reads the
    // windows behind it.
    std::function<void()> whileUp;

private:
    QTimer timer_;
};

}  // namespace common
