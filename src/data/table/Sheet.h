// A table file is a JSON object of sheets. A sheet is an array of rows, the first of them a heading, and a row holds
// its cells as texts named "value", "value1", "value2" and so on.
#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace App::Layer::Game::Data {

// A place in the tables, for telling a designer where to look.
struct TablePlace {
  std::string description;

  // Stops the game with a FatalError.
  [[noreturn]] void Refuse(std::string_view reason) const;
};

class SheetRow {
 public:
  TablePlace Place;
  // The file holds null in place of the row. It reads like a row without cells.
  bool IsNull = false;
  // By column. Wide sheets leave most of theirs out.
  std::map<int, std::string> Cells;

  // An absent cell reads as empty.
  const std::string& Text(int column) const;
  bool IsFilled(int column) const;
  std::string TextOr(int column, std::string_view whenBlank) const;
  int Int(int column, int fallback = 0) const;
  float Float(int column, float fallback = 0) const;
  bool Flag(int column) const { return Text(column) == "1"; }
  // The pieces between commas, with spaces and empty pieces removed.
  std::vector<std::string> List(int column) const;
};

struct Sheet {
  TablePlace Place;
  // Without the heading.
  std::vector<SheetRow> Rows;
};

}  // namespace App::Layer::Game::Data
