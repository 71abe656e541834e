// Conversions between UTF-8 text and bytes. Each throws std::runtime_error for input that is not what it claims to be.
#pragma once

#include <string>
#include <string_view>

namespace App::Encoding {

std::string ToUtf16Le(std::string_view text);
std::string FromUtf16Le(std::string_view bytes);
// UTF-8, unless a byte-order mark says otherwise.
std::string FromTextFile(std::string_view bytes);

// One line, with padding.
std::string ToBase64(std::string_view bytes);
// White space is ignored.
std::string FromBase64(std::string_view text);

}  // namespace App::Encoding
