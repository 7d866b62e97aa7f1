#include "common/ui/StockPictures.h"

#include "common/ui/PainterSurface.h"

#include <QAbstractButton>
#include <QFont>
#include <QIcon>
#include <QPainter>
#include <QPainterPath>
#include <QPixmap>

#include <cmath>
#include <utility>
#include <vector>

namespace common {

namespace {

enum class Shape { None, L, BuiltUpL, T, FlatBar, BulbFlat, Rhs, Trapezoid, I };

struct PictureName {
    Shape shape = Shape::None;
    bool stiffener = false;
    bool small = false;
};

Shape ShapeOf(const QString& key) {
    if (key == "l") return Shape::L;
    if (key == "lb") return Shape::BuiltUpL;
    if (key == "t") return Shape::T;
    if (key == "f" || key == "fb") return Shape::FlatBar;
    if (key == "hp") return Shape::BulbFlat;
    if (key == "rhs") return Shape::Rhs;
    if (key == "u" || key == "usp") return Shape::Trapezoid;
    if (key == "i") return Shape::I;
    return Shape::None;
}

PictureName Parse(const QString& name) {
    PictureName p;
    QString key = name;
    if (key.startsWith("pic_gird_small_")) {
        key = key.mid(15);
        p.small = true;
        // The girder button shows the six outline families only.
        if (key != "l" && key != "t" && key != "fb" && key != "hp" && key != "rhs" && key != "u") return {};
    } else if (key.startsWith("pic_small_")) {
        key = key.mid(10);
        p.small = p.stiffener = true;
        if (key != "l" && key != "t" && key != "fb" && key != "hp" && key != "rhs" && key != "u" && key != "i")
            return {};
    } else if (key.startsWith("pic_")) {
        key = key.mid(4);
        if (key.endsWith("_stiff", Qt::CaseInsensitive)) {
            key.chop(6);
            p.stiffener = true;
        } else if (key == "i") {
            return {};  // the built-up I is a stiffener kind only
        }
        if (key == "fb" || key == "u") return {};  // the figures are "pic_f" and "pic_usp"
    } else {
        return {};
    }
    p.shape = ShapeOf(key);
    if (p.shape == Shape::None) return {};
    return p;
}

// The figure's frame, in pixels of the 227 x 228 picture.
constexpr double kPlateLeft = 20, kPlateRight = 207, kPlateTop = 34, kPlateBottom = 46;
constexpr double kCentre = 113, kDepth = 140, kBottom = kPlateBottom + kDepth;
constexpr double kTw = 10, kTf = 10, kHalfB = 40, kOffset = 18, kBulb = 18;
constexpr double kNeutralAxis = 92;

const QColor kPlateFill(0xd4, 0xd4, 0xd4);
const QColor kSteelFill(0xa8, 0xbc, 0xd4);

// The profile's outline as a path (odd-even filled, so hollow sections keep
// their hole).
QPainterPath ProfilePath(Shape shape) {
    QPainterPath path;
    path.setFillRule(Qt::OddEvenFill);
    const double webL = kCentre - kTw / 2, webR = kCentre + kTw / 2;
    switch (shape) {
    case Shape::L:
        path.addRect(QRectF(webL, kPlateBottom, kTw, kDepth - kTf));
        path.addRect(QRectF(webL, kBottom - kTf, 2 * kHalfB, kTf));
        break;
    case Shape::BuiltUpL:
        path.addRect(QRectF(webL, kPlateBottom, kTw, kDepth - kTf));
        path.addRect(QRectF(webL - kOffset, kBottom - kTf, 2 * kHalfB, kTf));
        break;
    case Shape::T:
        path.addRect(QRectF(webL, kPlateBottom, kTw, kDepth - kTf));
        path.addRect(QRectF(kCentre - kHalfB, kBottom - kTf, 2 * kHalfB, kTf));
        break;
    case Shape::FlatBar: path.addRect(QRectF(webL, kPlateBottom, kTw, kDepth)); break;
    case Shape::BulbFlat:
        path.moveTo(webL, kPlateBottom);
        path.lineTo(webL, kBottom);
        path.lineTo(webR + kBulb - 6, kBottom);
        path.quadTo(webR + kBulb, kBottom, webR + kBulb, kBottom - 8);
        path.lineTo(webR + kBulb, kBottom - 14);
        path.lineTo(webR, kBottom - 40);
        path.lineTo(webR, kPlateBottom);
        path.closeSubpath();
        break;
    case Shape::Rhs:
        path.addRect(QRectF(kCentre - kHalfB, kPlateBottom, 2 * kHalfB, kDepth));
        path.addRect(QRectF(kCentre - kHalfB + kTw, kPlateBottom + kTw, 2 * kHalfB - 2 * kTw, kDepth - 2 * kTw));
        break;
    case Shape::Trapezoid: {
        const double l = kCentre - kHalfB, r = kCentre + kHalfB;
        path.moveTo(l - kOffset, kPlateBottom);
        path.lineTo(l, kBottom);
        path.lineTo(r, kBottom);
        path.lineTo(r + kOffset, kPlateBottom);
        path.lineTo(r + kOffset - kTw, kPlateBottom);
        path.lineTo(r - kTw, kBottom - kTw);
        path.lineTo(l + kTw, kBottom - kTw);
        path.lineTo(l - kOffset + kTw, kPlateBottom);
        path.closeSubpath();
        break;
    }
    case Shape::I:
        path.addRect(QRectF(kCentre - kHalfB, kPlateBottom, 2 * kHalfB, kTf));
        path.addRect(QRectF(webL, kPlateBottom + kTf, kTw, kDepth - 2 * kTf));
        path.addRect(QRectF(kCentre - kHalfB, kBottom - kTf, 2 * kHalfB, kTf));
        break;
    case Shape::None: break;
    }
    return path;
}

void Label(QPainter& p, double x, double baseline, const QString& text) { p.drawText(QPointF(x, baseline), text); }

// The names of the dimensions: the girder's (Le, t, H, B, tw, tf, zp, the
// axes Z and y; a, c where the kind has them) or the stiffener's (s, t, h,
// b, tw, tf).
void DimensionNames(QPainter& p, Shape shape, bool stiffener) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(Qt::NoBrush);
    QFont font(common::FontFamilyFor("Arial"));
    font.setPixelSize(12);
    p.setFont(font);
    const double webL = kCentre - kTw / 2, webR = kCentre + kTw / 2;
    const bool flanged = shape != Shape::FlatBar && shape != Shape::BulbFlat;

