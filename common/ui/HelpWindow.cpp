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
#include <QStandardPaths>
#include <QTextDocumentFragment>
#include <QSplitter>
#include <QTabWidget>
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

}  // namespace

QString UserHelpFolder() {
    QString cache = QStandardPaths::writableLocation(QStandardPaths::CacheLocation);
    if (cache.isEmpty()) cache = QDir::tempPath() + "/mervane-help-cache";
    return cache + "/help";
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
    QString whole = snippet;
    whole.replace(cutAtEnd, "&\\1;").replace(cutAtStart, "...&\\1;");
    return QTextDocumentFragment::fromHtml(whole).toPlainText();
}

HelpWindow::HelpWindow(const QString& collectionFile, const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    KeepOnScreen(this, owner);
    setWindowTitle(title);
    CloseOnEscape(this);
    // The user's own copy; where none can be made the program's collection
    // is read without writing into it (the contents show, the search finds
    // nothing without its index).
    const QString userCollection =
        QFileInfo::exists(collectionFile) ? UserHelpCollection(collectionFile, UserHelpFolder()) : QString();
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
        if (count == 0) results_->addItem("Your search did not match any documents.");
    });
    connect(searchEngine->queryWidget(), &QHelpSearchQueryWidget::search, this,
            [searchEngine] { searchEngine->search(searchEngine->queryWidget()->searchInput()); });
    connect(searchEngine, &QHelpSearchEngine::indexingFinished, this, [this] { indexed_ = true; });
    if (ready_) searchEngine->reindexDocumentation();
    resize(900, 640);
}

HelpWindow::~HelpWindow() = default;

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
