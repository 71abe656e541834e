/*
 * Models a treasure chest in code and animates it. BoxMesh and LidMesh shape the two halves, which
 * AddModel hangs on a "Body" node and on the "Lid" beneath it. The clips reach those nodes through
 * the paths in kBody and kLid, so the names and the paths must change together. BuildClosedChest
 * adds the model and an animator graph that lands the chest, idles and answers triggers, while
 * BuildOpenChest adds the same model with its lid turned back and no animator.
 */
#include "content/rewards/Chest.h"

#include <cmath>

#include "engine/anim/Animator.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"

namespace App::Content::Rewards {
namespace {

constexpr Color kWoodDark = Color::Hex(0x96401a);
constexpr Color kWood = Color::Hex(0xd4702c);
constexpr Color kSeam = Color::Hex(0x5c2a12);
constexpr Color kVelvet = Color::Hex(0xd12a4a);
constexpr Color kGoldDark = Color::Hex(0xf5a514);
constexpr Color kGold = Color::Hex(0xffdd4d);
constexpr Color kTreasureLight = Color::Hex(0xfff3a8);

constexpr float kHalfWidth = 0.47f;
constexpr float kHalfDepth = 0.32f;
constexpr float kRimHeight = 0.42f;
constexpr float kLidRise = 0.3f;
constexpr float kStrapX = 0.36f;
// The top of the back edge, in the body's space; the front of the chest faces -z. LidMesh is built
// around this point, so turning the lid node swings it on the hinge.
constexpr Vec3 kHinge{0, kRimHeight, kHalfDepth};
constexpr Vec3 kLidOpen{100, 0, 0};

constexpr const char* kBody = "Body";
constexpr const char* kLid = "Body/Lid";

// A band around the opening, on which the two halves meet.
void AddRim(MeshBuilder& b, float y) {
  b.Paint(kGoldDark, kGold).RoundedBox({0, y, 0}, {kHalfWidth * 2 + 0.07f, 0.06f, kHalfDepth * 2 + 0.07f}, 0.022f);
}

MeshPtr BoxMesh() {
  MeshBuilder b;
  b.Segments(6);
  // A dark core, 0.02 inside the planks on each side. The planks cover heights 0.04 to 0.18 and
  // 0.2 to 0.34, so the core shows between them as a seam.
  b.Paint(kSeam).Box({0, 0.2f, 0}, {kHalfWidth * 2 - 0.04f, 0.36f, kHalfDepth * 2 - 0.04f});
  for (float y : {0.11f, 0.27f}) b.Paint(kWoodDark, kWood).Box({0, y, 0}, {kHalfWidth * 2, 0.14f, kHalfDepth * 2});
  // This band ends at 0.415 and the shut lid's begins at 0.42 + 0.005 = 0.425, so the two never
  // overlap.
  AddRim(b, kRimHeight - 0.035f);
  b.Mirrored([&] {
    b.Paint(kGoldDark, kGold).RoundedBox({kStrapX, 0.18f, 0}, {0.1f, 0.36f, kHalfDepth * 2 + 0.06f}, 0.02f);
    b.Paint(kTreasureLight);
    for (float y : {0.09f, 0.25f})
      b.Cone({kStrapX, y, -kHalfDepth - 0.03f}, {kStrapX, y, -kHalfDepth - 0.055f}, 0.028f);
    b.Paint(kGoldDark, kGold)
        .At({kHalfWidth + 0.015f, 0.22f, 0}, {0, 0, 90})
        .Segments(8)
        .Torus(kZero, 0.085f, 0.022f, 4);
  });

  const float front = -kHalfDepth - 0.04f;
  // The lock plate and the keyhole are both laid out from this point, until the bare At() below
  // returns to the chest's own origin.
  b.Paint(kGoldDark, kGold).At({0, 0.3f, front});
  b.Plate({{-0.125f, 0.12f},
           {0.125f, 0.12f},
           {0.125f, -0.06f},
           {0.08f, -0.13f},
           {0, -0.17f},
           {-0.08f, -0.13f},
           {-0.125f, -0.06f}},
          0.07f);
  b.Paint(kSeam).Segments(10).Cylinder({0, 0.01f, -0.03f}, {0, 0.01f, -0.04f}, 0.045f);
  // Thicker than the lock plate's 0.07, so that the two faces are not flush.
  b.Plate({{-0.015f, 0}, {0.015f, 0}, {0.035f, -0.1f}, {-0.035f, -0.1f}}, 0.08f);

  // The glowing treasure. Its top, at 0.54, stays beneath the shut lid's arch, which reaches 0.77.
  b.At()
      .Glow(1)
      .Paint(kGoldDark, kTreasureLight)
      .Dome({0, kRimHeight - 0.01f, 0}, {kHalfWidth - 0.04f, 0.13f, kHalfDepth - 0.04f});
  return b.Build();
}

// A slice of the lid's arch between two angles, as seen from the side.
std::vector<Vec2> ArchSlice(float fromDegrees, float toDegrees, int steps, float swell) {
  // The outline starts at the arch's centre, which makes the slice a wedge: from 0 to 36 degrees
  // in 2 steps it is the centre and the points at 0, 18 and 36.
  std::vector<Vec2> outline{{0, 0}};
  for (int i = 0; i <= steps; ++i) {
    const float angle = Lerp(fromDegrees, toDegrees, static_cast<float>(i) / static_cast<float>(steps)) * kDegToRad;
    outline.push_back({std::cos(angle) * (kHalfDepth + swell), std::sin(angle) * (kLidRise + swell)});
  }
  // Across a half turn the centre lies on the straight line between the two ends, so it is dropped
  // as a needless corner.
  if (toDegrees - fromDegrees >= 180) outline.erase(outline.begin());
  return outline;
}

// Its origin is the hinge.
MeshPtr LidMesh() {
  constexpr int kPlanks = 5;
  constexpr float kPlankDegrees = 180.f / kPlanks, kGapDegrees = 1.6f;
  constexpr Vec3 kSideways{0, 90, 0};
  MeshBuilder b;
  // Moves the work to the middle of the chest, so the parts inside the group are placed around its
  // centre while the mesh's origin stays on the hinge.
  b.At({0, 0, -kHalfDepth}).Group([&] {
    AddRim(b, 0.035f);
    b.Paint(kVelvet).Box({0, 0.01f, 0}, {kHalfWidth * 2 - 0.08f, 0.03f, kHalfDepth * 2 - 0.08f});
    // kSideways turns the outline, drawn in x and y, so that it runs from front to back and the
    // plate's thickness spans the width. The negative swell keeps this dark core just below the
    // planks.
    b.Paint(kSeam).At({0, 0.05f, 0}, kSideways).Plate(ArchSlice(0, 180, kPlanks * 2, -0.015f), kHalfWidth * 2 - 0.03f);
    for (int plank = 0; plank < kPlanks; ++plank) {
      const float from = kPlankDegrees * static_cast<float>(plank);
      // Each plank has 36 degrees less 1.6 at either end, so neighbours are 3.2 degrees apart and
      // the core shows between them. The planks rely on the placement set for the core above.
      b.Paint(Mix(kWoodDark, kWood, 0.5f), kWood)
          .Plate(ArchSlice(from + kGapDegrees, from + kPlankDegrees - kGapDegrees, 2, 0), kHalfWidth * 2);
    }
    b.Paint(kGoldDark, kGold);
    // These stand 0.03 proud of the planks, at the same x as the straps on the box, so that they
    // line up when the lid is shut.
    for (float x : {-kStrapX, kStrapX}) b.At({x, 0.05f, 0}, kSideways).Plate(ArchSlice(0, 180, 10, 0.03f), 0.1f);

    b.At({0, 0.12f, -kHalfDepth - 0.005f}, {12, 0, 0}).Segments(8).Cylinder(kZero, {0, 0, -0.05f}, 0.115f);
    b.Flat().Glow(0.35f).Paint(Color::Hex(0x12a5f0), Color::Hex(0x9ff1ff));
    b.Cylinder({0, 0, -0.05f}, {0, 0, -0.095f}, 0.082f, 0.04f);
  });
  return b.Build();
}

// Gives the lid.
Node& AddModel(Node& chest) {
  // Built on the first call and then shared by every chest.
  static const MeshPtr kBoxMesh = BoxMesh(), kLidMesh = LidMesh();
  const Material material{.rim = 0.12f, .gloss = 0.25f};
  Node& body = chest.AddChild(kBody);
  body.Add<MeshRenderer>().Set(kBoxMesh, kWhite, material);
  // A child of the body, so squashing, hopping and rolling carry the lid along.
  Node& lid = body.AddChild("Lid").SetLocalPosition(kHinge);
  lid.Add<MeshRenderer>().Set(kLidMesh, kWhite, material);
  return lid;
}

// Widens as it flattens and narrows as it stretches, by 0.6 of the change: a height of 0.78 gives
// a width of 1.132, and 1.15 gives 0.91.
constexpr Vec3 Squash(float height) { return {1 + (1 - height) * 0.6f, height, 1 + (1 - height) * 0.6f}; }
constexpr Vec3 Ajar(float degrees) { return {degrees, 0, 0}; }
constexpr Vec3 Roll(float degrees) { return {0, 0, degrees}; }

Clip Landing(float delay) {
  // Shifts every key and the clip's length alike: with a delay of 0.2 the chest touches down at
  // 0.46 and the clip ends at 0.75.
  const auto at = [delay](float seconds) { return delay + seconds; };
  Clip clip{.seconds = at(0.55f)};
  clip.Scale(
      kBody,
      {{at(0), kZero}, {at(0.16f), Squash(1.15f)}, {at(0.3f), Squash(0.78f)}, {at(0.55f), kOne, EaseType::OutBack}});
  clip.Move(kBody, {{at(0), kUp * 0.6f}, {at(0.26f), kZero, EaseType::InQuad}});
  // The lid is jolted open from the moment of touchdown, while the body is still sinking into its
  // squash.
  return clip.Rotate(kLid, {{at(0.26f), kZero}, {at(0.38f), Ajar(16)}, {at(0.5f), kZero, EaseType::InQuad}});
}

// It breathes, and something inside rattles the lid.
Clip Idle() {
  Clip clip{.seconds = 3, .loop = true};
  clip.Scale(kBody, {{0, kOne}, {0.75f, Squash(1.04f)}, {1.5f, kOne}, {2.25f, Squash(1.04f)}, {3, kOne}});
  // The rattle fills 1.5 to 1.98 seconds of the three. Every track ends in its resting pose, so
  // the loop joins smoothly.
  clip.Rotate(kBody, {{1.5f, kZero}, {1.6f, Roll(5)}, {1.72f, Roll(-5)}, {1.84f, Roll(3)}, {1.98f, kZero}});
  return clip.Rotate(kLid, {{1.5f, kZero}, {1.62f, Ajar(13)}, {1.72f, Ajar(2)}, {1.84f, Ajar(9)}, {1.96f, kZero}});
}

Clip Hop() {
  Clip clip{.seconds = 1.7f, .loop = true};
  clip.Scale(kBody, {{0, kOne},
                     {0.18f, Squash(0.78f)},
                     {0.3f, Squash(1.16f)},
                     {0.56f, kOne},
                     {0.66f, Squash(0.82f)},
                     {0.92f, kOne, EaseType::OutBack}});
  // Leaves the ground just after the deepest crouch at 0.18, peaks at 0.41 and lands at 0.6,
  // before the second squash at 0.66. From 0.92 the chest rests until the loop restarts at 1.7.
  clip.Move(kBody, {{0.2f, kZero}, {0.41f, kUp * 0.3f, EaseType::OutQuad}, {0.6f, kZero, EaseType::InQuad}});
  // The lid lags behind the body: it is widest at 0.52, when the chest is already falling.
  return clip.Rotate(kLid, {{0.32f, kZero}, {0.52f, Ajar(26)}, {0.64f, kZero, EaseType::InQuad}});
}

// Over by the time that the prize takes the chest's place.
Clip Burst() {
  Clip clip{.seconds = 0.22f};
  clip.Scale(kBody, {{0, kOne}, {0.06f, Squash(0.72f)}, {0.15f, Squash(1.2f)}, {0.22f, kOne}});
  // OutBack swings a little past kLidOpen before settling on it.
  return clip.Rotate(kLid, {{0.05f, kZero}, {0.2f, kLidOpen, EaseType::OutBack}});
}

}  // namespace

void BuildClosedChest(Node& chest, float delaySeconds) {
  constexpr AnimId kStart = "Ani_tresure_start", kIdle = "Ani_tresure_idle", kJump = "Ani_tresure_jump",
                   kOpen = "Ani_tresure_open";
  constexpr auto kTrigger = AnimatorGraph::Condition::Test::Trigger;
  constexpr float kFadeSeconds = 0.15f;

  auto graph = std::make_shared<AnimatorGraph>();
  graph->AddState(kStart, Landing(delaySeconds));
  graph->AddState(kIdle, Idle());
  graph->AddState(kJump, Hop());
  graph->AddState(kOpen, Burst());
  // Opening names no starting state, so it is not tied to the idle, and nothing leads out of it.
  // Landing passes to the idle when its clip ends, and after that "jump" and "idle" switch between
  // the two loops with a short fade.
  graph->transitions = {{.to = kOpen, .when = {{"open", kTrigger}}},
                        {.from = kStart, .to = kIdle, .afterEnd = true},
                        {kIdle, kJump, {{"jump", kTrigger}}, kFadeSeconds},
                        {kJump, kIdle, {{"idle", kTrigger}}, kFadeSeconds}};
  AddModel(chest);
  chest.Add<Animator>().SetGraph(std::move(graph));
}

// Uses the same angle that Burst ends on, so this chest matches one that has just been opened.
void BuildOpenChest(Node& chest) { AddModel(chest).SetLocalEuler(kLidOpen); }

}  // namespace App::Content::Rewards