    DimensionLine(p, {kPlateLeft, 22}, {kPlateRight, 22});
    Label(p, kCentre - 6, 17, stiffener ? "s" : "Le");
    Label(p, kPlateRight + 4, kPlateBottom - 1, "t");
    DimensionLine(p, {36, kPlateBottom}, {36, kBottom});
    Label(p, 24, (kPlateBottom + kBottom) / 2 + 4, stiffener ? "h" : "H");
    // tw beside the web (the wall for the hollow kinds).
    if (shape == Shape::Trapezoid) {
        // Inside, against the sloping wall's inner face.
        p.drawLine(QPointF(76, 128), QPointF(84, 128));
        Label(p, 86, 132, "tw");
    } else {
        const double twX = shape == Shape::Rhs ? kCentre - kHalfB : webL;
        p.drawLine(QPointF(twX - 14, 128), QPointF(twX + 2, 128));
        Label(p, twX - 30, 132, "tw");
    }
    if (flanged) {
        double left = kCentre - kHalfB, right = kCentre + kHalfB;
        if (shape == Shape::L) left = webL, right = webL + 2 * kHalfB;
        if (shape == Shape::BuiltUpL) left = webL - kOffset, right = webL - kOffset + 2 * kHalfB;
        DimensionLine(p, {left, 200}, {right, 200});
        Label(p, right + 4, 204, stiffener ? "b" : "B");
        if (shape != Shape::Trapezoid && shape != Shape::Rhs) Label(p, right + 4, kBottom - 1, "tf");
    }
    if (shape == Shape::BuiltUpL && !stiffener) {
        DimensionLine(p, {webL - kOffset, 214}, {webL, 214});
        Label(p, webL - kOffset / 2 - 3, 226, "a");
    }
    if (shape == Shape::Trapezoid && !stiffener) {
        const double l = kCentre - kHalfB;
        DimensionLine(p, {l - kOffset, 214}, {l, 214});
        Label(p, l - kOffset / 2 - 3, 226, "a");
    }
    if (shape == Shape::BulbFlat && !stiffener) {
        DimensionLine(p, {webR, 200}, {webR + kBulb, 200});
        Label(p, webR + kBulb + 4, 204, "c");
    }
    if (stiffener) return;
    // The axes through the neutral axis and its distance from the plate.
    p.setPen(QPen(Qt::black, 1, Qt::DashDotLine));
    p.drawLine(QPointF(kPlateLeft, kNeutralAxis), QPointF(198, kNeutralAxis));
    p.drawLine(QPointF(kCentre, kPlateTop - 4), QPointF(kCentre, 220));
    p.setPen(QPen(Qt::black, 1));
    Label(p, 200, kNeutralAxis + 4, "Z");
    Label(p, kCentre + 4, 224, "y");
    DimensionLine(p, {180, kPlateTop}, {180, kNeutralAxis});
    Label(p, 184, (kPlateTop + kNeutralAxis) / 2 + 4, "zp");
}

void DrawSection(QPainter& p, Shape shape) {
    p.setPen(QPen(Qt::black, 1.2));
    p.setBrush(kPlateFill);
    p.drawRect(QRectF(kPlateLeft, kPlateTop, kPlateRight - kPlateLeft, kPlateBottom - kPlateTop));
    p.setBrush(kSteelFill);
    p.drawPath(ProfilePath(shape));
}

}  // namespace

