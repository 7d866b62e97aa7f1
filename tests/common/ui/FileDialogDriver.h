#pragma once
// Answers the next real QFileDialog as a user does: pick a row of its
// file-type list with the keyboard, type the file name, press Enter. The
// dialog is Qt's own (non-native) one, with the filter texts as Qt keeps
// them, so a program that looks its chosen filter up by text meets what
// the user meets.
#include <QApplication>
#include <QAbstractItemView>
#include <QComboBox>
#include <QCompleter>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QPointer>
#include <QStringList>
#include <QTest>
#include <QTimer>

#include <memory>

namespace windowtest {

struct FileDialogAnswer {
    QStringList shownFilters;  // the file-type list as the dialog showed it
    bool answered = false;
};

// Call before the command that opens the dialog; `row` is the 0-based row
// of the file-type list. The dialog is looked for until it is shown.
inline std::shared_ptr<FileDialogAnswer> AnswerNextFileDialog(int row, const QString& path) {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs, true);
    auto answer = std::make_shared<FileDialogAnswer>();
    auto poll = std::make_shared<std::function<void()>>();
    *poll = [answer, row, path, poll] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (!dialog || !dialog->isVisible()) {
            QTimer::singleShot(20, *poll);
            return;
        }
        auto* types = dialog->findChild<QComboBox*>("fileTypeCombo");
        auto* name = dialog->findChild<QLineEdit*>("fileNameEdit");
        if (!types || !name) {
            dialog->reject();
            return;
        }
        for (int i = 0; i < types->count(); ++i) answer->shownFilters << types->itemText(i);
        // Down and Up on the closed list move its choice as the user's keys do.
        types->setFocus(Qt::TabFocusReason);
        while (types->currentIndex() < row) QTest::keyClick(types, Qt::Key_Down);
        while (types->currentIndex() > row) QTest::keyClick(types, Qt::Key_Up);
        // The user goes to the file's folder and types its name.
        const QFileInfo file(path);
        dialog->setDirectory(file.absolutePath());
        name->setFocus(Qt::TabFocusReason);
        name->clear();
        QTest::keyClicks(name, file.fileName());
        // The name box's completion list would take the Enter key.
        if (QCompleter* completer = name->completer()) completer->popup()->hide();
        answer->answered = true;
        auto* buttons = dialog->findChild<QDialogButtonBox*>("buttonBox");
        QPushButton* accept =
            buttons ? buttons->button(dialog->acceptMode() == QFileDialog::AcceptOpen ? QDialogButtonBox::Open
                                                                                      : QDialogButtonBox::Save)
                    : nullptr;
        if (accept) QTest::mouseClick(accept, Qt::LeftButton);
        if (dialog->isVisible()) dialog->reject();  // never leave a test waiting
        *poll = nullptr;                            // the lambda no longer keeps itself
    };
    QTimer::singleShot(0, *poll);
    return answer;
}

}  // namespace windowtest
