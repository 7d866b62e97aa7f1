#include "kolbars/ui/dialogs/StockPictures.h"

#include "common/ui/StockPictures.h"

#include <QPainter>
#include <QPen>

namespace kolbars {

namespace {
constexpr int kSize = 32;  // the profile button's face, pixels square
}

QImage StockPicture(const QString& name) {
    // The stiffener figures are the shared stock pictures; here they go by
    // the names of the stiffener program's drawings.
    if (name == "pic_blank" || !name.startsWith("pic_")) return {};
    if (name == "pic_rhs") return common::StockPicture("pic_rhs_Stiff");
    static const QStringList kinds{"pic_l", "pic_lb", "pic_t", "pic_f", "pic_hp", "pic_usp", "pic_i"};
    if (!kinds.contains(name)) return {};
    return common::StockPicture(name + "_stiff");
}

common::PictureSource StockPictureSource() {
    return [](const QString& name) {
        QImage image = StockPicture(name);
        return image.isNull() ? common::DefaultPictureSource()(name) : image;
    };
}

QImage ProfileButtonPicture(ProfilePicture picture) {
    QImage image(kSize, kSize, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor steel(60, 60, 60);
    p.fillRect(2, 27, 28, 3, steel);  // plate
    auto bar = [&](int x, int y, int w, int h) { p.fillRect(x, y, w, h, steel); };
    switch (picture) {
    case ProfilePicture::L:
        bar(14, 4, 3, 23);
        bar(14, 4, 12, 3);
        break;
    case ProfilePicture::T:
        bar(14, 4, 3, 23);
        bar(8, 4, 15, 3);
        break;
    case ProfilePicture::FlatBar: bar(14, 4, 4, 23); break;
    case ProfilePicture::BulbFlat:
        bar(14, 8, 3, 19);
        p.setBrush(steel);
        p.setPen(Qt::NoPen);
        p.drawEllipse(QRectF(13, 3, 8, 8));
        break;
    case ProfilePicture::RHS:
        p.setPen(QPen(steel, 3));
        p.drawRect(9, 5, 14, 21);
        break;
    case ProfilePicture::Trapezoid: {
        p.setPen(QPen(steel, 3));
        const QPointF outline[] = {{6, 27}, {11, 5}, {21, 5}, {26, 27}};
        p.drawPolyline(outline, 4);
        break;
    }
    case ProfilePicture::I:
        bar(14, 7, 3, 20);
        bar(8, 4, 15, 3);
        bar(8, 24, 15, 3);
        break;
    }
    p.end();
    return image;
}

common::ProfileButtonPictures<ProfilePicture> ProfileButtonPictures() {
    return {kSize, [](const ProfilePicture& picture) { return ProfileButtonPicture(picture); }};
}

}  // namespace kolbars
