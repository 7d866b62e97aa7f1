#include "common/core/SectionShapes.h"

namespace common {

const char* SectionCannotBeBuilt(SectionShape shape, const SectionSizes& d) {
    switch (shape) {
    case SectionShape::FlatBar: return nullptr;
    case SectionShape::L:
    case SectionShape::T:
    case SectionShape::I: {
        const bool flange = d.B > 0 && d.tf > 0;  // none leaves a flat bar
        if (!flange) return nullptr;
        if (!(d.B >= d.tw)) return "flange width B less than the web thickness tw: the flange does not cover its web";
        if (shape != SectionShape::L) return nullptr;
        if (!(d.a >= 0)) return "flange offset a negative: the flange stops short of the web";
        if (!(d.a <= d.B - d.tw)) return "flange offset a more than B - tw: the flange stops short of the web";
        return nullptr;
    }
    case SectionShape::Rhs:
        if (!(2 * d.tw < d.B)) return "walls overlap: 2 tw not less than the width B";
        if (!(2 * d.tw < d.H)) return "walls overlap: 2 tw not less than the height H";
        return nullptr;
    case SectionShape::Trapezoid:
        if (!(2 * d.tw < d.B)) return "webs overlap under the flange: 2 tw not less than the flange width B";
        if (!(2 * d.tw < d.B + 2 * d.a)) return "webs overlap at the plate: 2 tw not less than B + 2 a";
        return nullptr;
    }
    return nullptr;
}

}  // namespace common
