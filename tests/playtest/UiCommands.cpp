// The commands that see and touch the interface as a player does.

#include "engine/core/Time.h"
#include "engine/math/Random.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Commands {
namespace {

using Sight::Visible;
using Sight::WholeScreen;

// Makes one random gesture after another until its frames are used up.
class MonkeyPlayer {
 public:
  MonkeyPlayer(Playtest& game, int frames)
      : _game(game), _framesLeft(frames), _random(Runtime::Current().Options().seed * 7919 + Time::FrameCount()) {}

  void Play() {
    while (_framesLeft > 0) {
      const int roll = _random.Range(0, 100);
      if (roll < 35) {
        Stroke(AnyButton(), 0);
      } else if (roll < 55) {
        Stroke(AnyPoint(), 0);
      } else if (roll < 92) {
        Stroke(AnyPoint(), _random.Range(3, 30));
      } else {
        Input::PostKey(Input::kBackKey, true);
        Input::PostKey(Input::kBackKey, false);
      }
      Wait(_random.Range(1, 10));
    }
  }

 private:
  Vec2 AnyPoint() { return Vec2{_random.Value(), _random.Value()} * Screen::Size(); }

  Vec2 AnyButton() {
    const std::vector<Button*> buttons = Visible<Button>();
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
      velocity = velocity * 0.8f + _random.InsideUnitCircle() * Screen::Size().x * 0.04f;
      finger = glm::clamp(finger + velocity, Vec2{0}, Screen::Size());
      Input::PostTouchMove(finger);
      Wait(1);
    }
    Input::PostTouchUp();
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

Json Tap(Playtest& game, const std::string& path) {
  const Node& node = FindNode(path);
  const auto* rect = node.Get<RectTransform>();
  if (!rect || !node.IsActiveInHierarchy()) throw std::runtime_error('"' + path + "\" is not showing");
  const Vec2 center = rect->ScreenRect().Center();
  if (!WholeScreen().Contains(center)) throw std::runtime_error('"' + path + "\" is off the screen");

  const std::vector<Node*> hits = Pointer::RaycastAll(center);
  if (hits.empty()) throw std::runtime_error('"' + path + "\" takes no taps");
  // The label or icon of a button is as good as the button.
  const Node* receiver = Pointer::ReceiverAt(center);
  if (!hits.front()->IsWithin(node) &&
      !(receiver && node.GetInParents<PointerTarget>() == receiver->Get<PointerTarget>())) {
    throw std::runtime_error('"' + hits.front()->Path() + "\" would take the tap");
  }

  Input::PostTouchDown(center);
  game.RunFrames(1);
  return Up(game, {});
}

Json DescribeUi(Playtest&, const std::string&) {
  Json texts = Json::array();
  for (const Text* text : Visible<Text>()) {
    if (text->text.empty() || text->color.a <= 0) continue;
    texts.push_back({{"path", text->GetNode().Path()}, {"text", text->PlainText()}});
  }
  Json buttons = Json::array();
  for (const Button* button : Visible<Button>()) {
    const Rect rect = button->GetRect().ScreenRect();
    buttons.push_back({{"path", button->GetNode().Path()},
                       {"rect", {rect.x, rect.y, rect.width, rect.height}},
                       {"interactable", button->AcceptsInput()}});
  }
  return {{"texts", texts}, {"buttons", buttons}};
}

Json Monkey(Playtest& game, const std::string& count) {
  int frames = 0;
  Parse(count, frames);
  MonkeyPlayer(game, frames).Play();
  return Json::object();
}

}  // namespace Commands
