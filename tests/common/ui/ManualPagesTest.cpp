// Every page of the programs' manuals (theory, departures, database file,
// result file) renders as written: its tags close in order, it has a body
// and a heading, and the document the manuals are printed from lays it out
// on at least one page with the heading's text in it.
#include <QDir>
#include <QGuiApplication>
#include <QPageSize>
#include <QRegularExpression>
#include <QTextDocument>

#include <gtest/gtest.h>

#include "tests/common/ManualPages.h"

namespace {

QGuiApplication& App() {
    static int argc = 1;
    static char name[] = "manual_pages";
    static char* argv[] = {name, nullptr};
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static QGuiApplication app(argc, argv);
    return app;
}

TEST(ManualPages, EveryPageRendersWithItsHeading) {
    App();
    const QDir manuals(MERVANE_DATA_DIR "/manuals");
    int pages = 0;
    for (const QString& program : manuals.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QDir folder(manuals.filePath(program));
        for (const QString& file : folder.entryList({"*.html"}, QDir::Files)) {
            const std::string path = folder.filePath(file).toStdString();
            SCOPED_TRACE(path);
            ++pages;
            const std::string page = manualtest::ReadPage(path);
            EXPECT_EQ(manualtest::MarkupProblem(page), "");

            const QString html = QString::fromStdString(page);
            const QRegularExpressionMatch h1 =
                QRegularExpression("<h1>(.*?)</h1>", QRegularExpression::DotMatchesEverythingOption).match(html);
            ASSERT_TRUE(h1.hasMatch()) << "no <h1>";
            QTextDocument heading;
            heading.setHtml(h1.captured(1));

            QTextDocument document;
            document.setHtml(html);
            document.setPageSize(QPageSize(QPageSize::A4).sizePoints());
            EXPECT_GE(document.pageCount(), 1);
            EXPECT_TRUE(document.toPlainText().contains(heading.toPlainText().trimmed()));
        }
    }
    EXPECT_GE(pages, 4);
}

}  // namespace
