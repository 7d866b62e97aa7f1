// Build tool: renders HTML pages into one PDF manual (A4, one page break
// between the pages), so that the manuals are built from sources in the
// repository.
//   mervane_htmlpdf OUTPUT.pdf TITLE STYLE.css PAGE.html [PAGE.html ...]
#include <QFile>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QTextDocument>

#include <cstdio>

namespace {

bool ReadText(const QString& path, QString& text) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return false;
    text = QString::fromUtf8(file.readAll());
    return true;
}

// The part of a page between its <body> tags (the whole text if it has none).
QString Body(const QString& page) {
    static const QRegularExpression body("<body[^>]*>(.*)</body>", QRegularExpression::DotMatchesEverythingOption |
                                                                       QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch match = body.match(page);
    return match.hasMatch() ? match.captured(1) : page;
}

}  // namespace

int main(int argc, char** argv) {
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() < 5) {
        std::fprintf(stderr, "usage: mervane_htmlpdf OUTPUT.pdf TITLE STYLE.css PAGE.html...\n");
        return 2;
    }
    QString css;
    if (!ReadText(args[3], css)) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(args[3]));
        return 1;
    }
    QString html = "<html><head><title>" + args[2].toHtmlEscaped() + "</title></head><body>";
    for (int i = 4; i < args.size(); ++i) {
        QString page;
        if (!ReadText(args[i], page)) {
            std::fprintf(stderr, "cannot read %s\n", qPrintable(args[i]));
            return 1;
        }
        if (i > 4) html += "<div style=\"page-break-before: always\"></div>";
        html += Body(page);
    }
    html += "</body></html>";

    QPdfWriter writer(args[1]);
    writer.setTitle(args[2]);
    writer.setCreator("Mervane");
    writer.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(18, 18, 18, 18),
                                     QPageLayout::Millimeter));
    QTextDocument document;
    document.setDefaultStyleSheet(css);
    document.setHtml(html);
    document.print(&writer);
    return 0;
}
