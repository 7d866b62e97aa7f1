#pragma once
// The stiffener program's stock pictures: the figure of each profile kind
// (the profile under its plate with the names of its dimensions, as the
// girder program draws its stiffener figures) for the profile dialogs'
// figure box and the report page.
//
// Names as the stiffener drawings use them: "pic_l", "pic_lb", "pic_t",
// "pic_f", "pic_hp", "pic_rhs", "pic_usp", "pic_i". "pic_blank" and any other
// name give a null image (nothing is painted).
//
// The profile button's faces are the program's own small outlines, 32
// pixels square.
#include <QImage>
#include <QString>

#include "common/ui/PainterSurface.h"
#include "common/ui/StockPictures.h"
#include "kolbars/engine/StiffenerProfile.h"

namespace kolbars {

QImage StockPicture(const QString& name);

// The picture source of the program's picture boxes and printer pages.
common::PictureSource StockPictureSource();

// The face of the profile button: the outline of the stiffener kind, standing
// on its plate.
QImage ProfileButtonPicture(ProfilePicture picture);
common::ProfileButtonPictures<ProfilePicture> ProfileButtonPictures();

}  // namespace kolbars
