#pragma once
// A printed page as the print command draws it, inspected: the report goes
// through the printer surface of the print command (the page surface on a
// PDF writer, A4 with no margins, as PrintReportToPdf) into a PDF file, and
// every operation is kept with where it lands on the paper, worked out by
// the surface's own conversion of its scale (twips, millimetres, user
// units) and measured in the printed type. So a test of the page sees what
// the paper shows, not what a stand-in surface would.
//
// The layout check: every text's ink (its width in the printed type, blanks
// at either end left out), every line, box and picture stands inside the
// page's frame, the widest line or box drawn across the page (the header
// box and the separators), and on the paper.
// Header only; include it from Qt Test programs.
#include "common/ui/PainterSurface.h"
#include "common/ui/PrintCommand.h"

#include <QRectF>
#include <QString>
#include <QStringList>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace pagetest {

// One drawing operation and where it lands, in twips from the paper's top
// left corner (y down).
struct Mark {
    common::DrawOp op;
    QRectF paper;  // a text's ink, a line's or box's extent, a picture's place
};

// The page surface of the print command, keeping every operation it draws.
class InspectedSurface : public common::PagePainterSurface {
public:
    explicit InspectedSurface(common::PrintedPages& pages) : PagePainterSurface(pages) {}
    std::vector<Mark> marks;

protected:
    void Render(const common::DrawOp& op) override {
        using K = common::DrawOp::Kind;
        const auto at = [this](double x, double y) { return QPointF(ToAreaTwipsX(x), ToAreaTwipsY(y)); };
        switch (op.What) {
        case K::Line:
        case K::Box: marks.push_back({op, QRectF(at(op.X1, op.Y1), at(op.X2, op.Y2)).normalized()}); break;
        case K::Picture:
            marks.push_back({op, QRectF(at(op.X1, op.Y1), at(op.X1 + op.X2, op.Y1 + op.Y2)).normalized()});
            break;
        case K::Circle: {
            const double r = std::abs(op.X2 * TwipsPerUnitX());
            const QPointF c = at(op.X1, op.Y1);
            marks.push_back({op, QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r)});
            break;
        }
        case K::Text: {
            const std::size_t first = op.Text.find_first_not_of(' ');
            if (first == std::string::npos) break;
            const std::size_t last = op.Text.find_last_not_of(' ');
            const double left = ToAreaTwipsX(op.X1) + MeasureText(op.Text.substr(0, first)).Width;
            const double right = ToAreaTwipsX(op.X1) + MeasureText(op.Text.substr(0, last + 1)).Width;
            const double top = ToAreaTwipsY(op.Y1);
            marks.push_back({op, QRectF(QPointF(left, top), QPointF(right, top + MeasureText(op.Text).Height))});
            break;
        }
        default: break;
        }
        PagePainterSurface::Render(op);
    }
};

struct PrintedPage {
    bool failed = false;
    QString error;
    double widthTwips = 0, heightTwips = 0;  // the paper
    std::vector<Mark> marks;

    std::vector<Mark> Of(common::DrawOp::Kind kind) const {
        std::vector<Mark> out;
        for (const Mark& m : marks)
            if (m.op.What == kind) out.push_back(m);
        return out;
    }
    QStringList Texts() const {
        QStringList out;
        for (const Mark& m : Of(common::DrawOp::Kind::Text)) out << QString::fromStdString(m.op.Text);
        return out;
    }
    // The first text that holds `part`; a mark of no kind (Clear) if none.
    Mark Text(const std::string& part) const {
        for (const Mark& m : Of(common::DrawOp::Kind::Text))
            if (m.op.Text.find(part) != std::string::npos) return m;
        Mark none;
        none.op.What = common::DrawOp::Kind::Clear;
        return none;
    }
};

// Prints `report` on one A4 page into the PDF file `path` through the print
// command's page surface, keeping what it draws.
inline PrintedPage PrintInspected(const QString& path, const common::ReportRoutine& report) {
    PrintedPage page;
    const common::PrintRun run = common::WritePdf(path, [&](common::PrintedPages& pages) {
        InspectedSurface surface(pages);
        report(surface);
        surface.EndDoc();
        page.widthTwips = surface.PageWidth();
        page.heightTwips = surface.PageHeight();
        page.marks = std::move(surface.marks);
    });
    page.failed = run.Failed;
    page.error = run.Error;
    return page;
}

// The page's frame across: from the left to the right end of the widest line
// or box drawn (the header box, the separators). Empty when none is drawn.
inline std::pair<double, double> FrameAcross(const PrintedPage& page) {
    std::pair<double, double> frame{0, 0};
    for (const Mark& m : page.marks) {
        if (m.op.What != common::DrawOp::Kind::Line && m.op.What != common::DrawOp::Kind::Box) continue;
        if (m.paper.width() > frame.second - frame.first) frame = {m.paper.left(), m.paper.right()};
    }
    return frame;
}

// Everything that stands outside the frame across or off the paper, each as
// one line naming what and where (in millimetres); empty when all stands
// inside. Lines may reach `slackTwips` past the frame (half a thick line).
inline QStringList OutsideTheFrame(const PrintedPage& page, double slackTwips = 5) {
    QStringList faults;
    const auto [left, right] = FrameAcross(page);
    if (right <= left) return {QStringLiteral("the page draws no frame")};
    const auto mm = [](double twips) { return QString::number(twips / common::kTwipsPerMillimetre, 'f', 1); };
    for (const Mark& m : page.marks) {
        const bool text = m.op.What == common::DrawOp::Kind::Text;
        const double slack = text ? 0 : slackTwips;
        const QRectF& r = m.paper;
        if (r.left() >= left - slack && r.right() <= right + slack && r.top() >= -slack &&
            r.bottom() <= page.heightTwips + slack)
            continue;
        const QString what = text ? QStringLiteral("text \"%1\"").arg(QString::fromStdString(m.op.Text))
                                  : QStringLiteral("drawing %1").arg(static_cast<int>(m.op.What));
        faults << QStringLiteral("%1 at %2-%3 mm across, %4-%5 mm down; the frame is %6-%7 mm")
                      .arg(what, mm(r.left()), mm(r.right()), mm(r.top()), mm(r.bottom()), mm(left), mm(right));
    }
    return faults;
}

