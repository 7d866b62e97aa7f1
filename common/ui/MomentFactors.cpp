#include "common/ui/MomentFactors.h"

#include "common/core/NumberFormat.h"

#include <cmath>

namespace common {

std::string MomentFactorText(double km) {
    if (km == kNoMoment) return "-";
    return FormatNumber(km, std::nearbyint(km) == km ? "#0" : "#0.0");
}

std::string ShearFactorText(double kTau) { return FormatNumber(kTau, "0.00"); }

}  // namespace common
