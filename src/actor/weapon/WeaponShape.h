#pragma once

#include <string_view>
#include <vector>

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor {

// The points that a weapon is laid out along, in its own space. The first and last become its tips.
struct WeaponShape {
  // Reads {"pos_list": [x, z, x, z, ...]}. Throws when the text is anything else.
  static WeaponShape FromJson(std::string_view json);
  // From a stroke whose x and y run 0..1 across the drawing area.
  void CreateFromXY(const std::vector<Vec3>& pos_list_xy);

  int PointCount() const { return static_cast<int>(pos_list.size() / 2); }
  Vec3 Point(int index) const { return {pos_list[2 * index], 0, pos_list[2 * index + 1]}; }

  // Pairs of x and z. A value left over at the end is ignored.
  std::vector<float> pos_list;
};

// The shapes that opponents and allies fight with.
struct ENEMY_WEAPON {
  // Reads the shipped table. Throws a FatalError that names the file when it is missing, malformed or empty.
  static ENEMY_WEAPON Load();

  std::vector<WeaponShape> data_list;
};

}  // namespace App::Layer::Game::Actor
