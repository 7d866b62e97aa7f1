#pragma once
// The links of the about boxes of every program of the suite, set here once.
// The project has no web site or mail address of its own yet: an empty
// address shows no link at all, rather than one that leads nowhere.
#include "common/core/ProjectMaker.h"

namespace common {

struct ProjectLinks {
    const char* webAddress = "";   // with its scheme, "https://..."
    const char* mailAddress = "";  // without "mailto:"
};

inline constexpr ProjectLinks kProjectLinks{};
inline constexpr const char* kProjectRightsPrefix = "Copyright (C) ";  // then kProjectMaker

}  // namespace common
