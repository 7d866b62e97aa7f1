#include "common/ui/HelpWindow.h"
#include "common/ui/ScreenPlacement.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpLink>
#include <QHelpSearchEngine>
#include <QHelpSearchQueryWidget>
#include <QHelpSearchResultWidget>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBrowser>
#include <QVBoxLayout>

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

}  // namespace

HelpWindow::HelpWindow(const QString& collectionFile, const QString& title, QWidget* owner)
    : QWidget(owner, Qt::Window) {
    KeepOnScreen(this, owner);
    setWindowTitle(title);
    engine_ = new QHelpEngine(collectionFile, this);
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
    searchLayout->addWidget(engine_->searchEngine()->resultWidget(), 1);
    tabs_->addTab(search, "Search");

    connect(engine_->contentWidget(), &QHelpContentWidget::linkActivated, page_,
            [this](const QUrl& url) { page_->setSource(url); });
    connect(engine_->searchEngine()->resultWidget(), &QHelpSearchResultWidget::requestShowLink, page_,
            [this](const QUrl& url) { page_->setSource(url); });
    auto* searchEngine = engine_->searchEngine();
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
