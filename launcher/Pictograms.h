#pragma once
// The suite's own pictures for the launcher's buttons and window icon.
#include <QIcon>

class QPainter;

namespace launcher {

enum class Pictogram {
    PlateField,      // Kolbar1: a plate under edge stresses
    PlateStrip,      // Kolbar2: a strip with a free edge and a linear stress
    StiffenedPanel,  // KolbarS: plate with stiffeners, in section
    Girder,          // KolbarG: stiffened plate on a deep girder, in section
};

QIcon PictogramIcon(Pictogram kind);
// Paints the pictogram on `p` in its own 96 x 64 units (what the icon shows).
void DrawPictogram(QPainter& p, Pictogram kind);

}  // namespace launcher
