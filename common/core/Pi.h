#pragma once
// pi as every check takes it.

namespace common {

// pi is 3.141593, to seven figures, on purpose and not std::numbers::pi: the
// results and the golden files are worked out with this value, and a closer
// pi would move the last digits of buckling stresses and usage factors.
// KolbarG takes it as this double; KolbarS as the single kPiSingle, the
// float nearest to it (3.1415929794...).
inline constexpr double kPi = 3.141593;
inline constexpr float kPiSingle = static_cast<float>(kPi);
static_assert(kPiSingle == 3.1415929794311523f, "the single of 3.141593");

}  // namespace common
