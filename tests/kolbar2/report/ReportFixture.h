#pragma once
// The strip cases the drawing tests use, checked first by the engine, on the
// shipped material table (row 0 NV-NS: 235 MPa up to 50 mm; row 2 NV-32:
// 315 MPa up to 50 mm).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "common/core/Notifier.h"
#include "common/core/RecordingSurface.h"
#include "kolbar2/engine/StripCheck.h"

namespace kolbar2::test {

// s 400, t 10, NV-NS (235 MPa), gm 1.15, UF 1.0, the given edge stresses, rechecked.
inline Plate2State CheckedStrip(float sigxA, float sigxB) {
    Plate2State state;
    const common::TableRead r = common::ReadMaterials(MERVANE_DATA_DIR, state.Materials);
    EXPECT_TRUE(r.ok()) << r.detail;
    SetDefaultInput(state);
    state.Input.MaterialIndex = 0;
    state.Input.SigxA = common::StoredNumber(static_cast<float>(sigxA));
    state.Input.SigxB = sigxB;
    common::RecordingNotifier notifier;
    Recalculate(state, notifier);
    EXPECT_TRUE(notifier.texts.empty());
    return state;
}

inline bool Near(double a, double b, double tol = 1e-6) { return std::fabs(a - b) <= tol; }

inline bool HasLine(const common::RecordingSurface& g, double x1, double y1, double x2, double y2, double tol = 1e-6) {
    for (const common::DrawOp& op : g.OpsOf(common::DrawOp::Kind::Line))
        if (Near(op.X1, x1, tol) && Near(op.Y1, y1, tol) && Near(op.X2, x2, tol) && Near(op.Y2, y2, tol)) return true;
    return false;
}

// The first text op with exactly this text; What is Clear when there is none.
inline common::DrawOp TextOp(const common::RecordingSurface& g, const std::string& text) {
    for (const common::DrawOp& op : g.OpsOf(common::DrawOp::Kind::Text))
        if (op.Text == text) return op;
    common::DrawOp none;
    none.What = common::DrawOp::Kind::Clear;
    return none;
}

inline bool HasText(const common::RecordingSurface& g, const std::string& text) {
    return TextOp(g, text).What == common::DrawOp::Kind::Text;
}

}  // namespace kolbar2::test
