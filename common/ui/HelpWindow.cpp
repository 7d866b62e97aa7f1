#include "common/ui/HelpWindow.h"

#include "common/ui/OwnedWindows.h"
#include "common/ui/ScreenPlacement.h"

#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResult>
#include <QListWidget>
#include <QRegularExpression>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QSplitter>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTemporaryFile>
#include <QTextBrowser>
#include <QVBoxLayout>

#include <cstdio>

namespace common {

namespace {

// A page view that reads its pages from the help collection.
class HelpBrowser : public QTextBrowser {
public:
    HelpBrowser(QHelpEngine* engine, QWidget* parent) : QTextBrowser(parent), engine_(engine) {
        setOpenLinks(false);
        connect(this, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
            if (url.scheme() == "qthelp") setSource(url);
            else QDesktopServices::openUrl(url);
        });
    }
    QVariant loadResource(int type, const QUrl& name) override {
        if (name.scheme() == "qthelp") return engine_->fileData(name);
        return QTextBrowser::loadResource(type, name);
    }

private:
    QHelpEngine* engine_;
};

// Copies `from` over `to` where `to` is missing or older; its time is then
// `from`'s, so that the engine's own writes into the copy do not count as a
// newer program file.
bool CopyWhereNewer(const QString& from, const QString& to, bool& copied) {
    const QFileInfo source(from), target(to);
    if (target.exists() && target.lastModified() >= source.lastModified()) return true;
    // Copied under a name of its own and renamed over the old copy, which a
    // help window of another run may have open.
    const QString fresh = to + ".new" + QString::number(QCoreApplication::applicationPid());
    QFile::remove(fresh);
    if (!QFile::copy(from, fresh)) return false;
    QFile copy(fresh);
    copy.setPermissions(copy.permissions() | QFileDevice::WriteOwner);
    if (copy.open(QIODevice::ReadWrite)) copy.setFileTime(source.lastModified(), QFileDevice::FileModificationTime);
    copy.close();
    if (std::rename(QFile::encodeName(fresh).constData(), QFile::encodeName(to).constData()) != 0) {
        QFile::remove(fresh);
        return false;
    }
    copied = true;
    return true;
}

// A page's text as the index stores it, escaped, read back.
QString PageTextOfIndex(const QString& escaped) {
    // The four characters QString::toHtmlEscaped replaces, "&amp;" last so
    // that a page's own "&lt;" (escaped "&amp;lt;") stays as it reads.
    QString text = escaped;
    text.replace("&lt;", "<").replace("&gt;", ">").replace("&quot;", "\"").replace("&amp;", "&");
    return text;
}

// The search index Qt Help writes (a SQLite full-text table beside the
// collection) holds each page's text escaped for HTML: its words would
// include "quot", "lt", "gt" and "amp" of the entities, which no page says,
// and its snippets would show the entities. Each page's text is put back as
// a reader sees it; the full-text tables follow the stored text by their
// triggers.
bool IndexPagesAsRead(const QString& indexFile) {
    const QString connection = "mervane-help-index-" + QString::number(reinterpret_cast<quintptr>(&indexFile));
    bool done = false;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase("QSQLITE", connection);
        db.setDatabaseName(indexFile);
        db.setConnectOptions("QSQLITE_BUSY_TIMEOUT=5000");
        if (db.open()) {
            QSqlQuery query(db);
            QList<std::pair<QVariant, QString>> pages;
            done = query.exec("SELECT id, data FROM info");
            while (done && query.next()) pages.append({query.value(0), PageTextOfIndex(query.value(1).toString())});
            query.finish();
            done = done && db.transaction() && query.prepare("UPDATE info SET data = ? WHERE id = ?");
            for (const auto& [id, text] : pages) {
                if (!done) break;
                query.addBindValue(text);
                query.addBindValue(id);
                done = query.exec();
            }
            done = done ? db.commit() : (db.rollback(), false);
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(connection);
    return done;
}

}  // namespace

QString UserHelpFolder() {
    const QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) return {};
    const QString folder = cache + "/help";
    // Written to, not judged by its mode: a home owned by another user gives
    // a cache path that cannot be made.
    if (!QDir().mkpath(folder)) return {};
    QTemporaryFile probe(folder + "/.probe-XXXXXX");
    return probe.open() ? folder : QString();
}

