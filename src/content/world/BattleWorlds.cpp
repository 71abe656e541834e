#include "content/world/BattleWorlds.h"

#include <algorithm>

#include "content/effects/BattleEffects.h"
#include "content/effects/Rescue.h"
#include "content/fighters/Actors.h"
#include "content/world/BossFraming.h"
#include "content/world/Maps.h"
#include "content/world/MowingField.h"
#include "engine/render/Camera.h"
#include "foundation/scene/Layers.h"
#include "layer/arena/GameWorld.h"
#include "layer/platform/PtPGameWorld.h"
#include "layer/world/GameEffectMgr.h"
#include "ui/battle/VSCameraV6.h"
#include "ui/common/ScreenFits.h"

namespace App::Content {
namespace {

using namespace Layer::Game;

// A camera that looks along +z at a point, from above and behind it.
struct Framing {
  Vec3 lookAt{0};
  float pitch = 0;
  float distance = 0;
  float fieldOfView = 50;
  BossFraming::Allowance forBoss{};
};

// Far enough back, and aimed near enough, to show the nearest rim above the joystick also on a screen as wide as 0.7,
// where the fit narrows the view to keep the width that it has at 9:16.
constexpr Framing kFight{{0, 0, -1}, 38, 12.4f, 54};
// The ribbons take the top of the picture and the offers the bottom, so the dancer stands in the middle.
constexpr Framing kWinBesideCage{{0.25f, 1.15f, 0}, 12, 4.9f};
constexpr Framing kDance{{0, 0.65f, 0}, 12, 5.4f, 50, {.shift = {0, 1.2f, -3}}};
// Steep enough to look over a rim wall.
constexpr Framing kArenaDance{{0, 0.7f, 0}, 19, 4.7f, 50, kDance.forBoss};
// These are flown and aimed by the events. A close-up has little room to back away: the player stands behind it.
constexpr Framing kFree{.forBoss = {.shift = {0, 0.6f, -0.55f}, .widening = 0.55f}};
constexpr Framing kKnockOut{.fieldOfView = 46};

// The jump is flown almost level, which at the top of its arc would show nothing but sky.
class LooksDownFromHeights : public Component {
  static constexpr float kLowHeight = 1.8f;
  static constexpr float kTopHeight = 6;
  static constexpr float kPitchAtTop = 21;

  void OnLateUpdate() override {
    const Node& view = *GetNode().Parent();
    const float leastPitch = kPitchAtTop * InverseLerp(kLowHeight, kTopHeight, view.Position().y);
    const float pitch = Angle(view.Forward(), kUp) - 90;
    GetNode().SetLocalEuler({std::max(leastPitch - pitch, 0.f), 0, 0});
  }
};

Node& AddCamera(Node& parent, std::string name, const Framing& framing) {
  const Quat rotation = Euler(framing.pitch, 0, 0);
  Node& node = parent.AddChild(std::move(name));
  node.SetLocalRotation(rotation).SetLocalPosition(framing.lookAt - rotation * kForward * framing.distance);
  node.Add<Camera>().cullingMask = Layers::kWorldMask;
  auto& fit = node.Add<UI::PerspectiveResize>();
  fit.fov = framing.fieldOfView;
  return node;
}

Node& AddView(Node& env, std::string name, const Framing& framing) {
  Node& camera = AddCamera(env.AddChild(std::move(name)).SetActive(false), "Camera", framing);
  auto& bossFraming = camera.Add<BossFraming>();
  bossFraming.restPosition = camera.LocalPosition();
  bossFraming.allowance = framing.forBoss;
  return camera;
}

// Gives "GameEnv", for the mode's own views.
Node& AddSharedParts(Node& world) {
  Node& effects = world.AddChild("GameEffectMgr");
  effects.Add<GameEffectMgr>();
  BuildBattleEffects(effects);
  BuildActors(world.AddChild("Actors"));

  Node& env = world.AddChild("GameEnv");
  Node& pivot = env.AddChild("CenterPos");
  AddCamera(pivot.AddChild("Offset"), "Main Camera", kFight).Add<UI::VSCameraV6>().center_pos = pivot;
  AddView(env, "HRViewV4", kKnockOut);
  return env;
}

}  // namespace

void BuildPlatformWorld(Node& world) {
  world.Add<PtPGameWorld>();
  BuildPlatformMap(world.AddChild("Map"));
  BuildMowingField(world.AddChild("BonusBreakables"));
  BuildRescue(world.AddChild("GirlInPrison"));
  Node& env = AddSharedParts(world);
  AddView(env, "GameInView", kFree);
  AddView(env, "MovePlatformView", kFree).Add<LooksDownFromHeights>();
  AddView(env, "WinViewPtP", kWinBesideCage);
  AddView(env, "LoseViewPtP", kDance);
}

void BuildArenaWorld(Node& world) {
  world.Add<GameWorld>();
  BuildArenaMap(world.AddChild("Map"));
  AddView(AddSharedParts(world), "WinView", kArenaDance);
}

}  // namespace App::Content
