#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace Engine {

// An sRGB colour with straight alpha, each channel 0..1. White by default.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  static constexpr Color Bytes(int r, int g, int b, int a = 255) {
    return {r / 255.f, g / 255.f, b / 255.f, a / 255.f};
  }
  static constexpr Color Hex(uint32_t rgb, float alpha = 1) {
    return Bytes(rgb >> 16 & 255, rgb >> 8 & 255, rgb & 255).WithAlpha(alpha);
  }
  // "#RGB", "#RRGGBB", "#RRGGBBAA" or a plain name such as "red".
  static std::optional<Color> Parse(std::string_view text);

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(const Color& o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kRed{1, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

constexpr Color Mix(const Color& from, const Color& to, float t) {
  return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
          from.a + (to.a - from.a) * t};
}

// Hue, saturation and value, each 0..1.
struct Hsv {
  float h = 0, s = 0, v = 0;
};
Hsv ToHsv(const Color& color);
Color FromHsv(const Hsv& hsv, float alpha = 1);

}  // namespace Engine
