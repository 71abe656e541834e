#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace App {

// 1234567 gives "1,234,567", whatever the player's language.
std::string FormatThousands(int64_t value);

// Empty, or white space only.
bool IsBlank(std::string_view text);

}  // namespace App