QString SearchQuery(const QString& typed) {
    static const QRegularExpression plain("^[\\p{L}\\p{N}_]+\\*?$");
    static const QRegularExpression wordly("[\\p{L}\\p{N}]");
    QStringList parts;
    qsizetype i = 0;
    const qsizetype n = typed.size();
    while (i < n) {
        if (typed[i].isSpace()) {
            ++i;
            continue;
        }
        if (typed[i] == '"') {
            const qsizetype close = typed.indexOf('"', i + 1);
            if (close > i) {
                const QString phrase = typed.mid(i, close - i + 1);
                if (phrase.contains(wordly)) parts << phrase;
                i = close + 1;
                continue;
            }
        }
        qsizetype end = i;
        while (end < n && !typed[end].isSpace()) ++end;
        QString word = typed.mid(i, end - i);
        i = end;
        if (word == "AND" || word == "OR" || word == "NOT" || word.contains(plain)) {
            parts << word;
            continue;
        }
        if (!word.contains(wordly)) continue;
        const bool prefix = word.endsWith('*');
        if (prefix) word.chop(1);
        word.replace('"', "\"\"");
        parts << '"' + word + '"' + (prefix ? "*" : "");
    }
    return parts.join(' ');
}

QString UserHelpCollection(const QString& collectionFile, const QString& userFolder) {
    const QFileInfo collection(collectionFile);
    if (!collection.isFile() || !QDir().mkpath(userFolder)) return {};
    const QDir from = collection.absoluteDir(), to(userFolder);
    // The documentation files the collection names, read without writing.
    QStringList documents;
    {
        QHelpEngineCore core(collection.absoluteFilePath());
        core.setReadOnly(true);
        if (!core.setupData()) return {};
        for (const QString& name : core.registeredDocumentations()) {
            const QString file = from.relativeFilePath(core.documentationFileName(name));
            if (file.startsWith("..") || QDir::isAbsolutePath(file)) return {};
            documents << file;
        }
    }
    bool copied = false;
    for (const QString& file : documents) {
        QDir().mkpath(QFileInfo(to.filePath(file)).absolutePath());
        if (!CopyWhereNewer(from.filePath(file), to.filePath(file), copied)) return {};
    }
    const QString target = to.filePath(collection.fileName());
    if (!CopyWhereNewer(collection.absoluteFilePath(), target, copied)) return {};
    // A search index of older pages goes with them.
    if (copied) QDir(to.filePath("." + collection.completeBaseName())).removeRecursively();
    return target;
}

QString SearchResultText(const QString& snippet) {
    static const QRegularExpression cutAtEnd("&(quot|amp|lt|gt)(?=(\\.\\.\\.)?$)");
    static const QRegularExpression cutAtStart("^\\.\\.\\.(quot|amp|lt|gt);");
    // The index holds a page's text as it reads: a "<" or "&" of the text
    // itself ("0.5 < UF", "Geometry & Stresses") is no markup of the
    // snippet's highlighting.
    static const QRegularExpression textLess("<(?!/?[A-Za-z][A-Za-z0-9]*(\\s[^<>]*)?>)");
    static const QRegularExpression textAmpersand("&(?![A-Za-z]+;|#[0-9]+;)");
    QString whole = snippet;
    whole.replace(cutAtEnd, "&\\1;").replace(cutAtStart, "...&\\1;");
    whole.replace(textLess, "&lt;").replace(textAmpersand, "&amp;");
    return QTextDocumentFragment::fromHtml(whole).toPlainText();
}

