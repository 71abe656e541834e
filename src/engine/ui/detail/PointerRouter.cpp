/*
 * Turns the state of a single touch into enter, down, drag, up and click calls on the pointer
 * targets of nodes. Each Dispatch first serves the input fields being edited, then begins,
 * continues or ends the press. Hover and press are tracked apart: hovering follows the topmost
 * hit, pressing the node that Pointer names as receiver. Handlers run in the middle of this and
 * may destroy nodes, so nodes are held as Refs and tested again after calls.
 */
#include "engine/ui/detail/PointerRouter.h"

#include <cmath>
#include <utility>

#include "engine/core/Log.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/detail/Shown.h"

namespace Engine {
namespace {

constexpr float kScrollThresholdShareOfHeight = 0.012f;

// Any handler may hide or destroy the node, or add to it.
template <class Tell>
void TellTargets(const Node* node, Tell tell) {
  if (!node) return;
  // Collected before the first is told, because a handler that adds a component would change the
  // list being walked.
  std::vector<Ref<PointerTarget>> targets;
  for (const auto& component : node->Components()) {
    if (auto* target = dynamic_cast<PointerTarget*>(component.get())) targets.emplace_back(target);
  }
  for (const Ref<PointerTarget>& target : targets) {
    if (target && target->IsActiveAndEnabled()) Log::Guarded([&] { tell(*target); });
  }
}

Node* TopmostAt(Vec2 position) {
  const std::vector<Node*> hits = Pointer::RaycastAll(position);
  return hits.empty() ? nullptr : hits.front();
}

}  // namespace

void PointerRouter::Dispatch() {
  const Vec2 position = Input::TouchPosition();
  // First, so that a field's text is final before the button that was pressed reads it.
  for (const Ref<InputField>& field : Shown<InputField>::All()) {
    if (!field || !field->IsEditing()) continue;
    const bool touchedElsewhere = Input::TouchBegan() && Pointer::ReceiverAt(position) != &field->GetNode();
    Log::Guarded([&] { touchedElsewhere ? field->EndEdit() : field->ReadKeys(); });
  }

  if (Input::TouchBegan()) {
    Release(false);
    Press(position);
  } else if (Input::IsTouching()) {
    Drag(position);
  }
  // Not an else: a touch that begins and is over by the same call is pressed above and released
  // here, so a quick tap still clicks.
  if (_pressed && !Input::IsTouching()) {
    Release(Input::TouchEnded() && !Input::TouchCancelled() && Pointer::ReceiverAt(position) == _pressed);
  }
}

void PointerRouter::Press(Vec2 position) {
  // Forgotten so that a new touch enters the whole chain of nodes again, even over the same node
  // as before.
  _hovered = nullptr;
  Hover(TopmostAt(position));
  _pressed = Pointer::ReceiverAt(position);
  _pressedAt = position;
  TellTargets(_pressed, [&](PointerTarget& target) { target.OnPointerDown(position); });
}

void PointerRouter::Drag(Vec2 position) {
  Hover(TopmostAt(position));
  if (!_pressed || HandOverToScrollView(position)) return;
  TellTargets(_pressed, [&](PointerTarget& target) { target.OnPointerDrag(position); });
}

void PointerRouter::Release(bool clicked) {
  // Cleared before the handlers run, so that to them the press is already over.
  const Ref<Node> pressed = std::exchange(_pressed, nullptr);
  TellTargets(pressed, [](PointerTarget& target) { target.OnPointerUp(); });
  if (clicked) TellTargets(pressed, [](PointerTarget& target) { target.OnPointerClick(); });
}

// Enters the node and then its ancestors, stopping at the first that already held the previous
// node. Moving between two buttons directly inside one panel tells only the new button.
void PointerRouter::Hover(Node* node) {
  const Ref<Node> previous = std::exchange(_hovered, node);
  for (Ref<Node> entered = node; entered && !(previous && previous->IsWithin(*entered));) {
    // Read before the handlers run, since one of them may destroy the node.
    const Ref<Node> parent = entered->Parent();
    TellTargets(entered, [](PointerTarget& target) { target.OnPointerEnter(); });
    entered = parent;
  }
}

bool PointerRouter::HandOverToScrollView(Vec2 position) {
  // On a screen 2000 high this is 24 units of vertical travel.
  if (std::abs(position.y - _pressedAt.y) < Screen::Size().y * kScrollThresholdShareOfHeight) return false;
  if (!_pressed->Get<Button>() && !_pressed->Get<InputField>()) return false;
  const Ref<ScrollView> view = _pressed->GetInParents<ScrollView>();
  if (!view) return false;

  Release(false);
  // The up handlers may have destroyed the view, and then nothing stays pressed.
  if (view) _pressed = view->GetNode();
  TellTargets(_pressed, [&](PointerTarget& target) { target.OnPointerDown(position); });
  return true;
}

}  // namespace Engine
