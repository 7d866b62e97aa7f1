#include "common/ui/WholeTextLabel.h"

#include <QEvent>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>
#include <vector>

namespace common {

namespace {

constexpr QChar kBreak(0x200B);  // zero width space: a place to break a line
const char* const kPainterName = "wholeTextPainter";

// The text with a place to break after each "x" between digits (the
// dimensions of a profile) and after each "/".
QString WithBreaks(const QString& text) {
    QString out;
    out.reserve(text.size() + 8);
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        out += c;
        const bool betweenDigits = i > 0 && i + 1 < text.size() && text[i - 1].isDigit() && text[i + 1].isDigit();
        if ((c == u'x' && betweenDigits) || c == u'/') out += kBreak;
    }
    return out;
}

struct Laid {
    QStringList lines;
    bool whole = true;
};

// The lines of the label's text in its box. `breaks`: wrapped also at the
// places of WithBreaks, the last line that fits ending in "…" where the
// text runs on; else as QLabel wraps a plain text, at blanks only.
Laid LayOut(const QLabel* label, bool breaks) {
    const QRect box = label->contentsRect();
    const QFont font = label->font();
    const QFontMetricsF fm(font, label);
    const QString text = breaks ? WithBreaks(label->text()) : label->text();
    QTextLayout layout(text, font, const_cast<QLabel*>(label));
    QTextOption option;
    option.setWrapMode(!label->wordWrap() ? QTextOption::NoWrap
                       : breaks           ? QTextOption::WrapAtWordBoundaryOrAnywhere
                                          : QTextOption::WordWrap);
    layout.setTextOption(option);
    struct Piece {
        int start, length;
        double width;
    };
    std::vector<Piece> pieces;
    layout.beginLayout();
    for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
        line.setLineWidth(box.width());
        pieces.push_back({line.textStart(), line.textLength(), line.naturalTextWidth()});
    }
    layout.endLayout();
    // n lines take (n - 1) line spacings and one line's height.
    const auto room =
        static_cast<std::size_t>(std::max(1.0, std::floor((box.height() - fm.height()) / fm.lineSpacing() + 1e-9) + 1));
    const auto part = [&](qsizetype start, qsizetype length) {
        QString s = text.mid(start, length);
        s.remove(kBreak);
        while (s.endsWith(u' ')) s.chop(1);
        return s;
    };
    const QFontMetrics whole(font, label);
    Laid out;
    for (std::size_t i = 0; i < pieces.size(); ++i) {
        const bool last = i + 1 == room && pieces.size() > room;
        const bool wide = pieces[i].width > box.width() + 0.5;
        if (i >= room) {
            out.whole = false;
            break;
        }
        if (breaks && (last || wide)) {
            out.lines << whole.elidedText(part(pieces[i].start, text.size() - pieces[i].start), Qt::ElideRight,
                                          box.width());
            out.whole = false;
            break;
        }
        out.whole = out.whole && !wide;
        out.lines << part(pieces[i].start, pieces[i].length);
    }
    return out;
}

class WholeTextPainter : public QObject {
public:
    explicit WholeTextPainter(QLabel* label) : QObject(label), label_(label), ownTip_(label->toolTip()) {
        setObjectName(kPainterName);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != label_) return false;
        if (event->type() == QEvent::ToolTipChange && !settingTip_) ownTip_ = label_->toolTip();
        if (event->type() != QEvent::Paint) return false;
        Paint();
        return true;
    }

private:
    void Paint() {
        const Laid laid = LayOut(label_, true);
        const QString tip = laid.whole ? ownTip_ : label_->text();
        if (label_->toolTip() != tip) {
            settingTip_ = true;
            label_->setToolTip(tip);
            settingTip_ = false;
        }
        QPainter p(label_);
        p.setFont(label_->font());
        const QPalette::ColorGroup group = !label_->isEnabled()       ? QPalette::Disabled
                                           : label_->isActiveWindow() ? QPalette::Active
                                                                      : QPalette::Inactive;
        p.setPen(label_->palette().color(group, label_->foregroundRole()));
        const QFontMetricsF fm(label_->font(), label_);
        const QRect box = label_->contentsRect();
        const auto n = static_cast<double>(laid.lines.size());
        const double total = n > 0 ? (n - 1) * fm.lineSpacing() + fm.height() : 0;
        const Qt::Alignment a = label_->alignment();
        double y = box.top();
        if (a & Qt::AlignVCenter) y += (box.height() - total) / 2;
        else if (a & Qt::AlignBottom) y = box.top() + box.height() - total;
        for (const QString& line : laid.lines) {
            const double w = fm.horizontalAdvance(line);
            double x = box.left();
            if (a & Qt::AlignRight) x = box.left() + box.width() - w;
            else if (a & Qt::AlignHCenter) x = box.left() + (box.width() - w) / 2;
            p.drawText(QPointF(x, y + fm.ascent()), line);
            y += fm.lineSpacing();
        }
    }

    QLabel* label_;
    QString ownTip_;
    bool settingTip_ = false;
};

bool Kept(const QLabel* label) {
    return label->findChild<QObject*>(kPainterName, Qt::FindDirectChildrenOnly) != nullptr;
}

}  // namespace

void KeepLabelTextWhole(QLabel* label) {
    if (label == nullptr || Kept(label)) return;
    label->installEventFilter(new WholeTextPainter(label));
    label->update();
}

QStringList LabelLinesShown(const QLabel* label) { return LayOut(label, Kept(label)).lines; }

bool LabelShowsWholeText(const QLabel* label) { return LayOut(label, Kept(label)).whole; }

}  // namespace common