HelpWindow::HelpWindow(const QString& collectionFile, const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    KeepOnScreen(this, owner);
    setWindowTitle(title);
    CloseOnEscape(this);
    // The user's own copy, in the cache or, where that cannot be written, in a
    // temporary folder of the window's own (removed with it); where neither
    // can be made the program's collection is read without writing into it
    // (the contents show, and the search only with an index built beside it).
    QString userCollection;
    if (QFileInfo::exists(collectionFile)) {
        if (const QString folder = UserHelpFolder(); !folder.isEmpty())
            userCollection = UserHelpCollection(collectionFile, folder);
        // The temporary folder is empty where TMPDIR names none that exists.
        if (const QString temp = QDir::tempPath(); userCollection.isEmpty() && !temp.isEmpty()) {
            scratch_ = std::make_unique<QTemporaryDir>(temp + "/mervane-help-XXXXXX");
            if (scratch_->isValid()) userCollection = UserHelpCollection(collectionFile, scratch_->path());
        }
    }
    engine_ = new QHelpEngine(userCollection.isEmpty() ? collectionFile : userCollection, this);
    if (userCollection.isEmpty()) engine_->setReadOnly(true);
    if (!QFileInfo::exists(collectionFile)) {
        problem_ = "The help file cannot be found: " + collectionFile;
    } else if (!engine_->setupData()) {
        problem_ = "The help file cannot be read: " + collectionFile + " (" + engine_->error() + ")";
    } else if (engine_->registeredDocumentations().isEmpty()) {
        problem_ = "The help file holds no pages: " + collectionFile;
    } else {
        ready_ = true;
    }

    tabs_ = new QTabWidget(this);
    page_ = new HelpBrowser(engine_, this);
    auto* splitter = new QSplitter(this);
    splitter->addWidget(tabs_);
    splitter->addWidget(page_);
    splitter->setStretchFactor(1, 3);
    auto* layout = new QHBoxLayout(this);
    layout->addWidget(splitter);

    tabs_->addTab(engine_->contentWidget(), "Contents");
    auto* search = new QWidget(this);
    auto* searchLayout = new QVBoxLayout(search);
    searchLayout->addWidget(engine_->searchEngine()->queryWidget());
    results_ = new QListWidget(search);
    results_->setObjectName("results");
    results_->setWordWrap(true);
    searchLayout->addWidget(results_, 1);
    tabs_->addTab(search, "Search");

    connect(engine_->contentWidget(), &QHelpContentWidget::linkActivated, page_,
            [this](const QUrl& url) { page_->setSource(url); });
    connect(results_, &QListWidget::itemActivated, page_,
            [this](QListWidgetItem* item) { page_->setSource(item->data(Qt::UserRole).toUrl()); });
    connect(results_, &QListWidget::itemClicked, page_,
            [this](QListWidgetItem* item) { page_->setSource(item->data(Qt::UserRole).toUrl()); });
    auto* searchEngine = engine_->searchEngine();
    connect(searchEngine, &QHelpSearchEngine::searchingFinished, this, [this, searchEngine](int count) {
        results_->clear();
        // The index keeps a page's text with its entities: "&quot;" reads '"'.
        for (const QHelpSearchResult& found : searchEngine->searchResults(0, count)) {
            const QString title = QTextDocumentFragment::fromHtml(found.title()).toPlainText();
            // A snippet that is the page's heading alone says the title again:
            // the page is listed by its title once.
            const QString snippet = SearchResultText(found.snippet()).trimmed();
            auto* item =
                new QListWidgetItem(snippet.isEmpty() || snippet == title ? title : title + "\n" + snippet, results_);
            item->setData(Qt::UserRole, found.url());
        }
        if (count == 0) results_->addItem(Searchable() ? kNoMatch : kNoIndex);
    });
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [searchEngine] { searchEngine->search(SearchQuery(searchEngine->queryWidget()->searchInput())); });
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] {
        // Where the index cannot be rewritten its escaped text stays
        // searchable, SearchResultText reading its entities.
        IndexPagesAsRead(IndexFile());
        indexed_ = true;
    });
    // A collection read as it stands gets no index written beside it: its
    // search reads one built there when it was installed, or says it has none.
    if (ready_ && !userCollection.isEmpty()) searchEngine->reindexDocumentation();
    resize(900, 640);
}

HelpWindow::~HelpWindow() = default;

QString HelpWindow::IndexFile() const {
    // The engine keeps its index in the folder "." and the collection's name
    // beside the collection.
    const QFileInfo collection(engine_->collectionFile());
    return collection.absoluteDir().filePath("." + collection.completeBaseName() + "/fts");
}

bool HelpWindow::Searchable() const {
    const QFileInfo index(IndexFile());
    return index.isFile() && index.size() > 0;
}

void HelpWindow::Raise() {
    show();
    raise();
    activateWindow();
}

void HelpWindow::ShowContents() {
    tabs_->setCurrentIndex(0);
    if (ready_ && page_->source().isEmpty()) {
        const QStringList docs = engine_->registeredDocumentations();
        const QList<QUrl> files = engine_->files(docs.first(), QString(), "html");
        QUrl start;
        for (const QUrl& url : files) {
            if (url.fileName() == "index.html") start = url;
        }
        if (start.isEmpty() && !files.isEmpty()) start = files.first();
        if (!start.isEmpty()) page_->setSource(start);
    }
    Raise();
}

void HelpWindow::ShowSearch() {
    tabs_->setCurrentIndex(1);
    Raise();
    engine_->searchEngine()->queryWidget()->setFocus();
}

}  // namespace common
