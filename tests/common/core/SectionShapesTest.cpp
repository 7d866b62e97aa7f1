#include "common/core/SectionShapes.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>

namespace {

using common::SectionCannotBeBuilt;
using common::SectionShape;

// One case per rule, with the section on its boundary and one just past it.
TEST(SectionShapes, EachRuleAndItsBoundary) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        SectionShape shape;
        common::SectionSizes d;  // H, B, tw, tf, a
        const char* refusal;     // a piece of the reason; nullptr: the section is built
    };
    const Case cases[] = {
        {"flat bar", SectionShape::FlatBar, {200, 0, 10, 0, 0}, nullptr},
        // A flange covers its web; B = tw is a flange flush with the web.
        {"T flange as wide as the web", SectionShape::T, {200, 9, 9, 12, 0}, nullptr},
        {"T flange narrower than the web", SectionShape::T, {200, 8.9, 9, 12, 0}, "flange width B less than"},
        {"I flange as wide as the web", SectionShape::I, {200, 9, 9, 12, 0}, nullptr},
        {"I flange narrower than the web", SectionShape::I, {200, 8.9, 9, 12, 0}, "flange width B less than"},
        {"L flange narrower than the web", SectionShape::L, {200, 8.9, 9, 12, 0}, "flange width B less than"},
        {"T without a flange (B 0)", SectionShape::T, {200, 0, 9, 12, 0}, nullptr},
        {"T without a flange (tf 0)", SectionShape::T, {200, 5, 9, 0, 0}, nullptr},
        // The L's flange reaches over its web: 0 <= a <= B - tw.
        {"L plain", SectionShape::L, {200, 90, 9, 12, 0}, nullptr},
        {"L offset below 0", SectionShape::L, {200, 90, 9, 12, -0.1}, "flange offset a negative"},
        {"L web at the flange's other end", SectionShape::L, {200, 90, 9, 12, 81}, nullptr},
        {"L flange beside the web", SectionShape::L, {200, 90, 9, 12, 81.1}, "flange offset a more than B - tw"},
        {"L flange detached", SectionShape::L, {200, 90, 9, 12, 200}, "flange offset a more than B - tw"},
        // RHS walls: 2 tw < B and 2 tw < H; walls that touch leave no hollow.
        {"RHS", SectionShape::Rhs, {200, 90, 9, 0, 0}, nullptr},
        {"RHS side walls overlap", SectionShape::Rhs, {200, 10, 9, 0, 0}, "2 tw not less than the width B"},
        {"RHS side walls touch", SectionShape::Rhs, {200, 18, 9, 0, 0}, "2 tw not less than the width B"},
        {"RHS side walls just apart", SectionShape::Rhs, {200, 18.1, 9, 0, 0}, nullptr},
        {"RHS top and bottom touch", SectionShape::Rhs, {18, 90, 9, 0, 0}, "2 tw not less than the height H"},
        {"RHS top and bottom just apart", SectionShape::Rhs, {18.1, 90, 9, 0, 0}, nullptr},
        // Trapezoid webs: apart under the flange (2 tw < B) and at the plate
        // (2 tw < B + 2 a).
        {"trapezoid", SectionShape::Trapezoid, {200, 90, 9, 9, 50}, nullptr},
        {"trapezoid webs touch under the flange", SectionShape::Trapezoid, {200, 18, 9, 9, 50}, "under the flange"},
        {"trapezoid webs just apart", SectionShape::Trapezoid, {200, 18.1, 9, 9, 0}, nullptr},
        {"trapezoid webs touch at the plate", SectionShape::Trapezoid, {200, 40, 9, 9, -11}, "at the plate"},
        {"trapezoid webs just apart at the plate", SectionShape::Trapezoid, {200, 40, 9, 9, -10.9}, nullptr},
        // A NaN is refused by the rule it enters.
        {"RHS B NaN", SectionShape::Rhs, {200, nan, 9, 0, 0}, "width B"},
        {"L a NaN", SectionShape::L, {200, 90, 9, 12, nan}, "flange offset a"},
        {"T B NaN with a flange", SectionShape::T, {200, 90, nan, 12, 0}, "flange width B"},
    };
    for (const Case& c : cases) {
        const char* why = SectionCannotBeBuilt(c.shape, c.d);
        if (!c.refusal) {
            EXPECT_EQ(why, nullptr) << c.name << ": " << why;
            continue;
        }
        ASSERT_NE(why, nullptr) << c.name;
        EXPECT_NE(std::string(why).find(c.refusal), std::string::npos) << c.name << ": " << why;
    }
}

}  // namespace
