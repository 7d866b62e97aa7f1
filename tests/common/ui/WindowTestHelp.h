#pragma once
// What the programs' window tests do again and again: show a main window
// and wait for it, type into a box as the user does, take the warnings a
// recording notifier kept, read a column of the result list.
#include "common/core/Notifier.h"

#include <QApplication>
#include <QLineEdit>
#include <QString>
#include <QStringList>
#include <QTest>
#include <QTreeWidget>
#include <QWidget>

#include <string>
#include <utility>
#include <vector>

namespace windowtest {

// Shows `window`, makes it the active one and waits until it is.
inline bool ShowActive(QWidget* window) {
    window->show();
    window->activateWindow();
    return QTest::qWaitForWindowActive(window);
}

// Focus into `box` by the mouse and select its whole text, so that typing
// replaces it.
inline void FocusAndSelectAll(QLineEdit* box) {
    box->setFocus(Qt::MouseFocusReason);
    QApplication::processEvents();
    box->selectAll();
}

// The warnings shown so far; the notifier starts afresh.
inline std::vector<std::string> TakeWarnings(common::RecordingNotifier& notifier) {
    return std::exchange(notifier.texts, {});
}

// The texts of one column of a list, top to bottom.
inline QStringList ListColumn(const QTreeWidget* list, int column) {
    QStringList texts;
    for (int i = 0; i < list->topLevelItemCount(); ++i) texts << list->topLevelItem(i)->text(column);
    return texts;
}

}  // namespace windowtest
