/*
 * Cuts cell text into trimmed pieces and reads numbers from it. Trim and Split return views into
 * the caller's text, which therefore has to outlive them.
 */
#include "data/table/Cell.h"

#include <charconv>
#include <cmath>

namespace App::Layer::Game::Data::Cell {
namespace {

template <class Number>
std::optional<Number> ToNumber(std::string_view text) {
  text = Trim(text);
  // std::from_chars accepts no plus sign, so one is dropped. "+-5" keeps its plus and is refused
  // rather than read as -5.
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  const char* const last = text.data() + text.size();
  Number number{};
  const auto [end, error] = std::from_chars(text.data(), last, number);
  // The number must use up the whole text: "12px" fails, and so does "1.5" for an int.
  if (error != std::errc() || end != last || !std::isfinite(number)) return std::nullopt;
  return number;
}

}  // namespace

std::string_view Trim(std::string_view text) {
  constexpr std::string_view kWhiteSpace = " \t\r\n\v\f";
  const size_t first = text.find_first_not_of(kWhiteSpace);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kWhiteSpace) - first + 1);
}

std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> pieces;
  // "a,,b" gives "a", "" and "b"; an empty text gives one empty piece.
  for (size_t end = text.find(separator); end != std::string_view::npos; end = text.find(separator)) {
    pieces.push_back(text.substr(0, end));
    text.remove_prefix(end + 1);
  }
  pieces.push_back(text);
  return pieces;
}

std::optional<int> ToInt(std::string_view text) { return ToNumber<int>(text); }
std::optional<float> ToFloat(std::string_view text) { return ToNumber<float>(text); }

}  // namespace App::Layer::Game::Data::Cell
