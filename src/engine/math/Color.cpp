/*
 * Turns text into colours and converts between RGB and HSV. Parse sends text that starts with # to
 * ParseHex and looks up the rest in the name table; text that neither accepts gives an empty
 * optional. ToHsv drops alpha, so FromHsv takes it as an argument.
 */
#include "engine/math/Color.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <string>

namespace Engine {
namespace {

constexpr std::pair<std::string_view, uint32_t> kNames[] = {
    {"aqua", 0x00ffff},      {"black", 0x000000},   {"blue", 0x0000ff},    {"brown", 0xa52a2a},  {"cyan", 0x00ffff},
    {"darkblue", 0x00008b},  {"fuchsia", 0xff00ff}, {"gray", 0x808080},    {"green", 0x008000},  {"grey", 0x808080},
    {"lightblue", 0xadd8e6}, {"lime", 0x00ff00},    {"magenta", 0xff00ff}, {"maroon", 0x800000}, {"navy", 0x000080},
    {"olive", 0x808000},     {"orange", 0xffa500},  {"purple", 0x800080},  {"red", 0xff0000},    {"silver", 0xc0c0c0},
    {"teal", 0x008080},      {"white", 0xffffff},   {"yellow", 0xffff00},
};

std::optional<Color> ParseHex(std::string_view digits) {
  uint32_t value = 0;
  const char* end = digits.data() + digits.size();
  // Stopping early means a character that is not a hex digit. Empty or overlong text passes this
  // test and is turned away by the length checks below.
  if (std::from_chars(digits.data(), end, value, 16).ptr != end) return std::nullopt;
  // Times 17 doubles a digit: 8 becomes 136, which is 0x88, and f becomes 255.
  if (digits.size() == 3) return Color::Bytes((value >> 8) * 17, (value >> 4 & 15) * 17, (value & 15) * 17);
  if (digits.size() == 6) return Color::Hex(value);
  if (digits.size() == 8) return Color::Hex(value >> 8, (value & 255) / 255.f);
  return std::nullopt;
}

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
  if (text.starts_with('#')) return ParseHex(text.substr(1));
  std::string lower(text);
  // The cast is needed because tolower is undefined for negative char values.
  for (char& letter : lower) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  for (const auto& [name, rgb] : kNames) {
    if (name == lower) return Hex(rgb);
  }
  return std::nullopt;
}

Hsv ToHsv(const Color& color) {
  const float high = std::max({color.r, color.g, color.b});
  const float range = high - std::min({color.r, color.g, color.b});
  // A grey has no hue, and both divisions below would be by zero for black.
  if (range == 0) return {0, 0, high};
  // The hue circle has six sectors, with red at 0, green at 2 and blue at 4. For (1, 0, 0.5) this
  // gives -0.5, which wraps to 5.5 and ends as a hue of about 0.92.
  const float sector = high == color.r   ? (color.g - color.b) / range
                       : high == color.g ? 2 + (color.b - color.r) / range
                                         : 4 + (color.r - color.g) / range;
  return {(sector < 0 ? sector + 6 : sector) / 6, range / high, high};
}

Color FromHsv(const Hsv& hsv, float alpha) {
  const auto channel = [&](float offset) {
    // Any hue wraps into one turn first. Pure red has hue 0: offset 5 clamps to 0 and keeps the
    // full value, while offsets 3 and 1 clamp to 1 and give 0.
    const float sector = std::fmod(offset + (hsv.h - std::floor(hsv.h)) * 6, 6.f);
    return hsv.v * (1 - hsv.s * std::clamp(std::min(sector, 4 - sector), 0.f, 1.f));
  };
  return {channel(5), channel(3), channel(1), alpha};
}

}  // namespace Engine
