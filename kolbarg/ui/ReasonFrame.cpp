#include "kolbarg/ui/ReasonFrame.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QScrollBar>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace kolbarg {

namespace {

// `text` laid out in lines no wider than `width`, one `pitch` apart.
void LayLines(QTextLayout& layout, int width, int pitch) {
    QString text = layout.text();
    text.replace(QLatin1Char('\n'), QChar::LineSeparator);
    layout.setText(text);
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    layout.setTextOption(option);
    layout.beginLayout();
    for (int top = 0;; top += pitch) {
        QTextLine line = layout.createLine();
        if (!line.isValid()) break;
        line.setLineWidth(std::max(width, 1));
        line.setPosition(QPointF(0, top));
    }
    layout.endLayout();
}

}  // namespace

ReasonLabel::ReasonLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    // A wrapping label keeps the height-for-width flag of its size policy
    // whenever its text changes.
    setWordWrap(true);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
}

int ReasonLabel::LinePitch() const {
    const QFontMetricsF metrics(font(), this);
    return static_cast<int>(std::ceil(std::max(metrics.lineSpacing(), metrics.height())));
}

int ReasonLabel::heightForWidth(int width) const {
    const QMargins margins = contentsMargins();
    QTextLayout layout(text(), font(), this);
    LayLines(layout, width - margins.left() - margins.right(), LinePitch());
    return layout.lineCount() * LinePitch() + margins.top() + margins.bottom();
}

QSize ReasonLabel::sizeHint() const {
    const int width = fontMetrics().averageCharWidth() * 40;
    return {width, heightForWidth(width)};
}

QSize ReasonLabel::minimumSizeHint() const { return {fontMetrics().maxWidth(), LinePitch()}; }

void ReasonLabel::paintEvent(QPaintEvent* /*event*/) {
    QPainter painter(this);
    drawFrame(&painter);
    const QRect area = contentsRect();
    QTextLayout layout(text(), font(), this);
    LayLines(layout, area.width(), LinePitch());
    painter.setPen(palette().color(isEnabled() ? QPalette::Normal : QPalette::Disabled, foregroundRole()));
    layout.draw(&painter, area.topLeft());
}

ReasonScroll::ReasonScroll(ReasonLabel* label, QWidget* parent) : QScrollArea(parent), label_(label) {
    setFrameShape(QFrame::NoFrame);
    setWidgetResizable(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setWidget(label);
    // The reason is read, never typed into: a click on it or on its bar
    // (an arrow, the handle) takes no focus, so the box the user is at is
    // not left by it and its refusal does not come again.
    setFocusPolicy(Qt::NoFocus);
    // Wherever the bar is put (a dragged thumb, a touchpad), it stops on a
    // line's top.
    connect(verticalScrollBar(), &QScrollBar::valueChanged, this, [this](int value) {
        const int pitch = label_->LinePitch();
        const int line = (value + pitch / 2) / pitch * pitch;
        if (line != value) verticalScrollBar()->setValue(line);
    });
}

void ReasonScroll::Show(const QString& text) {
    label_->setText(text);
    FitWholeLines();
    verticalScrollBar()->setValue(0);
}

void ReasonScroll::resizeEvent(QResizeEvent* event) {
    FitWholeLines();
    QScrollArea::resizeEvent(event);
}

void ReasonScroll::FitWholeLines() {
    const int pitch = label_->LinePitch();
    const int high = height() - 2 * frameWidth();
    // Lower than a line: the line shows as far as it can.
    const int rest = high >= pitch ? high % pitch : 0;
    if (viewportMargins().bottom() != rest) setViewportMargins(0, 0, 0, rest);
    verticalScrollBar()->setSingleStep(pitch);
}

}  // namespace kolbarg
