#include "kolbars/ui/dialogs/VerdictView.h"

#include <QPainter>

namespace kolbars::dialogs {

namespace {
constexpr double kUnitsAcross = 60;
constexpr double kUnitsDown = 4;
constexpr double kLineStep = 1.5;  // units between the flange and the web line
constexpr double kTextX = 1;
constexpr double kVerdictX = 26;  // 1 + 25
}  // namespace

VerdictView::VerdictView(QWidget* parent) : QWidget(parent) {
    setAutoFillBackground(true);
    QPalette p = palette();
    p.setColor(QPalette::Window, Qt::white);
    setPalette(p);
    setMinimumSize(480, 48);
}

void VerdictView::SetLines(std::vector<VerdictLine> lines) {
    lines_ = std::move(lines);
    update();
}

void VerdictView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const double ux = width() / kUnitsAcross;
    const double uy = height() / kUnitsDown;
    QFont normal = font();
    QFont bold = normal;
    bold.setBold(true);
    double y = 0;
    for (const VerdictLine& line : lines_) {
        const int top = int(y * uy);
        painter.setFont(normal);
        painter.setPen(Qt::black);
        const QFontMetrics fm(normal);
        const int ascent = fm.ascent();
        painter.drawText(int(kTextX * ux), top + ascent, QString::fromStdString(line.text));
        int x = int(kVerdictX * ux);
        painter.setFont(bold);
        painter.setPen(line.ok && line.evaluated ? QColor(0, 128, 0) : QColor(128, 0, 0));
        const QString verdict = !line.evaluated ? " n/a" : line.ok ? " OK" : " NOK";
        painter.drawText(x, top + ascent, verdict);
        x += QFontMetrics(bold).horizontalAdvance(verdict);
        painter.setFont(normal);
        painter.setPen(Qt::black);
        painter.drawText(x, top + ascent, QString::fromStdString(line.equation));
        y += kLineStep;
    }
}

}  // namespace kolbars::dialogs
