#pragma once
// Helpers of the report tests: a girder state on the shipped tables and
// look-ups in what a recording surface kept.
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "common/core/Materials.h"
#include "common/core/Notifier.h"
#include "common/core/ProfileTables.h"
#include "common/core/RecordingSurface.h"
#include "kolbarg/engine/GirderEngine.h"

namespace kolbarg::testing {

// The new-project case, checked. The shipped tables give grade 2 "NV-32"
// (315 MPa up to 50 mm) and L row 0 150 x 90 x 9 x 9.
inline std::unique_ptr<GirderState> DefaultCase() {
    auto st = std::make_unique<GirderState>();
    EXPECT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, st->Materials).ok());
    st->MemberMaterials = st->Materials;
    EXPECT_TRUE(common::ReadProfileTables(MERVANE_DATA_DIR, st->Profiles).ok());
    SetDefaultInput(*st);
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    return st;
}

inline void Recheck(GirderState& st) {
    common::SilentNotifier quiet;
    Recalculate(st, quiet);
}

using common::DrawOp;

// The first text op with exactly this text (after `from` earlier matches).
inline std::optional<DrawOp> TextOp(const common::RecordingSurface& s, const std::string& text, int skip = 0) {
    for (const DrawOp& op : s.Ops())
        if (op.What == DrawOp::Kind::Text && op.Text == text && skip-- == 0) return op;
    return std::nullopt;
}

inline bool HasTextContaining(const common::RecordingSurface& s, const std::string& part) {
    for (const std::string& t : s.Texts())
        if (t.find(part) != std::string::npos) return true;
    return false;
}

// True when an op of this kind has these two points (lines, boxes by corners).
inline bool HasOp(const common::RecordingSurface& s, DrawOp::Kind kind, double x1, double y1, double x2, double y2,
                  double tol) {
    for (const DrawOp& op : s.OpsOf(kind))
        if (std::fabs(op.X1 - x1) < tol && std::fabs(op.Y1 - y1) < tol && std::fabs(op.X2 - x2) < tol &&
            std::fabs(op.Y2 - y2) < tol)
            return true;
    return false;
}

inline bool HasLine(const common::RecordingSurface& s, double x1, double y1, double x2, double y2, double tol = 1e-6) {
    return HasOp(s, DrawOp::Kind::Line, x1, y1, x2, y2, tol);
}

inline bool HasBox(const common::RecordingSurface& s, double x1, double y1, double x2, double y2, double tol = 1e-6) {
    return HasOp(s, DrawOp::Kind::Box, x1, y1, x2, y2, tol);
}

// True when some text op with exactly this text stands at (x, y).
inline bool HasTextAt(const common::RecordingSurface& s, const std::string& text, double x, double y,
                      double tol = 1e-3) {
    for (const DrawOp& op : s.Ops())
        if (op.What == DrawOp::Kind::Text && op.Text == text && std::fabs(op.X1 - x) < tol &&
            std::fabs(op.Y1 - y) < tol)
            return true;
    return false;
}

// Where the text stands, each of its occurrences as "(x, y)".
inline std::string PlacesOf(const common::RecordingSurface& s, const std::string& text) {
    std::string out;
    for (const DrawOp& op : s.Ops())
        if (op.What == DrawOp::Kind::Text && op.Text == text)
            out += " (" + std::to_string(op.X1) + ", " + std::to_string(op.Y1) + ")";
    return out.empty() ? " nowhere" : out;
}

// Expects a text at (x, y) within 1e-3 (any of its occurrences).
#define EXPECT_TEXT_AT(surface, text, x, y)                                          \
    EXPECT_TRUE(::kolbarg::testing::HasTextAt(surface, text, x, y))                  \
        << "no \"" << (text) << "\" at (" << (x) << ", " << (y) << "); it stands at" \
        << ::kolbarg::testing::PlacesOf(surface, text)

}  // namespace kolbarg::testing
