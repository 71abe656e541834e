/*
 * Checks both directions between a ground's style and its name: parsing splits a name into shape,
 * colour, size and pattern, and building joins them again.
 */
#include <gtest/gtest.h>

#include "data/ground/GroundUtil.h"

namespace App {
namespace {

using enum eGroundShape;
using enum eGroundSize;
using enum eMapColor;
using enum eParseResult;

// Codes that are not known fall back to Cylinder, brown and Mid without spoiling the form, as in
// ground_Z_99_m. In ground_H_04_l_snow the l is taken as the pattern, since city is the ending
// that gets dropped. A boss name without a size is Big.
TEST(GroundUtil, ParsesEveryFormOfName) {
  const struct {
    std::string name;
    eParseResult form;
    eGroundShape shape;
    eMapColor color;
    eGroundSize size;
    std::optional<std::string> pattern;
  } cases[] = {
      {"ground_H_04_l", NoPattern, Heart, blue, Big},
      {"ground_H_04_l_city", NoPattern, Heart, blue, Big},
      {"ground_H_04_scity", NoPattern, Heart, blue, Small},
      {"ground_Z_99_m", NoPattern, Cylinder, brown, Mid},
      {"ground_A_00_p1_s", WithPattern, Cylinder, gray, Small, "p1"},
      {"ground_C_06_stripe01_m_city", WithPattern, QuadrangularPrism, yelow, Mid, "stripe01"},
      {"ground_H_04_l_snow", WithPattern, Heart, blue, Small, "l"},
      {"ground_G_boss_01_m", Boss, Five, gray, Mid},
      {"ground_G_boss__s_city", Boss, Five, gray, Small},
      {"ground_G_boss_01", BossNoSize, Five, gray, Big},
      {"ground_G_boss_01_city", BossNoSize, Five, gray, Big},
      {"ground_B_02_x", Unknown, Cylinder, brown, Mid},
      {"ground_B_02_p_s_city_extra", Unknown, Cylinder, brown, Mid},
      {"island_B_02_s", Unknown, Cylinder, brown, Mid},
      {"", Unknown, Cylinder, brown, Mid},
  };
  for (const auto& [name, form, shape, color, size, pattern] : cases) {
    GroundStyleData style;
    EXPECT_EQ(GroundUtil::TryParseStyleFromGroundName(name, style), form) << name;
    // The style keeps the full name it was parsed from, even when the form is Unknown.
    EXPECT_EQ(style, (GroundStyleData{name, eMapStyleType::None, size, shape, color, pattern})) << name;
  }
}

TEST(GroundUtil, BuildsNames) {
  // A blank pattern is left out altogether, without a doubled underscore.
  EXPECT_EQ(GroundUtil::BuildGroundName(Heart, blue, " ", Big, "", false), "ground_H_04_l");
  EXPECT_EQ(GroundUtil::BuildGroundName(Cylinder, gray, "p1", Small, "city", false), "ground_A_00_p1_s_city");
  EXPECT_EQ(GroundUtil::BuildGroundName(Five, gray, "p1", Mid, "", true), "ground_G_boss_01_m");
  // Here the empty slot does leave two underscores, a form that the parser accepts.
  EXPECT_EQ(GroundUtil::BuildGroundName(Five, red, "", Mid, "city", true), "ground_G_boss__m_city");
}

}  // namespace
}  // namespace App
