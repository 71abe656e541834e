// Reading the text of a table cell.
#pragma once

#include <optional>
#include <span>
#include <string_view>
#include <type_traits>
#include <utility>
#include <vector>

namespace App::Layer::Game::Data::Cell {

std::string_view Trim(std::string_view text);
// Keeps empty pieces.
std::vector<std::string_view> Split(std::string_view text, char separator);

// A sign and white space around the number are allowed. The decimal separator is a point in every language.
std::optional<int> ToInt(std::string_view text);
std::optional<float> ToFloat(std::string_view text);

// A word that a cell may hold, and what it stands for.
template <class T>
using Word = std::pair<std::string_view, T>;

// Words are matched exactly.
template <class T>
T ToValue(std::string_view text, std::type_identity_t<std::span<const Word<T>>> words, T fallback) {
  for (const auto& [word, value] : words) {
    if (word == text) return value;
  }
  return fallback;
}

// The first word for a value, or an empty text.
template <class T>
std::string_view ToWord(T wanted, std::type_identity_t<std::span<const Word<T>>> words) {
  for (const auto& [word, value] : words) {
    if (value == wanted) return word;
  }
  return {};
}

}  // namespace App::Layer::Game::Data::Cell