// The texts whose ink a rule of the page runs through, in the printed type:
// a line down (or a box's edge) more than `slackTwips` inside a text's ink
// across, over more than `slackTwips` of its height, as when a value too
// long for its cell runs over the cell's rule into the next; or a line
// across through the band of its letters (the middle three fifths of its
// line: a line under a text's baseline, as a dimension line under its
// label, leaves the letters whole). Lines at a slant (the parts of a
// sketch) are not rules, nor are white lines; a rule drawn over afterwards
// in white where it meets the text (a label on its own white ground, a
// white edge laid over a dimension line) is no longer there. Each as one
// line naming the text and the rule, in millimetres; empty when every text
// ends inside its rules.
inline QStringList TextsAcrossRules(const PrintedPage& page, double slackTwips = 2) {
    struct Rule {
        QRectF r;        // a segment: no width down, no height across
        std::size_t at;  // its place in the drawing order
        bool white;
    };
    std::vector<Rule> rules;
    std::vector<std::pair<QRectF, std::size_t>> whiteGrounds;
    for (std::size_t k = 0; k < page.marks.size(); ++k) {
        const Mark& m = page.marks[k];
        const QRectF& r = m.paper;
        const common::SurfaceState& st = m.op.State;
        const bool white = m.op.LineColour.value_or(st.ForeColor) == common::kWhite;
        if (m.op.What == common::DrawOp::Kind::Box) {
            for (const QRectF& edge : {QRectF(r.topLeft(), r.topRight()), QRectF(r.bottomLeft(), r.bottomRight()),
                                       QRectF(r.topLeft(), r.bottomLeft()), QRectF(r.topRight(), r.bottomRight())})
                rules.push_back({edge, k, white});
            if (st.Fill == common::FillStyle::Solid && st.FillColor == common::kWhite) whiteGrounds.push_back({r, k});
        } else if (m.op.What == common::DrawOp::Kind::Line && (r.width() < 0.5 || r.height() < 0.5)) {
            rules.push_back({r, k, white});
        }
    }
    // The part of `rule` inside `ink` (down: its span down; across: its span across).
    const auto meets = [](const QRectF& rule, const QRectF& ink, bool down) {
        return down ? std::pair{std::max(rule.top(), ink.top()), std::min(rule.bottom(), ink.bottom())}
                    : std::pair{std::max(rule.left(), ink.left()), std::min(rule.right(), ink.right())};
    };
    const auto mm = [](double twips) { return QString::number(twips / common::kTwipsPerMillimetre, 'f', 1); };
    QStringList faults;
    for (const Mark& t : page.Of(common::DrawOp::Kind::Text)) {
        const QRectF& ink = t.paper;
        for (const Rule& rule : rules) {
            const QRectF& r = rule.r;
            const bool down = r.width() < r.height();
            const auto [from, to] = meets(r, ink, down);
            const bool crosses =
                !rule.white && to - from > slackTwips &&
                (down ? r.left() > ink.left() + slackTwips && r.left() < ink.right() - slackTwips
                      : r.top() > ink.top() + 0.2 * ink.height() && r.top() < ink.bottom() - 0.2 * ink.height());
            if (!crosses) continue;
            const QRectF met = down ? QRectF(r.left(), from, 0, to - from) : QRectF(from, r.top(), to - from, 0);
            const bool masked =
                std::any_of(rules.begin(), rules.end(),
                            [&](const Rule& w) {
                                if (!w.white || w.at < rule.at) return false;
                                const bool wDown = w.r.width() < w.r.height();
                                if (wDown != down) return false;
                                const double offset =
                                    down ? std::abs(w.r.left() - r.left()) : std::abs(w.r.top() - r.top());
                                const auto [a, b] = meets(w.r, met, down);
                                return offset < 1 && b - a >= (down ? met.height() : met.width()) - 1;
                            }) ||
                std::any_of(whiteGrounds.begin(), whiteGrounds.end(), [&](const auto& g) {
                    const QRectF ground = g.first.adjusted(-1, -1, 1, 1);
                    return g.second > rule.at && ground.contains(met.topLeft()) && ground.contains(met.bottomRight());
                });
            if (masked) continue;
            faults << QStringLiteral("text \"%1\" at %2-%3 mm across, %4 mm down, crosses the rule %5 at %6 mm")
                          .arg(QString::fromStdString(t.op.Text), mm(ink.left()), mm(ink.right()), mm(ink.top()),
                               down ? "down" : "across", mm(down ? r.left() : r.top()));
        }
    }
    return faults;
}

// Prints `report` into the PDF file `path` as above and gives the layout
// faults of the page, or the failure of the printing; empty when the page
// printed and everything stands inside its frame.
inline QStringList PrintAndCheckLayout(const QString& path, const common::ReportRoutine& report) {
    const PrintedPage page = PrintInspected(path, report);
    if (page.failed) return {QStringLiteral("the page did not print: ") + page.error};
    return OutsideTheFrame(page);
}

}  // namespace pagetest
