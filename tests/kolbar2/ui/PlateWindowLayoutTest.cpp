// The activation layout of the plate windows, worked by hand for a window of
// 15360 x 10944 twips (1024 x 729.6 pixels at 96 dpi) with the input frame at
// its design size 5775 x 5385 and the result picture 135 twips inside its frame.
#include <gtest/gtest.h>

#include "common/ui/PlateWindowParts.h"

namespace {

struct Expected {
    const char* program;
    common::PlateLayoutFactors factors;
    QRect fr2, pic2, fr3, pic3;
};

TEST(PlateWindowLayout, FramesAndPicturesOfBothPlatePrograms) {
    const Expected cases[] = {
        // Kolbar2: W2 = 15360 - 5775 - 0.03 x 15360 = 9124.2 -> 9124, left 5775 + 307.2 -> 6082;
        // pic2 0.96 x 9124 = 8759.04 -> 8759 by 0.92 x 5385 = 4954.2 -> 4954, left 182.48 -> 182,
        // top (5385 - 4954.2) x 0.65 = 280.02 -> 280; W3 = 0.98 x 15360 = 15052.8 -> 15053,
        // H3 = 10944 - 5385 - 875.52 = 4683.48 -> 4683, top 5385; pic3 0.98 x 15053 = 14751.94 -> 14752
        // by 0.9 x 4683 = 4214.7 -> 4215, top (4683 - 4214.7) x 0.65 = 304.4 -> 304.
        {"Kolbar2", common::kPlate2Layout, QRect(6082, 0, 9124, 5385), QRect(182, 280, 8759, 4954),
         QRect(154, 5385, 15053, 4683), QRect(135, 304, 14752, 4215)},
        // Kolbar1: W2 = 15360 - 5775 - 614.4 = 8970.6 -> 8971; pic2 8612.16 -> 8612, left 179.42 -> 179;
        // W3 = 0.97 x 15360 = 14899.2 -> 14899, H3 = 10944 - 5385 - 984.96 = 4574.04 -> 4574,
        // top 1.01 x 5385 = 5438.85 -> 5439; pic3 14601.02 -> 14601 by 4116.6 -> 4117, top 297.31 -> 297.
        {"Kolbar1", common::kPlate1Layout, QRect(6082, 0, 8971, 5385), QRect(179, 280, 8612, 4954),
         QRect(154, 5439, 14899, 4574), QRect(135, 297, 14601, 4117)},
    };
    for (const Expected& e : cases) {
        const common::PlateLayout l = common::LayOutPlateWindow(15360, 10944, 5775, 5385, 135, e.factors);
        EXPECT_EQ(l.fr1, QRect(154, 0, 5775, 5385)) << e.program;  // left 0.01 x 15360 = 153.6
        EXPECT_EQ(l.fr2, e.fr2) << e.program;
        EXPECT_EQ(l.pic2, e.pic2) << e.program;
        EXPECT_EQ(l.fr3, e.fr3) << e.program;
        EXPECT_EQ(l.pic3, e.pic3) << e.program;
    }
}

TEST(PlateWindowLayout, StartSizeFollowsTheScreenResolution) {
    EXPECT_EQ(common::PlateWindowSize(96), QSize(1024, 730));   // 0.95 x 768 = 729.6
    EXPECT_EQ(common::PlateWindowSize(120), QSize(1280, 912));  // x 1.25: 1280 by 912
}

}  // namespace
