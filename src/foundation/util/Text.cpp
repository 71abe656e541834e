/*
 * Formats and tests text without consulting any locale.
 */
#include "foundation/util/Text.h"

#include <fmt/format.h>

namespace App {

std::string FormatThousands(int64_t value) {
  constexpr int kGroupSize = 3;
  std::string text = fmt::to_string(value);
  const int firstDigit = value < 0 ? 1 : 0;
  // Works from the right, so positions still to come stay valid: 1234567 gets commas at 4 and 1.
  // For -123 it stops at 1, leaving no comma after the sign.
  for (int at = static_cast<int>(text.size()) - kGroupSize; at > firstDigit; at -= kGroupSize) text.insert(at, 1, ',');
  return text;
}

bool IsBlank(std::string_view text) { return text.find_first_not_of(" \t\n\v\f\r") == std::string_view::npos; }

}  // namespace App
