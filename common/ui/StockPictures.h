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
#include <QIcon>
#include <QImage>
#include <QPointF>
#include <QString>

#include <string>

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

// A button face from a stock picture name; a null icon for an unknown name.
QIcon StockIcon(const std::string& name);

}  // namespace common
