/*
 * Reads typed values from the cells of a row. The readers all go through Text, so an absent cell
 * acts like an empty one, and numbers that cannot be read give the fallback.
 */
#include "data/table/Sheet.h"

#include <fmt/core.h>

#include "data/table/Cell.h"
#include "engine/core/Assets.h"
#include "foundation/util/Text.h"

namespace App::Layer::Game::Data {

void TablePlace::Refuse(std::string_view reason) const {
  throw Engine::FatalError(fmt::format("{}: {}", description, reason));
}

const std::string& SheetRow::Text(int column) const {
  // Static, because the returned reference must outlive the call.
  static const std::string empty;
  const auto found = Cells.find(column);
  return found == Cells.end() ? empty : found->second;
}

bool SheetRow::IsFilled(int column) const { return !IsBlank(Text(column)); }

std::string SheetRow::TextOr(int column, std::string_view whenBlank) const {
  return IsFilled(column) ? Text(column) : std::string(whenBlank);
}

int SheetRow::Int(int column, int fallback) const { return Cell::ToInt(Text(column)).value_or(fallback); }

float SheetRow::Float(int column, float fallback) const { return Cell::ToFloat(Text(column)).value_or(fallback); }

std::vector<std::string> SheetRow::List(int column) const {
  constexpr std::string_view kIdeographicSpace = "\u3000";
  std::string text = Text(column);
  // Spaces inside a piece go as well: "red cat, dog" gives "redcat" and "dog".
  std::erase(text, ' ');
  // The ideographic space is several bytes long, so it is erased as a substring. The search
  // resumes at the same position, where the following text has moved up.
  for (size_t at = text.find(kIdeographicSpace); at != std::string::npos; at = text.find(kIdeographicSpace, at)) {
    text.erase(at, kIdeographicSpace.size());
  }

  std::vector<std::string> pieces;
  for (std::string_view piece : Cell::Split(text, ',')) {
    if (!piece.empty()) pieces.emplace_back(piece);
  }
  return pieces;
}

}  // namespace App::Layer::Game::Data
