#include "launcher/Pictograms.h"

#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>

namespace launcher {

namespace {

const QColor kSteel(0x3a, 0x5f, 0x8a);
const QColor kSteelFill(0xbc, 0xd0, 0xe6);
const QColor kLoad(0xb0, 0x30, 0x30);

// An arrow from `from` to `to` with its head at `to`.
void Arrow(QPainter& p, QPointF from, QPointF to) {
    p.setPen(QPen(kLoad, 2.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(from, to);
    const QPointF d = (to - from) / std::hypot(to.x() - from.x(), to.y() - from.y());
    const QPointF n(-d.y(), d.x());
    QPainterPath head;
    head.moveTo(to);
    head.lineTo(to - 7 * d + 4 * n);
    head.lineTo(to - 7 * d - 4 * n);
    head.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(kLoad);
    p.drawPath(head);
}

// A T-section hanging from the plate's underside at x, with web depth h.
void TSection(QPainter& p, double x, double top, double h, double flange) {
    p.setPen(Qt::NoPen);
    p.setBrush(kSteel);
    p.drawRect(QRectF(x - 1.5, top, 3, h));
    p.drawRect(QRectF(x - flange / 2, top + h, flange, 3.5));
}

}  // namespace

void DrawPictogram(QPainter& p, Pictogram kind) {
    p.setRenderHint(QPainter::Antialiasing);
    switch (kind) {
    case Pictogram::PlateField: {
        p.setPen(QPen(kSteel, 2));
        p.setBrush(kSteelFill);
        p.drawRect(QRectF(26, 14, 44, 36));
        Arrow(p, {4, 32}, {22, 32});
        Arrow(p, {92, 32}, {74, 32});
        Arrow(p, {48, 1}, {48, 11});
        Arrow(p, {48, 63}, {48, 53});
        break;
    }
    case Pictogram::PlateStrip: {
        // The linear stress over the breadth, standing on the strip's loaded
        // edge, then the strip with its free (dashed) upper edge.
        QPainterPath stress;
        stress.moveTo(26, 10);
        stress.lineTo(8, 54);
        stress.lineTo(26, 54);
        stress.closeSubpath();
        p.setPen(QPen(kLoad, 1.5));
        p.setBrush(QColor(0xe8, 0xb8, 0xb8));
        p.drawPath(stress);
        p.setPen(Qt::NoPen);
        p.setBrush(kSteelFill);
        p.drawRect(QRectF(26, 10, 66, 44));
        p.setPen(QPen(kSteel, 2));
        p.drawLine(QPointF(26, 10), QPointF(26, 54));
        p.drawLine(QPointF(26, 54), QPointF(92, 54));
        p.drawLine(QPointF(92, 54), QPointF(92, 10));
        p.setPen(QPen(kSteel, 2, Qt::DashLine));
        p.drawLine(QPointF(26, 10), QPointF(92, 10));
        break;
    }
    case Pictogram::StiffenedPanel: {
        p.setPen(Qt::NoPen);
        p.setBrush(kSteel);
        p.drawRect(QRectF(2, 14, 92, 4));
        for (double x : {18.0, 48.0, 78.0}) TSection(p, x, 18, 28, 16);
        Arrow(p, {48, 2}, {48, 11});
        break;
    }
    case Pictogram::Girder: {
        p.setPen(Qt::NoPen);
        p.setBrush(kSteel);
        p.drawRect(QRectF(2, 6, 92, 4));
        for (double x : {12.0, 30.0, 66.0, 84.0}) {
            p.drawRect(QRectF(x - 1.25, 10, 2.5, 12));
        }
        TSection(p, 48, 10, 46, 30);
        break;
    }
    }
}

QIcon PictogramIcon(Pictogram kind) {
    QIcon icon;
    for (int scale : {1, 2}) {
        QPixmap pixmap(96 * scale, 64 * scale);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.scale(scale, scale);
        DrawPictogram(p, kind);
        p.end();
        icon.addPixmap(pixmap);
    }
    return icon;
}

}  // namespace launcher
