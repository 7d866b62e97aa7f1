#pragma once
// The stock section pictures, drawn in code: the figures of the profile
// kinds (227 by 228 pixels, the profile under its plate flange with the names
// of its dimensions) for the girder dialogs and report, the stiffener figures
// (the girder program's stiffener dialogs and the stiffener program's
// dialogs and report), and the small faces of the two profile buttons.
//
// Names: girder figures "pic_l", "pic_lb", "pic_t", "pic_f", "pic_hp",
// "pic_rhs", "pic_usp"; stiffener figures the same with "_stiff" (and
// "pic_i_stiff", "pic_rhs_Stiff"); girder button faces "pic_gird_small_l",
// "_t", "_fb", "_hp", "_rhs", "_u"; stiffener button faces "pic_small_l",
// "_t", "_fb", "_hp", "_rhs", "_u", "_i". "pic_blank" and any other name
// give a null image (an empty figure box, nothing painted).
//
// mervane_stock_pictures() (common/ui/StockPictures.cmake) draws them at build
// time into a program's resources, where picture boxes and printer pages find
// them by name (":/pictures/<name>.png").
#include <QImage>
#include <QPointF>
#include <QString>

#include <functional>
#include <string>

class QAbstractButton;
class QPainter;

namespace common {

inline constexpr int kStockPictureWidth = 227;
inline constexpr int kStockPictureHeight = 228;
inline constexpr int kButtonPictureSize = 40;

QImage StockPicture(const QString& name);
// Paints the stock picture `name` on `p` at the picture's own size (the
// figure 227 x 228, a button face 40 x 40); false for a name of no picture.
bool DrawStockPicture(QPainter& p, const QString& name);

// A dimension line from a to b in any direction, with a tick across each end
// reaching `tick` pixels to either side.
void DimensionLine(QPainter& p, QPointF a, QPointF b, double tick = 3);

// A program's pictures of its profile kinds for the face of a profile
// button: the picture of a kind, `size` pixels square, or a null image for a
// kind without one.
template <class Kind>
struct ProfileButtonPictures {
    int size = kButtonPictureSize;
    std::function<QImage(const Kind&)> picture;
};

// Gives a profile button the face of its kind: the picture, shown at `size`
// pixels square; a null picture leaves the button without an icon. True
// where the button shows a picture.
bool SetProfileButtonPicture(QAbstractButton& button, const QImage& picture, int size);

template <class Kind>
bool SetProfileButtonPicture(QAbstractButton& button, const ProfileButtonPictures<Kind>& pictures, const Kind& kind) {
    return SetProfileButtonPicture(button, pictures.picture(kind), pictures.size);
}

// The girder program's button faces: the stock pictures by name.
ProfileButtonPictures<std::string> StockButtonPictures();

}  // namespace common
