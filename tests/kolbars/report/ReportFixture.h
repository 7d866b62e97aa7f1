#pragma once
// Helpers of the stiffener report tests: the new-project case checked on the
// shipped tables, and look-ups in what a recording surface kept.
//
// Shipped tables: grade 2 "NV-32" (315 MPa up to 50 mm); rolled L row 0 is
// 150 x 90 x 9 x 9.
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
#include "kolbars/engine/Recalculate.h"
#include "kolbars/engine/StiffenerState.h"

namespace kolbars::testing {

inline std::unique_ptr<StiffenerState> DefaultCase() {
    auto st = std::make_unique<StiffenerState>();
    SetDefaultInput(*st);
    EXPECT_TRUE(common::ReadMaterials(MERVANE_DATA_DIR, st->Materials).ok());
    st->MemberMaterials = st->Materials;
    EXPECT_TRUE(common::ReadProfileTables(MERVANE_DATA_DIR, st->Profiles).ok());
    common::SilentNotifier quiet;
    Recalculate(*st, quiet);
    return st;
}

inline void Recheck(StiffenerState& st) {
    common::SilentNotifier quiet;
    Recalculate(st, quiet);
}

// The first text operation whose text is `text` (after `from`).
inline std::optional<common::DrawOp> FindText(const common::RecordingSurface& s, const std::string& text,
                                              std::size_t from = 0) {
    const auto& ops = s.Ops();
    for (std::size_t i = from; i < ops.size(); ++i)
        if (ops[i].What == common::DrawOp::Kind::Text && ops[i].Text == text) return ops[i];
    return std::nullopt;
}

inline bool HasTextStartingWith(const common::RecordingSurface& s, const std::string& prefix) {
    for (const std::string& t : s.Texts())
        if (t.rfind(prefix, 0) == 0) return true;
    return false;
}

inline bool HasLine(const common::RecordingSurface& s, double x1, double y1, double x2, double y2, double tol = 1e-6) {
    for (const common::DrawOp& op : s.OpsOf(common::DrawOp::Kind::Line))
        if (std::fabs(op.X1 - x1) < tol && std::fabs(op.Y1 - y1) < tol && std::fabs(op.X2 - x2) < tol &&
            std::fabs(op.Y2 - y2) < tol)
            return true;
    return false;
}

}  // namespace kolbars::testing
