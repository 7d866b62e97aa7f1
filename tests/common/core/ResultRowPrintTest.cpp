// A printed result row on the recording surface (10-point type, a character
// 100 twips wide, the scale in twips): its ratio and limit stand inside the
// right edge, clear of the text before them.
#include "common/core/RecordingSurface.h"
#include "common/core/ReportText.h"

#include <gtest/gtest.h>

#include <string>

using namespace common;

namespace {

// Ratio column 5000, right edge 6000. The ratio "0.59" and its limit
// " < 1.00 (Eq 7.53)" take 21 characters, 2100 twips: from the column they
// would end at 7100, so they stand at 6000 - 2100 = 3900 and the row's text
// must end a blank before that, at 3800.
constexpr double kRatioColumn = 5000, kRightEdge = 6000;

// A row whose label is 20 characters long and whose label and values are
// `textChars` long.
ResultRow Row(std::size_t textChars) {
    return {"UF2p = " + std::string(13, 'N'), std::string(textChars - 20, '1'), "0.59", " < 1.00 (Eq 7.53)",
            kColourGreen};
}

}  // namespace

TEST(ResultRowPrint, RatioAndLimitStayInsideTheEdgeAndClearOfTheText) {
    struct Case {
        std::size_t chars;  // of label and values
        int further;        // lines
    };
    // 38 characters end at 3800: one line. 39 end at 3900, 49 at 4900 (still
    // before the ratio column): the values go to the next line.
    for (const Case& c : {Case{38, 0}, Case{39, 1}, Case{49, 1}}) {
        RecordingSurface s;
        s.SetFontSize(10);
        const ResultRow row = Row(c.chars);
        EXPECT_EQ(PrintWrappedResultRow(s, row, 0, 0, kRatioColumn, kRightEdge), c.further) << c.chars;
        const std::vector<DrawOp> texts = s.OpsOf(DrawOp::Kind::Text);
        ASSERT_GE(texts.size(), 3u);
        const DrawOp &ratio = texts[texts.size() - 2], &limit = texts.back(), &before = texts[texts.size() - 3];
        EXPECT_EQ(ratio.Text, "0.59");
        EXPECT_DOUBLE_EQ(ratio.X1, 3900) << c.chars;
        EXPECT_DOUBLE_EQ(limit.X1 + limit.X2, kRightEdge) << c.chars;
        EXPECT_EQ(limit.Y1, ratio.Y1);
        if (before.Y1 == ratio.Y1) {
            EXPECT_LE(before.X1 + before.X2, ratio.X1 - 100) << c.chars;
        }
    }
}
