#pragma once
// Everything the stiffener check keeps between the input and the windows: one
// object per program, passed by reference; no globals.
#include <string>

#include "common/core/Materials.h"
#include "common/core/ProfileTables.h"
#include "kolbars/engine/StiffenerInput.h"
#include "kolbars/engine/StiffenerProfile.h"

namespace kolbars {

struct StiffenerState {
    StiffenerInput input;
    common::MaterialTable materials;
    common::ProfileTables tables;
    CurrentStiffener stiffener;

    // Error text of the last check; empty when every check could be evaluated.
    std::string CalcErrorText;
};

}  // namespace kolbars
