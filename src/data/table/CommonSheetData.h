#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace App::Layer::Game::Data {

// Reads sheets whose rows are comma-separated text: {"data_list": [{"name": "...", "data": ["a, b", ...]}, ...]}.
class CommonSheetData {
 public:
  struct TableData {
    using Row = std::vector<std::string>;

    std::string name;
    std::vector<Row> table;

    // Empty outside the table.
    std::string GetData(int x, int y) const;
    // Grows the table as needed; a negative coordinate is ignored.
    void SetData(int x, int y, std::string s);
    int GetHeight() const { return static_cast<int>(table.size()); }
    int GetWidth() const;
    // Both stop when the visitor returns false.
    void EachY(const std::function<bool(int y, const Row& row)>& visit) const;
    void Each(const std::function<bool(int x, int y, const std::string& cell)>& visit) const;
  };

  // False, and nothing changes, when the text has another form or names a sheet twice.
  bool Create(std::string_view txt);
  // Null when there is no such sheet.
  TableData* GetTableData(std::string_view sheet_name);

 private:
  std::map<std::string, TableData, std::less<>> _tables;
};

}  // namespace App::Layer::Game::Data
