#pragma once

#include <functional>
#include <map>
#include <nlohmann/json_fwd.hpp>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "data/table/Sheet.h"

namespace App::Layer::Game::Data {

// The things that one table defines and others refer to.
enum class eKeyKind { Skin, WeaponSkin, WeaponShape, Map, Boss, JoystickBoss, MowingLayout };

// One loading of the tables. It parses each file once, and keeps track of the keys that the models define and use, so
// that they may load in any order and a key that leads nowhere is still traced to its row.
// Paths are below the assets folder and leave out ".json". Whatever is refused throws a FatalError.
class Tables {
 public:
  using FileReader = std::function<std::string(std::string_view fileName)>;

  // Reads the shipped files.
  Tables();
  explicit Tables(FileReader readFile) : _readFile(std::move(readFile)) {}

  const Sheet& GetSheet(std::string_view path, std::string_view sheetName);
  // For the files that are not made of sheets. `read` gets the file's object; a member of the wrong type is refused.
  void ReadObject(std::string_view path, const std::function<void(const nlohmann::json&, const TablePlace&)>& read);

  void Define(eKeyKind kind, const std::string& key) { _defined.emplace(kind, key); }
  void Define(eKeyKind kind, int id) { Define(kind, std::to_string(id)); }
  void Use(eKeyKind kind, const std::string& key, const TablePlace& place) { _used.try_emplace({kind, key}, place); }
  void Use(eKeyKind kind, int id, const TablePlace& place) { Use(kind, std::to_string(id), place); }
  // Refuses a key that was used and never defined.
  void CheckKeys() const;

 private:
  using Key = std::pair<eKeyKind, std::string>;
  using Sheets = std::map<std::string, Sheet, std::less<>>;

  Sheets ReadSheets(std::string_view path);

  FileReader _readFile;
  std::map<std::string, Sheets, std::less<>> _files;
  std::set<Key> _defined;
  std::map<Key, TablePlace> _used;
};

}  // namespace App::Layer::Game::Data
