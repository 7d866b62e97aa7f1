#pragma once
// The maker the suite names: in the about boxes and on the printed pages.
namespace common {

inline constexpr const char* kProjectMaker = "The Mervane project";

}  // namespace common
