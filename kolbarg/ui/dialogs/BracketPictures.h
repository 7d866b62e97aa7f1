#pragma once
// The pictures of the three bracket types of the bracket guideline, drawn in
// code: an end bracket in the corner between the girder's flange and its
// support, both arms a long, the free edge from toe to toe.
//   type 1: no stiffener; d0 from the corner to the free edge;
//   type 2: the free edge stiffened (s1); d1 from the corner to it;
//   type 3: the free edge stiffened (s1) and a second stiffener (s2)
//           parallel to it; d2 from the corner to s2, d1 from s2 to s1.
// The depths are measured square to the free edge: for arms a they are
// a / sqrt 2 together, the "d >= a / sqrt 2" of the guideline.
#include <QIcon>
#include <QPixmap>

class QPainter;

namespace kolbarg {

// The picture box of the window, 155 by 148 pixels.
inline constexpr int kBracketPictureWidth = 155;
inline constexpr int kBracketPictureHeight = 148;
// The faces of the three type buttons.
inline constexpr int kBracketButtonPicture = 40;

// The picture of a type (1, 2 or 3) with the names of its dimensions; any
// other type gives a null pixmap.
QPixmap BracketPicture(int type);
// The same drawing on any painter, in the picture's pixels; any other type
// draws nothing.
void DrawBracketPicture(QPainter& p, int type);

// The face of a type's button: the bracket without lettering and the type's
// number in the free corner.
QIcon BracketButtonIcon(int type);

}  // namespace kolbarg
