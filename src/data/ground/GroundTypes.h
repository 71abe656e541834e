#pragma once

#include <optional>
#include <string>

namespace App {

enum class eGroundShape {
  Cylinder,
  StarPrism,
  QuadrangularPrism,
  TriangularPrism,
  HexagonalColumn,
  Eight,
  Five,
  Heart,
  DoubleSquare,
};
enum class eMapColor { brown, green, orange, blue, red, yelow, gray };
enum class eGroundSize { Small, Mid, Big };
enum class eMapStyleType { None, City, Desert };
enum class eOutlineWallPattern { None, TopBottom, RightLeft, All };
enum class eMapGimmick { None, Bumper, Vault };

// What a ground's name says about it.
struct GroundStyleData {
  std::string gorundName;
  eMapStyleType StyleType = eMapStyleType::None;
  eGroundSize size = eGroundSize::Small;
  eGroundShape shape = eGroundShape::Cylinder;
  eMapColor color = eMapColor::brown;
  std::optional<std::string> pattern;

  bool operator==(const GroundStyleData&) const = default;
};

// A background of the platform map. Its grounds take its colour and its style.
struct BgInfo {
  std::string BgName;
  eMapColor Color = eMapColor::brown;
  std::string StyleName;

  bool operator==(const BgInfo&) const = default;
};

}  // namespace App
