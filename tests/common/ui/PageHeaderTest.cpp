// The header box of every report page, printed in the real type: a long
// project, identification and file keep the characters the page cuts them
// at, and every line stays inside its cell and on the page.
#include "common/core/PlateReportHead.h"
#include "common/core/ReportText.h"
#include "tests/common/ui/PageOnPaper.h"

#include <QTemporaryDir>
#include <QTest>

#include <functional>
#include <string>

namespace {

using Header = std::function<void(common::DrawingSurface&, const std::string& project, const std::string& id,
                                  const std::string& file)>;

// Sets twips and Arial before measuring the grid from the title, so the cells are sized in the
// same units and type the header is printed in; divider and idChars go into the header facts
// unchanged, which is how the KolbarG and KolbarS rows differ.
void GirderOrStiffenerHeader(common::DrawingSurface& s, std::string_view title, double divider, std::size_t idChars,
                             const std::string& project, const std::string& id, const std::string& file) {
    s.SetScaleMode(common::ScaleMode::Twips);
    s.SetFontName("arial");
    const common::ReportGrid grid = common::ReportGrid::Measure(s, title);
    common::PrintReportHeader(
        s, grid, {title, "Girder check based on DNV-RP-C201", "Version 2.2.1", project, id, file, divider, idChars},
        {"14.12.2026", 23, 18});
}

void PlateHeader(common::DrawingSurface& s, std::string_view title, const std::string& project, const std::string& id,
                 const std::string& file) {
    // Only project, identification and file vary between rows; the material, factors and stamp are
    // fixed so every plate page prints the same other lines.
    common::PlateReportFacts f;
    f.spacedTitle = title;
    f.project = project;
    f.identification = id;
    f.fileName = file;
    f.materialName = "NV-NS";
    f.fyk = 235;
    f.E = 210000;
    f.gm = 1.15f;
    f.UF = 1;
    f.stamp = {"14.12.2026", 23, 18};
    // These take whatever PrintPlateReportHead writes and are not read afterwards.
    std::int16_t size = 0, width = 0;
    common::PrintPlateReportHead(s, f, size, width);
}

// Texts whose ink a drawn upright crosses, or that lie on another text.
QStringList Crossings(const pagetest::PrintedPage& page) {
    QStringList out;
    const auto texts = page.Of(common::DrawOp::Kind::Text);
    for (const pagetest::Mark& t : texts) {
        const QRectF ink = t.paper;
        const QString name = QString::fromStdString(t.op.Text);
        for (const pagetest::Mark& l : page.Of(common::DrawOp::Kind::Line)) {
            const QRectF& r = l.paper;
            // A line at most one unit wide counts as upright; horizontal rules under a text are
            // skipped.
            if (r.width() > 1) continue;  // not upright
            const double mid = ink.center().y();
            // An upright crosses a text when its x lies strictly inside the text's ink and it
            // spans the ink's middle height, so a divider touching a cell edge is not reported.
            if (r.left() > ink.left() && r.left() < ink.right() && r.top() < mid && r.bottom() > mid)
                out << "\"" + name + "\" crosses an upright";
        }
        for (const pagetest::Mark& u : texts) {
            // Both loops run over the same `texts` list by reference, so comparing addresses skips
            // the text itself.
            if (&u == &t) continue;
            // The ink is trimmed by a fifth of its height at top and bottom (height 10 leaves a
            // band 6 high), so texts on neighbouring lines that only touch are not reported; only
            // texts starting to the right are checked, so an overlapping pair is reported once, by
            // its left text.
            if (ink.adjusted(0, 0.2 * ink.height(), 0, -0.2 * ink.height()).intersects(u.paper) &&
                u.paper.left() > ink.left())
                out << "\"" + name + "\" runs over \"" + QString::fromStdString(u.op.Text) + "\"";
        }
    }
    return out;
}

// Repeats `piece` until it has at least `chars` characters, then cuts to exactly that many: "ab"
// and 5 give "ababa"; zero gives an empty string.
std::string Repeated(std::string_view piece, std::size_t chars) {
    std::string out;
    while (out.size() < chars) out += piece;
    return out.substr(0, chars);
}

}  // namespace

class PageHeaderTest : public QObject {
    Q_OBJECT
private slots:
    void longNamesStayInTheirCells_data();
    void longNamesStayInTheirCells();
};

void PageHeaderTest::longNamesStayInTheirCells_data() {
    QTest::addColumn<Header>("header");
    QTest::addColumn<int>("idChars");
    using std::placeholders::_1, std::placeholders::_2, std::placeholders::_3, std::placeholders::_4;
    // The idChars column must match the idChars bound into the header, since the check cuts the
    // identification at that character.
    QTest::newRow("KolbarG") << Header(std::bind(GirderOrStiffenerHeader, _1, common::ReportGrid::kTitleKolbarG, 37, 38,
                                                 _2, _3, _4))
                             << 38;
    QTest::newRow("KolbarS") << Header(std::bind(GirderOrStiffenerHeader, _1, common::ReportGrid::kTitleKolbarS, 38, 39,
                                                 _2, _3, _4))
                             << 39;
    QTest::newRow("Kolbar1") << Header(std::bind(PlateHeader, _1, common::ReportGrid::kTitleKolbar1, _2, _3, _4)) << 38;
    QTest::newRow("Kolbar2") << Header(std::bind(PlateHeader, _1, common::ReportGrid::kTitleKolbar2, _2, _3, _4)) << 38;
}

void PageHeaderTest::longNamesStayInTheirCells() {
    QFETCH(Header, header);
    QFETCH(int, idChars);
    QTemporaryDir dir;
    // Both texts are 200 characters, more than the 45 plus 60 the page prints, and the folder path
    // is long enough that the file line has to shorten it.
    const std::string project = Repeated("WMW Mersea deck ", 200), id = Repeated("MWM Frame 12 ", 200);
    const std::string name = "hold girder at frame 112.kbrg";
    const std::string file = "/home/user/" + Repeated("Projects with a long name/", 330) + "/" + name;
    const pagetest::PrintedPage page = pagetest::PrintInspected(
        dir.filePath("header.pdf"), [&](common::DrawingSurface& s) { header(s, project, id, file); });
    // A failed print leaves nothing to inspect, so it is checked before the other checks.
    QVERIFY2(!page.failed, qPrintable(page.error));
    const QStringList outside = pagetest::OutsideTheFrame(page);
    QVERIFY2(outside.isEmpty(), qPrintable(outside.join('\n')));
    const QStringList crossings = Crossings(page);
    QVERIFY2(crossings.isEmpty(), qPrintable(crossings.join('\n')));
    // The characters the page prints: 45 and 60 of the project, idChars and
    // 60 of the identification; the file's name whole after its shortened
    // folder.
    const QStringList texts = page.Texts();
    // The project's first 45 characters, then 60 from character 46; the identification is split
    // the same way at idChars.
    for (const std::string& part : {common::MidText(project, 1, 45), common::MidText(project, 46, 60),
                                    common::MidText(id, 1, idChars), common::MidText(id, idChars + 1, 60)})
        QVERIFY2(texts.contains(QString::fromStdString(part)), part.c_str());
    const pagetest::Mark fileLine = page.Text("File: ");
    QVERIFY(QString::fromStdString(fileLine.op.Text).startsWith("File: /home/"));
    QVERIFY(QString::fromStdString(fileLine.op.Text).contains("..."));
    QVERIFY(QString::fromStdString(fileLine.op.Text).endsWith(QString::fromStdString(name)));
}

QTEST_MAIN(PageHeaderTest)
#include "PageHeaderTest.moc"
