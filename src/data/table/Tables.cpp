/*
 * Loads table files on demand, splits them into sheets and rows, and stops the game with the place
 * of the trouble when one has the wrong form. GetSheet reads a file at its first request and keeps
 * the result; ReadObject is the common way in for parsing. Each place description extends the one
 * above it, from file to sheet to row.
 */
#include "data/table/Tables.h"

#include <fmt/core.h>

#include <nlohmann/json.hpp>

#include "data/table/Cell.h"
#include "engine/core/Assets.h"

namespace App::Layer::Game::Data {
namespace {

using nlohmann::json;

constexpr Cell::Word<eKeyKind> kKindNames[] = {
    {"character skin", eKeyKind::Skin},
    {"weapon skin", eKeyKind::WeaponSkin},
    {"weapon shape", eKeyKind::WeaponShape},
    {"map", eKeyKind::Map},
    {"boss", eKeyKind::Boss},
    {"joystick boss", eKeyKind::JoystickBoss},
    {"layout with something to mow", eKeyKind::MowingLayout},
};

TablePlace FilePlace(std::string_view path) { return {fmt::format("{}.json", path)}; }

// "value" is column 0 and "value12" column 12. Other names give nothing, and ReadRow skips them.
std::optional<int> ColumnOf(std::string_view memberName) {
  constexpr std::string_view kPrefix = "value";
  if (!memberName.starts_with(kPrefix)) return std::nullopt;
  return memberName == kPrefix ? 0 : Cell::ToInt(memberName.substr(kPrefix.size()));
}

SheetRow ReadRow(const json& members, TablePlace place) {
  SheetRow row{.Place = std::move(place), .IsNull = members.is_null()};
  if (row.IsNull) return row;
  if (!members.is_object()) row.Place.Refuse("a row must be an object of cells");
  for (const auto& [name, cell] : members.get_ref<const json::object_t&>()) {
    const std::optional<int> column = ColumnOf(name);
    // A cell that is no string keeps its JSON text, so 5 becomes "5" and true becomes "true".
    if (column && !cell.is_null()) row.Cells[*column] = cell.is_string() ? cell.get<std::string>() : cell.dump();
  }
  return row;
}

Sheet ReadSheet(const json& rows, TablePlace place) {
  Sheet sheet{.Place = std::move(place)};
  // Starts at 1 to skip the heading. Row numbers in messages count the heading as 0, so Rows[0] is
  // reported as row 1.
  for (size_t index = 1; index < rows.size(); ++index) {
    sheet.Rows.push_back(ReadRow(rows[index], {fmt::format("{}, row {}", sheet.Place.description, index)}));
  }
  return sheet;
}

}  // namespace

Tables::Tables() : Tables(Engine::Assets::Read) {}

const Sheet& Tables::GetSheet(std::string_view path, std::string_view sheetName) {
  auto file = _files.find(path);
  // A file that is refused throws before anything is stored for it.
  if (file == _files.end()) file = _files.emplace(path, ReadSheets(path)).first;
  const auto sheet = file->second.find(sheetName);
  if (sheet == file->second.end()) FilePlace(path).Refuse(fmt::format("the sheet {} is missing", sheetName));
  return sheet->second;
}

void Tables::ReadObject(std::string_view path, const std::function<void(const json&, const TablePlace&)>& read) {
  const TablePlace file = FilePlace(path);
  try {
    const json root = json::parse(_readFile(file.description));
    if (!root.is_object()) file.Refuse("the file must hold one JSON object");
    // Called inside the try block, so a JSON exception from the callback is also reported with the
    // file's name.
    read(root, file);
  } catch (const json::exception& error) {
    file.Refuse(error.what());
  }
}

// Works on the collected keys, so the order of definition and use does not matter. The kind is
// part of the key: a name defined as a map does not satisfy a use as a boss.
void Tables::CheckKeys() const {
  for (const auto& [key, place] : _used) {
    if (_defined.contains(key)) continue;
    place.Refuse(fmt::format("\"{}\" is no known {}", key.second, Cell::ToWord(key.first, kKindNames)));
  }
}

Tables::Sheets Tables::ReadSheets(std::string_view path) {
  Sheets sheets;
  ReadObject(path, [&](const json& root, const TablePlace& file) {
    for (const auto& [name, rows] : root.items()) {
      // Members that are no arrays are passed over, and GetSheet then reports them as missing.
      if (rows.is_array()) sheets[name] = ReadSheet(rows, {fmt::format("{}, sheet {}", file.description, name)});
    }
  });
  return sheets;
}

}  // namespace App::Layer::Game::Data
