// Arithmetic for coins and prices: a result too large for an int stops at the limit instead of wrapping round.
#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

namespace App {

constexpr int Saturate(int64_t value) {
  return static_cast<int>(std::clamp<int64_t>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}
constexpr int SaturatingAdd(int a, int b) { return Saturate(int64_t{a} + b); }
constexpr int SaturatingSubtract(int a, int b) { return Saturate(int64_t{a} - b); }
constexpr int SaturatingMultiply(int a, int b) { return Saturate(int64_t{a} * b); }

// Cuts off the fraction. Not-a-number gives 0.
constexpr int SaturatingToInt(double value) {
  if (value != value) return 0;
  return static_cast<int>(std::clamp<double>(value, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace App
