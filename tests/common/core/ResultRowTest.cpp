// A result row's verdict: the colour and the comparison of its reference
// follow the usage factor, so that a failing line never reads as a pass.
#include "common/core/ResultRow.h"

#include <gtest/gtest.h>

#include <limits>
#include <utility>

namespace {

struct VerdictCase {
    double uf, allowed;
    const char* reference;
    std::int16_t colour;
    const char* written;
};

TEST(ResultRowTest, VerdictWritesTheComparisonTheWayItHolds) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const VerdictCase cases[] = {
        {1.39, 1.00, " < 1.00  (Eq 7.50)", common::kColourRed, " > 1.00  (Eq 7.50)"},
        {0.62, 1.00, " < 1.00  (Eq 7.50)", common::kColourGreen, " < 1.00  (Eq 7.50)"},
        // On the limit the check passes: nothing changes.
        {0.90, 0.90, "  < 0.90  (Ch 7.8)", common::kColourGreen, "  < 0.90  (Ch 7.8)"},
        {0.9000001, 0.90, "  < 0.90  (Ch 7.8)", common::kColourRed, "  > 0.90  (Ch 7.8)"},
        // Not computed: green by the number, never turned into a failure text.
        {common::kNotComputed, 1.00, " < 1.00", common::kColourGreen, " < 1.00"},
        // No number: red, and never written as a pass.
        {nan, 1.00, " < 1.00", common::kColourRed, " > 1.00"},
        {1.00, nan, "  < 1.00  (Eq 7.50)", common::kColourRed, "  > 1.00  (Eq 7.50)"},
        // A reference without a comparison stays as it is.
        {2.0, 1.00, "  (Eq 8.31)", common::kColourRed, "  (Eq 8.31)"},
    };
    for (const VerdictCase& c : cases) {
        common::ResultRow row;
        row.Reference = c.reference;
        common::SetVerdict(row, c.uf, c.allowed);
        EXPECT_EQ(row.Reference, c.written) << c.uf;
        EXPECT_EQ(row.Colour, c.colour) << c.uf;
        // Writing it again changes nothing more.
        common::WriteComparison(row, c.uf, c.allowed);
        EXPECT_EQ(row.Reference, c.written) << c.uf;
    }
}

// One rule for every program: a line that is not evaluated is red and never
// shows "<" before its limit; a reference without a limit stays as it is.
TEST(ResultRowTest, NotEvaluatedNeverReadsAsAPass) {
    const std::pair<const char*, const char*> cases[] = {
        {"  < 1.00  (Eq 7.50)", "  > 1.00  (Eq 7.50)"},
        {" < 0.90", " > 0.90"},
        {"  > 1.00  (Eq 7.50)", "  > 1.00  (Eq 7.50)"},
        {" (no transverse resistance)  (Ch 6.3)", " (no transverse resistance)  (Ch 6.3)"},
        {"", ""},
    };
    for (const auto& [reference, written] : cases) {
        common::ResultRow row{"UF1s = ", "not evaluated = ", "n/a", reference, common::kColourGreen};
        common::SetNotEvaluated(row);
        EXPECT_EQ(row.Reference, written) << reference;
        EXPECT_EQ(row.Colour, common::kColourRed) << reference;
    }
}

}  // namespace
