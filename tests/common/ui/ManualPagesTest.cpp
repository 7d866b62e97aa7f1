// Every page of the programs' manuals (theory, departures, database file,
// result file) renders as written: its tags close in order, it has a body
// and a heading, and the document the manuals are printed from lays it out
// on at least one page with the heading's text in it. Every character a
// page holds has its glyph in the type the manuals are printed in, and every
// one comes out of the PDF manual that holds the page: a character no
// embedded font draws is printed as an empty box, which no text of the PDF
// gives back.
#include <QDir>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QPageSize>
#include <QProcess>
#include <QRawFont>
#include <QRegularExpression>
#include <QSet>
#include <QStandardPaths>
#include <QTextDocument>

#include <algorithm>
#include <vector>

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

// The text of a manual page as the printed document lays it out.
QString PageText(const QString& path) {
    QTextDocument document;
    document.setHtml(QString::fromStdString(manualtest::ReadPage(path.toStdString())));
    return document.toPlainText();
}

// The characters of a text beyond ASCII, each once.
QList<char32_t> CharactersBeyondAscii(const QString& text) {
    QSet<char32_t> seen;
    for (const char32_t c : text.toUcs4())
        if (c > 0x7e) seen.insert(c);
    QList<char32_t> list(seen.begin(), seen.end());
    std::sort(list.begin(), list.end());
    return list;
}

QString Named(char32_t c) {
    return QString("U+%1 \"%2\"").arg(uint(c), 4, 16, QChar('0')).arg(QString::fromUcs4(&c, 1));
}

// The PDF manuals beside the programs and the pages, in data/, each is
// printed from.
struct Manual {
    const char* pdf;
    QStringList pages;
};
const std::vector<Manual>& Manuals() {
    static const std::vector<Manual> manuals = {
        {"KolbarG Theory Manual.pdf", {"manuals/kolbarg/theory.html", "manuals/kolbarg/departures.html"}},
        {"KolbarG Database File.pdf",
         {"manuals/kolbarg/database-file.html", "help/kolbarg/batch.html", "manuals/kolbarg/result-file.html"}},
        {"KolbarS Theory Manual.pdf", {"manuals/kolbars/theory.html", "manuals/kolbars/departures.html"}},
        {"KolbarS Database File.pdf",
         {"manuals/kolbars/database-file.html", "help/kolbars/batch.html", "manuals/kolbars/result-file.html"}},
        {"Kolbar1 Theory Manual.pdf", {"manuals/kolbar1/theory.html", "manuals/kolbar1/departures.html"}},
        {"Kolbar1 Database File.pdf", {"manuals/kolbar1/database-file.html", "help/kolbar1/batch.html"}},
        {"Kolbar2 Theory Manual.pdf", {"manuals/kolbar2/theory.html", "manuals/kolbar2/departures.html"}},
        {"Mervane-Kolbar Departures.pdf", {"manuals/launcher/departures.html"}},
    };
    return manuals;
}

// Every character of every page a manual is printed from is in the type the
// manuals name (Liberation Sans, regular and bold), the one font the suite
// installs for them: a character only another font of this machine holds
// would print as an empty box where that font is missing.
TEST(ManualPages, EveryCharacterIsInTheManualsType) {
    App();
    QFont regular("Liberation Sans"), bold("Liberation Sans");
    bold.setBold(true);
    const QRawFont fonts[] = {QRawFont::fromFont(regular), QRawFont::fromFont(bold)};
    for (const QRawFont& font : fonts) ASSERT_EQ(font.familyName(), "Liberation Sans") << "fonts-liberation2";
    int pages = 0;
    for (const Manual& m : Manuals()) {
        for (const QString& page : m.pages) {
            ++pages;
            QStringList missing;
            for (const char32_t c : CharactersBeyondAscii(PageText(QString(MERVANE_DATA_DIR "/") + page)))
                for (const QRawFont& font : fonts)
                    if (!font.supportsCharacter(c) && !missing.contains(Named(c))) missing << Named(c);
            EXPECT_TRUE(missing.isEmpty()) << page.toStdString() << ": " << missing.join(", ").toStdString();
        }
    }
    // Every manual page is printed in some manual.
    const QDir manuals(MERVANE_DATA_DIR "/manuals");
    int sources = 0;
    for (const QString& program : manuals.entryList(QDir::Dirs | QDir::NoDotAndDotDot))
        sources += int(QDir(manuals.filePath(program)).entryList({"*.html"}, QDir::Files).size());
    EXPECT_EQ(pages, sources + 3);  // and the three batch help pages
}

// The text of a PDF file as poppler gives it back.
QString PdfText(const QString& path) {
    const QString tool = QStandardPaths::findExecutable("pdftotext");
    if (tool.isEmpty()) return {};
    QProcess p;
    p.start(tool, {"-enc", "UTF-8", path, "-"});
    if (!p.waitForFinished(60000) || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// Each PDF manual beside the programs gives back every character of the
// pages it is printed from: each was drawn with a glyph of a font the PDF
// embeds (a character drawn as the empty box gives nothing back).
TEST(ManualPages, EveryPdfManualDrawsEveryCharacterOfItsPages) {
    App();
    ASSERT_FALSE(QStandardPaths::findExecutable("pdftotext").isEmpty()) << "poppler-utils";
    for (const Manual& m : Manuals()) {
        SCOPED_TRACE(m.pdf);
        const QString text = PdfText(QDir::current().filePath(QString("Documentation/") + m.pdf));
        ASSERT_FALSE(text.isEmpty()) << "no text read from the PDF";
        QString pages;
        for (const QString& page : m.pages) pages += PageText(QString(MERVANE_DATA_DIR "/") + page);
        QStringList missing;
        for (const char32_t c : CharactersBeyondAscii(pages))
            if (c != 0xa0 && !text.contains(QString::fromUcs4(&c, 1))) missing << Named(c);
        EXPECT_TRUE(missing.isEmpty()) << missing.join(", ").toStdString();
    }
}

}  // namespace
