// The result rows of the pages on the recording surface (a character is
// FontSize x 10 twips wide).
#include "common/core/RecordingSurface.h"
#include "common/core/ReportText.h"
#include "common/core/ResultRow.h"

#include <gtest/gtest.h>

#include <string>

using namespace common;

namespace {

const DrawOp* TextOp(const RecordingSurface& s, const std::string& text) {
    for (const DrawOp& op : s.Ops())
        if (op.What == DrawOp::Kind::Text && op.Text == text) return &op;
    return nullptr;
}

}  // namespace

// An interaction row whose label and values end exactly at the ratio column
// stands on one line with its ratio there; one character more and the values
// go to the next line, ending before the ratio column, with the ratio beside
// them.
TEST(ReportText, WrappedResultRowBreaksOnlyPastTheRatioColumn) {
    ResultRow row;
    row.Label = "UF2p=Nsd/Nkp2Rd+(M2Sd+NSd*z)/(Mp2Rd*(1-Nsd/Ne))+u = ";
    row.Values = "1200.0/3400.0+(5.0+1200.0*0.1)/(90.0*(1-0.3))+0.0 = ";
    row.Ratio = "0.35";
    row.Reference = "  < 1.00  (Eq 7.53)";
    const std::string whole = row.Label + row.Values;
    for (int over : {0, 1}) {
        RecordingSurface s;
        s.Scale(0, 0, 800, 100);
        s.SetFontSize(9);
        const double column = 5, line = 10;
        const double ratioColumn = column + s.TextWidth(whole) - over * s.TextWidth("x");
        EXPECT_EQ(PrintWrappedResultRow(s, row, line, column, ratioColumn, 790), over);
        const DrawOp* ratio = TextOp(s, row.Ratio);
        ASSERT_TRUE(ratio) << over;
        EXPECT_DOUBLE_EQ(ratio->X1, ratioColumn) << over;
        EXPECT_DOUBLE_EQ(ratio->Y1, line + over) << over;
        if (over == 0) {
            const DrawOp* text = TextOp(s, whole);
            ASSERT_TRUE(text);
            EXPECT_DOUBLE_EQ(text->Y1, line);
            continue;
        }
        const DrawOp* label = TextOp(s, row.Label);
        const DrawOp* values = TextOp(s, row.Values);
        ASSERT_TRUE(label && values);
        EXPECT_DOUBLE_EQ(label->Y1, line);
        EXPECT_DOUBLE_EQ(values->Y1, line + 1);
        EXPECT_LE(values->X1 + s.TextWidth(row.Values), ratioColumn + 1e-9);
    }
}

// A text too wide for its room keeps as many characters as fit, the first
// half from its start, around "..."; where not even "..." fits, "..." is
// still what stands for it (a character is 100 twips wide at 10 points).
TEST(ReportText, ShortenedInMiddleKeepsWhatFitsAroundThreeDots) {
    RecordingSurface s;
    s.SetFontSize(10);
    // clang-format off
    const struct { double width; const char* shown; } cases[] = {
        {1000, "abcdefghij"}, {999, "abc...hij"}, {800, "abc...ij"}, {400, "a..."},
        {300, "..."},         {299, "..."},       {0, "..."},
    };
    // clang-format on
    for (const auto& c : cases) EXPECT_EQ(ShortenedInMiddle(s, "abcdefghij", c.width), c.shown) << c.width;
}
