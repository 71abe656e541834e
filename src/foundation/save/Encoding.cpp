/*
 * Converts text between UTF-8 and UTF-16 through iconv, and bytes to and from Base64 through
 * OpenSSL. Convert and the Base64 functions make a buffer large enough for the longest result, let
 * the library fill it, and then cut it to what was written.
 */
#include "foundation/save/Encoding.h"

#include <fmt/core.h>
#include <iconv.h>
#include <openssl/evp.h>

#include <cctype>
#include <stdexcept>

namespace App::Encoding {
namespace {

// Base64 writes each three bytes as four digits.
constexpr size_t kGroupBytes = 3;
constexpr size_t kGroupDigits = 4;

unsigned char* BytesOf(std::string& text) { return reinterpret_cast<unsigned char*>(text.data()); }

std::string Convert(std::string_view input, const char* from, const char* to) {
  const iconv_t converter = iconv_open(to, from);
  if (reinterpret_cast<intptr_t>(converter) == -1) throw std::runtime_error(fmt::format("no converter to {}", to));

  // Between UTF-8 and UTF-16 nothing more than doubles.
  std::string output(input.size() * 2, '\0');
  char* in = const_cast<char*>(input.data());
  char* out = output.data();
  size_t inLeft = input.size();
  size_t outLeft = output.size();
  // iconv stops at the first sequence it cannot convert and leaves the rest counted in inLeft,
  // which the check below relies on. Closing comes before that check so that a throw does not leak
  // the converter.
  iconv(converter, &in, &inLeft, &out, &outLeft);
  iconv_close(converter);
  if (inLeft > 0) throw std::runtime_error(fmt::format("the text is not {}", from));
  output.resize(output.size() - outLeft);
  return output;
}

}  // namespace

std::string ToUtf16Le(std::string_view text) { return Convert(text, "UTF-8", "UTF-16LE"); }

std::string FromUtf16Le(std::string_view bytes) { return Convert(bytes, "UTF-16LE", "UTF-8"); }

std::string FromTextFile(std::string_view bytes) {
  constexpr std::string_view kUtf8Mark = "\xEF\xBB\xBF";
  // The "UTF-16" converter takes the byte order from the mark and drops it. The UTF-8 mark has to
  // be cut off by hand.
  if (bytes.starts_with("\xFF\xFE") || bytes.starts_with("\xFE\xFF")) return Convert(bytes, "UTF-16", "UTF-8");
  return std::string(bytes.starts_with(kUtf8Mark) ? bytes.substr(kUtf8Mark.size()) : bytes);
}

std::string ToBase64(std::string_view bytes) {
  // The last +1 is for the zero byte that EVP_EncodeBlock writes but does not count: 16 bytes get
  // room for 25 and keep 24.
  std::string text((bytes.size() / kGroupBytes + 1) * kGroupDigits + 1, '\0');
  text.resize(EVP_EncodeBlock(BytesOf(text), reinterpret_cast<const unsigned char*>(bytes.data()),
                              static_cast<int>(bytes.size())));
  return text;
}

std::string FromBase64(std::string_view text) {
  std::string digits(text);
  std::erase_if(digits, [](unsigned char c) { return std::isspace(c); });
  // 24 digits ending in "==" decode to 18 bytes, of which 2 are padding, so 16 remain. A digit
  // count that is not a multiple of four becomes -1 and is refused below.
  std::string bytes(digits.size() / kGroupDigits * kGroupBytes, '\0');
  const int size = digits.size() % kGroupDigits == 0
                       ? EVP_DecodeBlock(BytesOf(bytes), BytesOf(digits), static_cast<int>(digits.size()))
                       : -1;
  // The decoder counts padding as zero bytes.
  const int padding = digits.ends_with("==") ? 2 : digits.ends_with('=') ? 1 : 0;
  if (size < padding) throw std::runtime_error("the text is not Base64");
  bytes.resize(size - padding);
  return bytes;
}

}  // namespace App::Encoding
