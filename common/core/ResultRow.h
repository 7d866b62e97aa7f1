#pragma once
// One check result as an engine leaves it for the result list and the report.
#include <cstdint>
#include <string>

namespace common {

inline constexpr std::int16_t kColourGreen = 2;  // within the allowed usage factor
inline constexpr std::int16_t kColourRed = 4;    // above it, or not evaluated
inline constexpr double kNotComputed = -2;       // marker of a usage factor not computed

struct ResultRow {
    std::string Label;
    std::string Values;
    std::string Ratio;
    std::string Reference;
    std::int16_t Colour = 0;

    bool Shown() const { return !Label.empty(); }
};

}  // namespace common
