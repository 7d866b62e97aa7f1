#include "kolbarg/ui/dialogs/BracketPictures.h"

#include "common/ui/PictureWindows.h"
#include "common/ui/StockPictures.h"

#include <QImage>
#include <QPainter>
#include <QPolygonF>

#include <cmath>

namespace kolbarg {

namespace {

// The corner between the support (left, vertical) and the girder's flange
// (top, horizontal), and the arm length, in pixels of the picture.
constexpr double kPlate = 6;
constexpr double kCornerX = 30, kCornerY = 24, kArm = 108;
const QPointF kCorner(kCornerX, kCornerY);
const QPointF kToeFlange(kCornerX + kArm, kCornerY);
const QPointF kToeSupport(kCornerX, kCornerY + kArm);
// Square to the free edge, from the corner outwards.
const QPointF kOutward(M_SQRT1_2, M_SQRT1_2);
// Along the free edge's normal, from the corner to the middle of the edge.
const QPointF kEdgeMiddle = (kToeFlange + kToeSupport) / 2;
// The second stiffener of type 3 stands half way between corner and edge.
const QPointF kSecondStiffener = (kCorner + kEdgeMiddle) / 2;

const QColor kPlateFill(0xd4, 0xd4, 0xd4);
const QColor kBracketFill(0xc8, 0xd6, 0xe6);
const QColor kStiffenerFill(0x4a, 0x64, 0x88);

// The support, the flange, the bracket and its stiffeners.
void DrawBracket(QPainter& p, int type) {
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(kPlateFill);
    p.drawRect(QRectF(kCornerX - kPlate, kCornerY - kPlate, kPlate, kBracketPictureHeight));
    p.drawRect(QRectF(kCornerX, kCornerY - kPlate, kBracketPictureWidth, kPlate));
    p.setBrush(kBracketFill);
    p.drawPolygon(QPolygonF({kCorner, kToeFlange, kToeSupport}));
    if (type >= 2) {
        // s1: a flange along the free edge, on its outer side.
        const QPointF w = kOutward * 5;
        p.setBrush(kStiffenerFill);
        p.drawPolygon(QPolygonF({kToeFlange, kToeSupport, kToeSupport + w, kToeFlange + w}));
    }
    if (type == 3) {
        // s2: parallel to the free edge, from the support to the flange.
        const double reach = kSecondStiffener.x() + kSecondStiffener.y() - kCornerX - kCornerY;
        p.setPen(QPen(kStiffenerFill, 4, Qt::SolidLine, Qt::FlatCap));
        p.drawLine(QPointF(kCornerX, kCornerY + reach), QPointF(kCornerX + reach, kCornerY));
    }
    p.setBrush(Qt::NoBrush);
}

// A name centred on a point, on a white ground where it crosses a line.
void Name(QPainter& p, QPointF centre, const QString& text, bool ground) {
    const QFontMetricsF m(p.font());
    const QRectF box(centre.x() - m.horizontalAdvance(text) / 2 - 1, centre.y() - m.height() / 2,
                     m.horizontalAdvance(text) + 2, m.height());
    if (ground) p.fillRect(box, Qt::white);
    p.drawText(box, Qt::AlignCenter, text);
}

// A depth from `from` to `to`, square to the free edge, named beside its
// middle: on the flange's side (+1) or the support's (-1).
void Depth(QPainter& p, QPointF from, QPointF to, const QString& name, int side) {
    common::DimensionLine(p, from, to);
    const QPointF towardsFlange(M_SQRT1_2, -M_SQRT1_2);
    Name(p, (from + to) / 2 + towardsFlange * (10.0 * side), name, false);
}

void DrawNames(QPainter& p, int type) {
    p.setPen(QPen(Qt::black, 1));
    p.setFont(common::PictureFont(11));
    // a along the flange, above it, and along the support, left of it, each
    // with its extension lines.
    const double above = 9, left = 11;
    p.drawLine(QPointF(kCornerX, kCornerY - kPlate - 1), QPointF(kCornerX, above - 3));
    p.drawLine(QPointF(kToeFlange.x(), kCornerY - kPlate - 1), QPointF(kToeFlange.x(), above - 3));
    common::DimensionLine(p, {kCornerX, above}, {kToeFlange.x(), above});
    Name(p, {(kCornerX + kToeFlange.x()) / 2, above}, "a", true);
    p.drawLine(QPointF(kCornerX - kPlate - 1, kCornerY), QPointF(left - 3, kCornerY));
    p.drawLine(QPointF(kCornerX - kPlate - 1, kToeSupport.y()), QPointF(left - 3, kToeSupport.y()));
    common::DimensionLine(p, {left, kCornerY}, {left, kToeSupport.y()});
    Name(p, {left, (kCornerY + kToeSupport.y()) / 2}, "a", true);

    switch (type) {
    case 1: Depth(p, kCorner, kEdgeMiddle, "d0", 1); break;
    case 2: Depth(p, kCorner, kEdgeMiddle, "d1", 1); break;
    case 3:
        Depth(p, kCorner, kSecondStiffener, "d2", -1);
        Depth(p, kSecondStiffener, kEdgeMiddle, "d1", 1);
        break;
    default: break;
    }
    // The stiffeners' names: s1 outside the free edge, s2 between the two
    // stiffeners near the support.
    if (type >= 2) Name(p, kEdgeMiddle + kOutward * 15, "s1", false);
    if (type == 3) {
        const QPointF towardsSupport(-M_SQRT1_2, M_SQRT1_2);
        Name(p, kSecondStiffener + towardsSupport * 22 + kOutward * 9, "s2", false);
    }
}

}  // namespace

void DrawBracketPicture(QPainter& p, int type) {
    if (type < 1 || type > 3) return;
    DrawBracket(p, type);
    DrawNames(p, type);
}

QPixmap BracketPicture(int type) {
    if (type < 1 || type > 3) return {};
    QPixmap pixmap = common::Blank(kBracketPictureWidth, kBracketPictureHeight);
    QPainter p(&pixmap);
    p.setRenderHint(QPainter::Antialiasing);
    DrawBracketPicture(p, type);
    return pixmap;
}

QIcon BracketButtonIcon(int type) {
    if (type < 1 || type > 3) return {};
    QImage image(kBracketButtonPicture, kBracketButtonPicture, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    // The corner and the bracket fill the face; the dimensions are left out.
    const QRectF area(kCornerX - kPlate - 2, kCornerY - kPlate - 2, kArm + kPlate + 14, kArm + kPlate + 14);
    p.save();
    p.scale(kBracketButtonPicture / area.width(), kBracketButtonPicture / area.height());
    p.translate(-area.topLeft());
    DrawBracket(p, type);
    p.restore();
    // The type's number in the corner the bracket leaves free.
    p.setPen(Qt::black);
    p.setFont(common::PictureFont(15, true));
    p.drawText(QRectF(kBracketButtonPicture / 2.0, kBracketButtonPicture / 2.0, kBracketButtonPicture / 2.0,
                      kBracketButtonPicture / 2.0),
               Qt::AlignCenter, QString::number(type));
    return QIcon(QPixmap::fromImage(image));
}

}  // namespace kolbarg
