#pragma once
// The links of the about boxes of every program of the suite, set here once.
namespace common {

inline constexpr const char* kProjectWebAddress = "https://mervane.example.org";
inline constexpr const char* kProjectMailAddress = "support@mervane.example.org";
inline constexpr const char* kProjectRightsLine = "Copyright (C) The Mervane project";

}  // namespace common
