// The monkey: input that no sensible player would give.

#include <algorithm>

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"
#include "playtest/Commands.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Commands {
namespace {

// Long enough for a rewarded ad to earn its reward.
constexpr int kWatchFrames = 6 * Runtime::kFramesPerSecond;

void RequireFinitePoses(const Node& node) {
  if (!node.IsActiveSelf()) return;
  const float sum = Length(node.LocalPosition()) + Length(node.LocalScale()) + glm::length(node.LocalRotation());
  if (!std::isfinite(sum)) throw std::runtime_error("the pose of \"" + node.Path() + "\" is not a number");
  for (const Node* child : node.Children()) RequireFinitePoses(*child);
}

void PressBackKey() {
  Input::PostKey(Input::kBackKey, true);
  Input::PostKey(Input::kBackKey, false);
}

// Makes one random gesture after another until its frames are used up.
class MonkeyPlayer {
 public:
  MonkeyPlayer(Playtest& game, int frames)
      : _game(game), _framesLeft(frames), _random(Runtime::Current().Options().seed * 7919 + Time::FrameCount()) {}

  void Play() {
    while (_framesLeft > 0) {
      const bool wasHeld = FrameHold::Overlay();
      Gesture();
      // Now and then the next gesture comes in the very next frame, before anything has had time to lock.
      Wait(OneIn(4) ? 1 : _random.Range(1, 10));
      if (!wasHeld && FrameHold::Overlay() && OneIn(2)) Wait(kWatchFrames);
      RequireFinitePoses(Scenes::Root());
    }
  }

 private:
  void Gesture() {
    const int roll = _random.Range(0, 100);
    if (roll < 45) return Stroke(AnyButton(), 0);
    if (roll < 57) return Stroke(AnyPoint(), 0);
    if (roll < 90) return Stroke(AnyPoint(), _random.Range(3, 30));
    if (roll < 98) return PressBackKey();
    Runtime::Current().NotifyPause(true);
    Runtime::Current().NotifyPause(false);
  }

  bool OneIn(int times) { return _random.Range(0, times) == 0; }

  Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }

  // Mostly one that would answer, but covered and locked ones get their share.
  Vec2 AnyButton() {
    std::vector<Button*> buttons = Sight::Visible<Button>();
    if (!OneIn(4)) std::erase_if(buttons, [](const Button* button) { return !Sight::CanBeTapped(*button); });
    if (buttons.empty()) return AnyPoint();
    return buttons[_random.Range(0, static_cast<int>(buttons.size()))]->GetRect().ScreenRect().Center();
  }

  // Leaves a frame for the release, so that the finger is up when the monkey stops.
  void Stroke(Vec2 finger, int moves) {
    if (_framesLeft < 2) return;
    Input::PostTouchDown(finger);
    Wait(1);
    Vec2 velocity{0};
    for (int i = 0; i < moves && _framesLeft > 1; ++i) {
      // A mouse that is held down may leave the window.
      velocity = velocity * 0.8f + _random.InsideUnitCircle() * Screen::Size().x * 0.04f;
      finger += velocity;
      Input::PostTouchMove(finger);
      if (OneIn(100)) PressBackKey();
      Wait(1);
    }
    if (OneIn(20)) PressBackKey();
    OneIn(15) ? Input::PostTouchCancel() : Input::PostTouchUp();
  }

  void Wait(int frames) {
    frames = std::min(frames, _framesLeft);
    _framesLeft -= frames;
    _game.RunFrames(frames);
  }

  Playtest& _game;
  int _framesLeft;
  RandomStream _random;
};

}  // namespace

Json Monkey(Playtest& game, const std::string& count) {
  int frames = 0;
  Parse(count, frames);
  MonkeyPlayer(game, frames).Play();
  return Json::object();
}

}  // namespace Commands
