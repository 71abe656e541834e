/*
 * Pins down the conventions of the maths types: left-handed rotations, integer ranges without
 * their top, strict colour parsing and curves that do not overshoot their keys.
 */
#include <set>

#include "engine/math/Color.h"
#include "engine/math/Curve.h"
#include "engine/math/Random.h"
#include "support/TestRun.h"

using namespace Engine;

TEST(Math, RotationsAreLeftHandedAndApplyZThenXThenY) {
  EXPECT_THAT(Euler(0, 90, 0) * kForward, IsNear(kRight, 1e-5));
  EXPECT_THAT(Euler(90, 0, 0) * kForward, IsNear(-kUp, 1e-5));
  // Z turns right to up, X then turns up to forward, and Y turns forward back to right.
  EXPECT_THAT(Euler(90, 90, 90) * kRight, IsNear(kRight, 1e-5));
  EXPECT_NEAR(SignedAngle(kForward, kRight, kUp), 90, 1e-3);
}

TEST(Math, EulerAnglesAndLookRotationsRoundTrip) {
  // Rotations are compared, not angles, because different angles can give the same rotation; at a
  // pitch of 90 or 270, yaw and roll even turn about the same axis.
  for (Vec3 angles : {Vec3{10, 200, 350}, Vec3{300, 45, 90}, Vec3{90, 30, 0}, Vec3{270, 120, 40}, kZero}) {
    const Quat rotation = Euler(angles);
    EXPECT_LT(Angle(Euler(ToEuler(rotation)), rotation), 0.05);
    EXPECT_LT(Angle(LookRotation(rotation * kForward, rotation * kUp), rotation), 0.05);
  }
}

TEST(Math, DegenerateDirectionsGiveNoNaN) {
  EXPECT_EQ(Normalized(kZero), kZero);
  EXPECT_EQ(LookRotation(kZero), Quat{});
  EXPECT_EQ(Angle(kZero, kUp), 0);
  EXPECT_THAT(LookRotation(kUp) * kForward, IsNear(kUp, 1e-5));
  // Opposite directions fix no single turning axis, so one has to be picked.
  EXPECT_THAT(FromToRotation(kUp, -kUp) * kUp, IsNear(-kUp, 1e-5));
}

TEST(RandomStream, IntsExcludeTheirTopAndACopyReplays) {
  RandomStream stream(7);
  std::set<int> seen;
  for (int i = 0; i < 200; ++i) seen.insert(stream.Range(-1, 3));
  EXPECT_THAT(seen, testing::ElementsAre(-1, 0, 1, 2));
  // An empty range gives back its bottom.
  EXPECT_EQ(stream.Range(5, 5), 5);
  RandomStream saved = stream;
  EXPECT_EQ(saved.Value(), stream.Value());
}

TEST(Color, ParsesHexAndNamesAndSurvivesHsv) {
  EXPECT_EQ(Color::Parse("#2f7BFF"), Color::Hex(0x2f7bff));
  EXPECT_EQ(Color::Parse("Red"), kRed);
  for (const char* bad : {"", "#", "#12345", "#12345g", "2f7bff"}) EXPECT_FALSE(Color::Parse(bad)) << bad;
  for (Color color : {Color::Hex(0xf2434f), Color::Hex(0x47d35e), Color::Hex(0x9b6bff), kBlack}) {
    const Color back = FromHsv(ToHsv(color));
    EXPECT_THAT(Vec3(back.r, back.g, back.b), IsNear(Vec3(color.r, color.g, color.b), 1e-5));
  }
}

TEST(Curve, PassesThroughItsKeysWithoutOvershooting) {
  // The peak at 0.1 lies between a steep rise and a gentle fall, where a plain smooth curve could
  // swing above 1.
  const Curve curve{{0, 0}, {0.1f, 1}, {1, 0.9f}};
  EXPECT_FLOAT_EQ(curve.Evaluate(0.1f), 1);
  EXPECT_FLOAT_EQ(curve.Evaluate(5), 0.9f);
  for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(i / 100.f), 1.00001f);
}
