#pragma once
// A user who searches the help: the typed text in the search box of a help
// window, Return pressed, and the result list read once the search is done.
#include "common/ui/HelpWindow.h"

#include <QHelpEngine>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QLineEdit>
#include <QListWidget>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>

namespace windowtest {

inline QStringList TypedSearch(common::HelpWindow& help, const QString& text) {
    QHelpSearchEngine* search = help.Engine()->searchEngine();
    auto* box = search->queryWidget()->findChild<QLineEdit*>();
    if (!box) return {"no search box"};
    QSignalSpy searched(search, &QHelpSearchEngine::searchingFinished);
    box->setFocus();
    box->selectAll();
    QTest::keyClicks(box, text);
    QTest::keyClick(box, Qt::Key_Return);
    if (!searched.wait(20000)) return {"no search"};
    QStringList shown;
    for (int i = 0; i < help.Results()->count(); ++i) shown << help.Results()->item(i)->text();
    return shown;
}

}  // namespace windowtest
