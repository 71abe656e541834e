/*
 * Builds the global data model from the shipped JSON tables with a test's edits laid over them.
 * File parses a table once and hands out the copy in _changed, which SetRows and AddRows edit in
 * place; Load then serves a file from _changed if it is there and from the assets if not. Edits
 * therefore have to come before Load or Refusal, and they stay in memory.
 */
#include "data/TableRun.h"

#include "data/table/Tables.h"
#include "engine/core/Assets.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "support/Files.h"

using namespace App;
using nlohmann::json;

json& TableRun::File(const std::string& path) {
  // The key carries the ending because Load looks names up as Tables asks for them, with ".json".
  json& file = _changed[path + ".json"];
  if (file.is_null()) file = json::parse(Assets::Read(path + ".json"));
  return file;
}

void TableRun::SetRows(const std::string& path, const std::string& sheet, const std::vector<Row>& rows) {
  // The heading takes index 0, so the first given row lands at index 1.
  File(path)[sheet] = json::array({json{{"value", "heading"}}});
  AddRows(path, sheet, rows);
}

void TableRun::AddRows(const std::string& path, const std::string& sheet, const std::vector<Row>& rows) {
  for (const Row& row : rows) {
    json& cells = File(path)[sheet].emplace_back(json::object());
    // Column 0 is keyed "value" and column 4 "value4".
    for (const auto& [column, text] : row) cells[column == 0 ? "value" : fmt::format("value{}", column)] = text;
  }
}

void TableRun::Load(bool totalLevelMode, int abInt) {
  Data::Tables tables([this](std::string_view fileName) {
    const auto changed = _changed.find(fileName);
    return changed == _changed.end() ? Assets::Read(fileName) : changed->second.dump();
  });
  GlobalModel::Init(totalLevelMode, abInt, tables);
}

std::string TableRun::Refusal() {
  try {
    Load();
  } catch (const FatalError& error) {
    return error.what();
  }
  return {};
}

void TableRun::UseDrawOnlyControls() {
  WriteServicesJson(Home(), R"({"remote": {"Bouns_v1": "own", "joystick": "0", "DrawAndJoystick": "0"}})");
  GameAnalyticsHelper::Init();
  RunSeconds(1);
  Layer::Game::GARemoteParamModel::CacheAll();
  ASSERT_FALSE(Layer::Game::GARemoteParamModel::IsJoyStickParamMode());
}

Data::CupData TableRun::BuildCup(int cup, int oddRoom, int evenRoom, int gimmickPoints) {
  // The even room goes in before the odd one, the reverse of this method's parameters.
  return Data::CupData(
      cup, 1, 10, 1, 1, GlobalModel::NpcRangeDataModel(), GlobalModel::BossRangeDataModel(), GlobalModel::MapModel(),
      [=](const std::string&) { return evenRoom; }, [=](const std::string&) { return oddRoom; },
      [=](eGroundSize) { return gimmickPoints; });
}

std::vector<BgInfo> Scenery::FindBgInfos(std::string_view styleName) const {
  std::vector<BgInfo> found = _backgrounds;
  std::erase_if(found, [&](const BgInfo& background) { return background.StyleName != styleName; });
  return found;
}

std::optional<LevelData> Scenery::Build(int level) const {
  return LevelData::BuildLevelData(level, GlobalModel::MultiPlatformLevelDesignModel(), *this);
}
