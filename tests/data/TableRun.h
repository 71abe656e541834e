#pragma once

#include <map>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "data/GlobalModel.h"
#include "data/arena/CupData.h"
#include "support/TestRun.h"

// A run that loads the shipped tables, after the test has changed the parts that it is about.
class TableRun : public TestRun {
 protected:
  // Cells by column.
  using Row = std::map<int, std::string>;

  static constexpr const char* kDesign = "settings/MultiPlatformLevelDesign0";

  nlohmann::json& File(const std::string& path);
  // Replaces every row but the heading.
  void SetRows(const std::string& path, const std::string& sheet, const std::vector<Row>& rows);
  void AddRows(const std::string& path, const std::string& sheet, const std::vector<Row>& rows);
  void UndoChanges() { _changed.clear(); }

  void Load(bool totalLevelMode = true, int abInt = 0);
  // The message with which loading stops, or an empty text if it does not.
  std::string Refusal();
  // Every remote preset has a joystick. This switches to the tables for play without one.
  void UseDrawOnlyControls();

  // A cup on grounds with room for `oddRoom` opponents in odd numbers and `evenRoom` in even ones.
  static App::Data::CupData BuildCup(int cup, int oddRoom = 9, int evenRoom = 10, int gimmickPoints = 6);

 private:
  std::map<std::string, nlohmann::json, std::less<>> _changed;
};

// A map with the given backgrounds, and a sky and a sea for every colour.
class Scenery final : public App::LevelData::IMapDataAccess {
 public:
  explicit Scenery(std::vector<App::BgInfo> backgrounds = {}) : _backgrounds(std::move(backgrounds)) {}

  std::vector<App::BgInfo> FindBgInfos(std::string_view styleName) const override;
  std::string FindSkyNameFromColor(std::string_view color) const override { return "sky_" + std::string(color); }
  std::string FindSeaNameFromColor(std::string_view color) const override { return "sea_" + std::string(color); }

  std::optional<App::LevelData> Build(int level) const;

 private:
  std::vector<App::BgInfo> _backgrounds;
};
