#pragma once
// A black-and-white print tells a failing result line without its colour:
// every ratio a page prints in the palette's red (above its limit, or not
// evaluated) is bold and underlined; no green ratio is underlined.
#include <gtest/gtest.h>

#include "common/core/RecordingSurface.h"
#include "common/core/ResultRow.h"

namespace drawtest {

// Checks the rule on a recorded page; returns how many red texts it holds.
inline int ExpectFailuresStandOut(const common::RecordingSurface& page) {
    int red = 0;
    for (const common::DrawOp& op : page.OpsOf(common::DrawOp::Kind::Text)) {
        if (op.Text.empty()) continue;
        if (op.State.ForeColor == common::PaletteColour(common::kColourRed)) {
            ++red;
            EXPECT_TRUE(op.State.Bold && op.State.Underline) << "failing \"" << op.Text << "\" does not stand out";
        } else if (op.State.ForeColor == common::PaletteColour(common::kColourGreen)) {
            EXPECT_FALSE(op.State.Underline) << "passing \"" << op.Text << "\" marked as failing";
        }
    }
    return red;
}

}  // namespace drawtest
