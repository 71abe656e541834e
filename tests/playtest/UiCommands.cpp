// The commands that see and touch the interface as a player does.

#include "engine/platform/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Sight.h"

using namespace Engine;

namespace Commands {

using Sight::Visible;
using Sight::WholeScreen;

// All checks come before the first touch, so a refused tap leaves the game as it was.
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
  // Passes if the first hit is the node or lies inside it. Otherwise the node's nearest pointer
  // target, itself or a parent, must be the one that would receive the tap, as when the path names
  // a label inside a button.
  if (!hits.front()->IsWithin(node) &&
      !(receiver && node.GetInParents<PointerTarget>() == receiver->Get<PointerTarget>())) {
    throw std::runtime_error('"' + hits.front()->Path() + "\" would take the tap");
  }

  Input::PostTouchDown(center);
  // A frame between press and release lets the game see the finger down first.
  game.RunFrames(1);
  return Up(game, {});
}

Json DescribeUi(Playtest&, const std::string&) {
  Json texts = Json::array();
  for (const Text* text : Visible<Text>()) {
    // Visible() checks the inherited alpha, not the text's own colour, so a text made transparent
    // by its colour is dropped here.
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

}  // namespace Commands
