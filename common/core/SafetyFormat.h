#pragma once
// The safety formats of the girder and stiffener checks and the material
// factor each one sets.
#include <cstdint>

namespace common {

// LRFD (DNV-OS-C101) and WSD (DNV-OS-C201), as a case's SafetyFormat stores them.
inline constexpr std::int16_t kLrfd = 0;
inline constexpr std::int16_t kWsd = 1;

// The material factor a safety format sets: gm = 1.15 for LRFD, 1.0 for WSD.
constexpr float MaterialFactorOf(std::int16_t format) { return format == kLrfd ? 1.15f : 1.0f; }

// Sets the case's safety format and with it its material factor gm.
template <class Input>
void SetSafetyFormat(Input& in, std::int16_t format) {
    in.SafetyFormat = format;
    in.gm = MaterialFactorOf(format);
}

}  // namespace common