void DimensionLine(QPainter& p, QPointF a, QPointF b, double tick) {
    p.drawLine(a, b);
    const double length = std::hypot(b.x() - a.x(), b.y() - a.y());
    if (length <= 0) return;
    // The ticks stand across the line, `tick` to either side of each end.
    const QPointF across(-(b.y() - a.y()) / length * tick, (b.x() - a.x()) / length * tick);
    for (QPointF e : {a, b}) p.drawLine(e - across, e + across);
}

bool DrawStockPicture(QPainter& p, const QString& name) {
    const PictureName pic = Parse(name);
    if (pic.shape == Shape::None) return false;
    p.setRenderHint(QPainter::Antialiasing);
    if (pic.small) {
        // The plate and the profile fill the face; the margins are left out.
        const QRectF area(kPlateLeft - 4, kPlateTop - 4, kPlateRight - kPlateLeft + 8, kBottom - kPlateTop + 10);
        p.scale(kButtonPictureSize / area.width(), kButtonPictureSize / area.height());
        p.translate(-area.topLeft());
        DrawSection(p, pic.shape);
        return true;
    }
    DrawSection(p, pic.shape);
    DimensionNames(p, pic.shape, pic.stiffener);
    return true;
}

QImage StockPicture(const QString& name) {
    const PictureName pic = Parse(name);
    if (pic.shape == Shape::None) return {};
    QImage image = pic.small ? QImage(kButtonPictureSize, kButtonPictureSize, QImage::Format_ARGB32_Premultiplied)
                             : QImage(kStockPictureWidth, kStockPictureHeight, QImage::Format_RGB32);
    image.fill(pic.small ? Qt::transparent : Qt::white);
    QPainter p(&image);
    DrawStockPicture(p, name);
    return image;
}

namespace {

// The icons a profile button has shown, one for each picture: a face shown
// again takes its icon back. A new icon is a new pixmap, and the pixmaps Qt
// draws of each icon (scaled, greyed) stay in its pixmap cache until that is
// full, so a new icon at every change of kind made a long session's memory
// grow; the pictures are one per profile kind, so these are few.
class ButtonIcons : public QObject {
public:
    using QObject::QObject;
    QIcon For(const QImage& picture) {
        for (const auto& [image, icon] : icons_)
            if (image == picture) return icon;
        icons_.emplace_back(picture, QIcon(QPixmap::fromImage(picture)));
        return icons_.back().second;
    }

private:
    std::vector<std::pair<QImage, QIcon>> icons_;
};

}  // namespace

bool SetProfileButtonPicture(QAbstractButton& button, const QImage& picture, int size) {
    // Every check sets the face again, mostly to the picture it has: the
    // button keeps its icon then.
    auto* icons = button.findChild<ButtonIcons*>(QString(), Qt::FindDirectChildrenOnly);
    if (!icons) icons = new ButtonIcons(&button);
    const QIcon icon = picture.isNull() ? QIcon() : icons->For(picture);
    if (button.icon().cacheKey() != icon.cacheKey()) button.setIcon(icon);
    button.setIconSize(QSize(size, size));
    return !picture.isNull();
}

ProfileButtonPictures<std::string> StockButtonPictures() {
    return {kButtonPictureSize, [](const std::string& name) { return StockPicture(QString::fromStdString(name)); }};
}

}  // namespace common
