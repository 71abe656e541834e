/*
 * Turns JSON records and drawn strokes into the flat list of x and z that a shape stores. FromJson
 * and Load share ReadShape, so a single shape and a table entry have the same format.
 */
#include "actor/weapon/WeaponShape.h"

#include <nlohmann/json.hpp>

#include "engine/core/Assets.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr std::string_view kEnemyWeaponFile = "enemy_weapon.json";

WeaponShape ReadShape(const nlohmann::json& record) { return {record.at("pos_list").get<std::vector<float>>()}; }

}  // namespace

WeaponShape WeaponShape::FromJson(std::string_view json) { return ReadShape(nlohmann::json::parse(json)); }

void WeaponShape::CreateFromXY(const std::vector<Vec3>& pos_list_xy) {
  pos_list.clear();
  for (Vec3 point : pos_list_xy) {
    // Maps 0..1 to -1..1 about the centre: an x of 0.75 becomes 0.5. The y axis is also flipped,
    // so a y of 0.75 becomes a z of -0.5.
    pos_list.push_back((point.x - 0.5f) * 2);
    pos_list.push_back((point.y - 0.5f) * -2);
  }
}

ENEMY_WEAPON ENEMY_WEAPON::Load() {
  ENEMY_WEAPON table;
  try {
    const auto file = nlohmann::json::parse(Assets::Read(kEnemyWeaponFile));
    for (const auto& record : file.at("data_list")) table.data_list.push_back(ReadShape(record));
  } catch (const nlohmann::json::exception& error) {
    throw FatalError(fmt::format("{}: {}", kEnemyWeaponFile, error.what()));
  }
  if (table.data_list.empty()) throw FatalError(fmt::format("{} holds no shapes", kEnemyWeaponFile));
  return table;
}

}  // namespace App::Layer::Game::Actor
