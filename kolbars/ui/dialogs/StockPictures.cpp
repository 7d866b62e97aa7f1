#include "kolbars/ui/dialogs/StockPictures.h"

#include <QPainter>
#include <QPainterPath>

#include <map>

namespace kolbars {

namespace {

enum class Shape { L, BuiltUpL, T, FlatBar, BulbFlat, Rhs, Trapezoid, I };

// Frame of the figure, in pixels of the 200 x 200 picture.
constexpr double kPlateLeft = 15, kPlateRight = 185, kPlateTop = 28, kPlateBottom = 38;
constexpr double kCentre = 100, kDepth = 120, kBottom = kPlateBottom + kDepth;
constexpr double kTw = 8, kTf = 9, kHalfB = 34;

const QColor kPlateFill(0xd4, 0xd4, 0xd4);
const QColor kSteelFill(0xa8, 0xbc, 0xd4);

struct Figure {
    QPainterPath path;
    const char* labels;  // dimension names along the right side
};

Figure ProfileOf(Shape shape) {
    Figure f;
    QPainterPath& path = f.path;
    path.setFillRule(Qt::OddEvenFill);
    const double webL = kCentre - kTw / 2;
    switch (shape) {
    case Shape::L:
    case Shape::BuiltUpL:
        path.addRect(QRectF(webL, kPlateBottom, kTw, kDepth - kTf));
        path.addRect(QRectF(webL, kBottom - kTf, 2 * kHalfB - 10, kTf));
        f.labels = "hw  tw  b  tf";
        break;
    case Shape::T:
        path.addRect(QRectF(webL, kPlateBottom, kTw, kDepth - kTf));
        path.addRect(QRectF(kCentre - kHalfB, kBottom - kTf, 2 * kHalfB, kTf));
        f.labels = "hw  tw  b  tf";
        break;
    case Shape::I:
        path.addRect(QRectF(kCentre - kHalfB, kPlateBottom, 2 * kHalfB, kTf));
        path.addRect(QRectF(webL, kPlateBottom + kTf, kTw, kDepth - 2 * kTf));
        path.addRect(QRectF(kCentre - kHalfB, kBottom - kTf, 2 * kHalfB, kTf));
        f.labels = "hw  tw  b  tf";
        break;
    case Shape::FlatBar:
        path.addRect(QRectF(kCentre - 6, kPlateBottom, 12, kDepth));
        f.labels = "hw  tw";
        break;
    case Shape::BulbFlat: {
        path.addRect(QRectF(webL, kPlateBottom, kTw, kDepth - 24));
        QPainterPath bulb;
        bulb.moveTo(webL, kBottom - 26);
        bulb.lineTo(webL + kTw, kBottom - 34);
        bulb.quadTo(kCentre + 30, kBottom - 20, kCentre + 20, kBottom);
        bulb.lineTo(webL, kBottom);
        bulb.closeSubpath();
        path = path.united(bulb);
        f.labels = "h  tw";
        break;
    }
    case Shape::Rhs:
        path.addRect(QRectF(kCentre - kHalfB, kPlateBottom, 2 * kHalfB, kDepth));
        path.addRect(QRectF(kCentre - kHalfB + kTw, kPlateBottom + kTw, 2 * (kHalfB - kTw), kDepth - 2 * kTw));
        f.labels = "h  b  t";
        break;
    case Shape::Trapezoid: {
        // The open trapezoid: two sloping webs and the bottom flange.
        const double top = kHalfB + 16, bottom = kHalfB - 6, t = kTw;
        QPolygonF outer{{kCentre - top, kPlateBottom}, {kCentre - top + t, kPlateBottom},
                        {kCentre - bottom + t, kBottom - t}, {kCentre + bottom - t, kBottom - t},
                        {kCentre + top - t, kPlateBottom}, {kCentre + top, kPlateBottom},
                        {kCentre + bottom, kBottom}, {kCentre - bottom, kBottom}};
        path.addPolygon(outer);
        path.closeSubpath();
        f.labels = "h  b  t";
        break;
    }
    }
    return f;
}

const std::map<QString, Shape>& Names() {
    static const std::map<QString, Shape> names{
        {"pic_l", Shape::L},        {"pic_lb", Shape::BuiltUpL}, {"pic_t", Shape::T},
        {"pic_f", Shape::FlatBar},  {"pic_hp", Shape::BulbFlat}, {"pic_rhs", Shape::Rhs},
        {"pic_usp", Shape::Trapezoid}, {"pic_i", Shape::I}};
    return names;
}

}  // namespace

QImage StockPicture(const QString& name) {
    const auto it = Names().find(name);
    if (it == Names().end()) return {};
    QImage image(kStockPictureSize, kStockPictureSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::white);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPlateFill);
    p.drawRect(QRectF(kPlateLeft, kPlateTop, kPlateRight - kPlateLeft, kPlateBottom - kPlateTop));
    const Figure f = ProfileOf(it->second);
    p.setBrush(kSteelFill);
    p.drawPath(f.path);
    // The neutral axis, dash-dot, and the names of the dimensions.
    p.setPen(QPen(Qt::darkGray, 1, Qt::DashDotLine));
    p.drawLine(QPointF(kPlateLeft, 80), QPointF(kPlateRight, 80));
    p.setPen(Qt::black);
    QFont font(common::FontFamilyFor("Arial"));
    font.setPixelSize(11);
    p.setFont(font);
    p.drawText(QRectF(kPlateLeft, 4, kPlateRight - kPlateLeft, 20), Qt::AlignCenter, "t   (plate)");
    p.drawText(QRectF(kPlateLeft, kBottom + 8, kPlateRight - kPlateLeft, 20), Qt::AlignCenter, f.labels);
    p.drawText(QRectF(kPlateRight - 24, 66, 24, 14), Qt::AlignRight, "NA");
    return image;
}

common::PictureSource StockPictureSource() {
    return [](const QString& name) {
        QImage image = StockPicture(name);
        return image.isNull() ? common::DefaultPictureSource()(name) : image;
    };
}

}  // namespace kolbars
