#include "playtest/bot/Bot.h"

#include "engine/platform/Input.h"
#include "engine/scene/Runtime.h"
#include "engine/ui/Button.h"
#include "layer/SceneLayer.h"
#include "layer/world/BattleWorld.h"
#include "playtest/Sight.h"
#include "playtest/bot/Menus.h"
#include "playtest/bot/Steering.h"
#include "playtest/bot/Strokes.h"
#include "ui/battle/VSCameraV6.h"

using namespace Engine;
using namespace App::Layer::Game;

namespace {

constexpr const char* kStickPath = "GameUI/FrontUI/Canvas/Size/JoyStick/PadWrap/Pad";
constexpr const char* kDrawingPath = "GameUI/FrontUI/Canvas/Size/DrawLine";
constexpr const char* kToDrawingPath = "GameUI/FrontUI/Canvas/Size/ChangeInputMode/BtnWrap/ToDrawButton";

// A person's reactions and aim: between two looks the thumb stays where it is.
constexpr int kLeastFramesPerLook = 4;
constexpr int kMostFramesPerLook = 8;
constexpr float kAimErrorDegrees = 12;
constexpr float kStickTravel = 0.4f;  // of the pad's width
// A person's patience with a fight in which nobody falls, after which they draw another weapon if the game lets them.
// Ordinary fights often go half a minute between knock-outs; a whole minute is a deadlock. Without a stick, drawing
// again is all that a person can do about a fight that goes nowhere, so they try it much sooner.
constexpr int kStalledFightSeconds = 60;
constexpr int kStalledFightSecondsWithoutStick = 15;

bool Shows(const SceneLayer& layer, const char* path) { return layer.GetNode().Require(path).IsActiveInHierarchy(); }

int FightersStanding(SceneLayer& layer) {
  const int ground = layer.Battle().PlatformIndex();
  int standing = 1;  // the player, whose fall ends the play
  for (const NpcLiveInfo& info : layer.World().NpcLiveInfos()) standing += info.isLive && info.IsOnPlatform(ground);
  return standing;
}

}  // namespace

Bot::Bot() : _random(Runtime::Current().Options().seed * 104729 + 1) {}

void Bot::Act() {
  WatchTheFight();
  if (_finger.Continue() || --_framesToNextLook > 0) return;
  _framesToNextLook = _random.Range(kLeastFramesPerLook, kMostFramesPerLook + 1);

  SceneLayer* layer = FrameHold::Overlay() ? nullptr : Sight::Layer();
  const IBattle::STATE state = layer ? layer->Battle().State() : IBattle::STATE::NONE;
  const bool showsStick = state == IBattle::STATE::PLAY && Shows(*layer, kStickPath);
  const int patience = showsStick ? kStalledFightSeconds : kStalledFightSecondsWithoutStick;
  const bool isStalled =
      state == IBattle::STATE::PLAY && _framesWithoutKnockOut >= patience * Runtime::kFramesPerSecond;
  const bool canSteer = steers && showsStick;
  if (canSteer && _finger.IsHolding() && !isStalled) return Steer(*layer);
  if (_finger.Lift() || (isStalled && TryAnotherWeapon(*layer)) || PressSomething()) return;
  if (canSteer) return Steer(*layer);
  if (state == IBattle::STATE::PLAY_WAIT && Shows(*layer, kDrawingPath)) Draw(*layer);
}

void Bot::WatchTheFight() {
  SceneLayer* layer = Sight::Layer();
  const bool inPlay = layer && layer->Battle().State() == IBattle::STATE::PLAY;
  const int standing = inPlay ? FightersStanding(*layer) : -1;
  _framesWithoutKnockOut = inPlay && standing == _fightersStanding ? _framesWithoutKnockOut + 1 : 0;
  _fightersStanding = standing;
}

// Only while the fight is in play, where the drawing line is on screen or a button brings it.
bool Bot::TryAnotherWeapon(const SceneLayer& layer) {
  if (Shows(layer, kDrawingPath)) {
    Draw(layer);
    _framesWithoutKnockOut = 0;
    return true;
  }
  const Button* toDrawing = layer.GetNode().Require(kToDrawingPath).Get<Button>();
  if (!Shows(layer, kToDrawingPath) || !Sight::CanBeTapped(*toDrawing)) return false;
  _finger.Trace({toDrawing->GetRect().ScreenRect().Center()});
  return _finger.Continue();
}

bool Bot::PressSomething() {
  const std::vector<Button*> choices = Menus::BestButtons();
  if (choices.empty()) return false;
  _finger.Trace({choices[_random.Range(0, static_cast<int>(choices.size()))]->GetRect().ScreenRect().Center()});
  return _finger.Continue();
}

void Bot::Draw(const SceneLayer& layer) {
  _finger.Trace(Strokes::AnyWeapon(layer.GetNode().Require(kDrawingPath), _random));
}

void Bot::Steer(SceneLayer& layer) {
  const Vec3 wish = Steering::Direction(layer);
  if (wish == kZero) return LetGo();
  const float heading = ToEuler(layer.World().VSCamera().center_pos->Rotation()).y;
  const Vec3 onScreen = AngleAxis(_random.Range(-kAimErrorDegrees, kAimErrorDegrees) - heading, kUp) * wish;
  const Rect pad = RectTransform::Of(layer.GetNode().Require(kStickPath)).ScreenRect();
  _finger.HoldAt(pad.Center() + Vec2{onScreen.x, onScreen.z} * pad.width * kStickTravel);
}
