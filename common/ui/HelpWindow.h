#pragma once
// The help window of a program: its Qt Help collection with the contents,
// a full-text search and a page view. One window per program, created on
// first use and brought to the front when shown again.
#include <QWidget>

class QHelpEngine;
class QTabWidget;
class QTextBrowser;

namespace common {

class HelpWindow : public QWidget {
    Q_OBJECT
public:
    // `collectionFile` is the program's .qhc; `startPage` the page the
    // contents open at, relative to the documentation's root.
    HelpWindow(const QString& collectionFile, const QString& title, QWidget* owner);
    ~HelpWindow() override;

    // False when the collection is missing or holds no documentation.
    bool Ready() const { return ready_; }
    QString Problem() const { return problem_; }

    // True once the full-text index is built (it is built in the background
    // when the window is made).
    bool Indexed() const { return indexed_; }

    void ShowContents();
    void ShowSearch();

    QTabWidget* Tabs() const { return tabs_; }
    QTextBrowser* Page() const { return page_; }
    QHelpEngine* Engine() const { return engine_; }

private:
    void Raise();
    QHelpEngine* engine_;
    QTabWidget* tabs_;
    QTextBrowser* page_;
    bool ready_ = false;
    bool indexed_ = false;
    QString problem_;
};

}  // namespace common
