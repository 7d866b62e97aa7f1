#pragma once
// The suite's own pictures for the launcher's buttons and window icon.
#include <QIcon>

namespace launcher {

enum class Pictogram {
    PlateField,      // Kolbar1: a plate under edge stresses
    PlateStrip,      // Kolbar2: a strip with a free edge and a linear stress
    StiffenedPanel,  // KolbarS: plate with stiffeners, in section
    Girder,          // KolbarG: stiffened plate on a deep girder, in section
};

QIcon PictogramIcon(Pictogram kind);

}  // namespace launcher
