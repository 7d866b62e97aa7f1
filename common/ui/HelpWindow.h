#pragma once
// The help window of a program: its Qt Help collection with the contents,
// a full-text search and a page view. One window per program, created on
// first use and brought to the front when shown again.
#include <QWidget>

#include <memory>

class QHelpEngine;
class QTemporaryDir;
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

// Where a user's help collections lie: the help folder in the user's cache;
// empty where there is none or it cannot be written (a home the user cannot
// write), and the help window then keeps its copy in a temporary folder of
// its own.
QString UserHelpFolder();

// The full-text query for the text a user types into the search box. The
// index parts words at every character that is no letter or digit ("UTF-8"
// is kept as "utf" followed by "8") and its query language takes such a
// character for syntax, so a word holding one is searched as the phrase of
// its parts ("UTF-8", "byte-order", "Windows-1252"); a phrase in double
// quotes, a plain word (a trailing "*" searching for words beginning so) and
// AND, OR and NOT stay as typed. Words without a letter or digit are left out.
QString SearchQuery(const QString& typed);

// What the result list says when a search finds nothing: that nothing matched,
// or, where no search index could be built, that the help cannot be searched.
inline constexpr const char* kNoMatch = "Your search did not match any documents.";
inline constexpr const char* kNoIndex =
    "The help cannot be searched: no search index of its pages could be built, as no folder for it can be written.";

// The text a search result's snippet reads: the index gives the page's text
// as it reads with the found words marked in HTML (or, where the window could
// not rewrite an index, the page's characters escaped: an entity shown as its
// character). The index cuts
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
    // True when a search index of the pages exists (one built, or one beside
    // the program's collection read as it stands).
    bool Searchable() const;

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
    // The user's copy of the collection where the cache cannot take it.
    std::unique_ptr<QTemporaryDir> scratch_;
    // The search index's file (beside the collection).
    QString IndexFile() const;
    bool ready_ = false;
    bool indexed_ = false;
    QString problem_;
};

}  // namespace common
