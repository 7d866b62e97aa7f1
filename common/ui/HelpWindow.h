#pragma once
// The help window of a program: its Qt Help collection with the contents,
// a full-text search and a page view. One window per program, created on
// first use and brought to the front when shown again.
#include <QWidget>

class QHelpEngine;
class QListWidget;
class QTabWidget;
class QTextBrowser;

namespace common {

// The help collection a user's help window opens: a copy of `collectionFile`
// and of the documentation files it names beside it, in the folder `userFolder`
// (made where missing), copied again when the program's files are newer. The
// help engine writes into its collection and builds its search index beside
// it, which the program's folder (often not the user's to write) must not
// see. Empty when the copy cannot be made.
QString UserHelpCollection(const QString& collectionFile, const QString& userFolder);

// Where a user's help collections lie: the help folder in the user's cache.
QString UserHelpFolder();

// The text a search result's snippet (as the index gives it: HTML, the page's
// characters escaped) reads, an entity shown as its character. The index cuts
// a snippet between words, which may part an entity: "&quot" ends one,
// "quot;" follows the "..." that starts one; such a piece reads as the whole.
QString SearchResultText(const QString& snippet);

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
    // The search's results: each the page's title and the text found, as it
    // reads (an entity such as "&quot;" shown as its character).
    QListWidget* Results() const { return results_; }
    QTextBrowser* Page() const { return page_; }
    QHelpEngine* Engine() const { return engine_; }

private:
    void Raise();
    QHelpEngine* engine_;
    QTabWidget* tabs_;
    QTextBrowser* page_;
    QListWidget* results_;
    bool ready_ = false;
    bool indexed_ = false;
    QString problem_;
};

}  // namespace common
