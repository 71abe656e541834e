/*
 * Parses JSON sheets of comma-separated lines into tables of text cells and gives access to them
 * by column x and row y. Create fills the map of tables, and GetTableData hands out pointers into
 * it. Rows may differ in length, so the accessors check x against the row concerned and not
 * against the table's width.
 */
#include "data/table/CommonSheetData.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "data/table/Cell.h"

namespace App::Layer::Game::Data {
namespace {

// A missing member or a wrong type throws a JSON exception, which Create turns into false.
CommonSheetData::TableData ReadTable(const nlohmann::json& sheet) {
  CommonSheetData::TableData data{.name = sheet.at("name")};
  for (const std::string& line : sheet.at("data").get<std::vector<std::string>>()) {
    auto& row = data.table.emplace_back();
    for (std::string_view cell : Cell::Split(line, ',')) row.emplace_back(Cell::Trim(cell));
  }
  return data;
}

}  // namespace

std::string CommonSheetData::TableData::GetData(int x, int y) const {
  // The row number is tested before table[y] is touched.
  if (x < 0 || y < 0 || y >= GetHeight() || x >= std::ssize(table[y])) return {};
  return table[y][x];
}

void CommonSheetData::TableData::SetData(int x, int y, std::string s) {
  if (x < 0 || y < 0) return;
  // Only the row written to gets longer. Setting x 2, y 1 in an empty table leaves row 0 empty and
  // gives row 1 three cells.
  if (y >= GetHeight()) table.resize(static_cast<size_t>(y) + 1);
  if (x >= std::ssize(table[y])) table[y].resize(static_cast<size_t>(x) + 1);
  table[y][x] = std::move(s);
}

int CommonSheetData::TableData::GetWidth() const {
  size_t width = 0;
  for (const Row& row : table) width = std::max(width, row.size());
  return static_cast<int>(width);
}

void CommonSheetData::TableData::EachY(const std::function<bool(int, const Row&)>& visit) const {
  for (int y = 0; y < GetHeight(); ++y) {
    if (!visit(y, table[y])) return;
  }
}

void CommonSheetData::TableData::Each(const std::function<bool(int, int, const std::string&)>& visit) const {
  EachY([&](int y, const Row& row) {
    for (int x = 0; x < std::ssize(row); ++x) {
      // The false is passed on to EachY, which ends the whole walk and not just this row.
      if (!visit(x, y, row[x])) return false;
    }
    return true;
  });
}

bool CommonSheetData::Create(std::string_view txt) {
  // Filled on the side and moved in at the end, so that a failure halfway leaves the former tables
  // in place.
  decltype(_tables) tables;
  try {
    const nlohmann::json root = nlohmann::json::parse(txt);
    for (const auto& sheet : root.at("data_list").get_ref<const nlohmann::json::array_t&>()) {
      const TableData table = ReadTable(sheet);
      if (!tables.emplace(table.name, table).second) return false;
    }
  } catch (const nlohmann::json::exception&) {
    return false;
  }
  _tables = std::move(tables);
  return true;
}

// The pointer is good until the next successful Create, which replaces the map.
CommonSheetData::TableData* CommonSheetData::GetTableData(std::string_view sheet_name) {
  const auto found = _tables.find(sheet_name);
  return found == _tables.end() ? nullptr : &found->second;
}

}  // namespace App::Layer::Game::Data
