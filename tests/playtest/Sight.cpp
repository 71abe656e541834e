/*
 * Finds the running layer and answers geometric questions about what a player could see or reach.
 */
#include "playtest/Sight.h"

#include "app/App.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "engine/ui/Button.h"

using namespace Engine;

namespace Sight {

App::Layer::Game::SceneLayer* Layer() {
  const Node* node = Scenes::Find("System/App");
  const App::App* app = node ? node->Get<App::App>() : nullptr;
  return app ? app->CurrentLayer() : nullptr;
}

Rect WholeScreen() { return {0, 0, Screen::Size().x, Screen::Size().y}; }

// Rectangles that share only an edge count as overlapping.
bool Overlap(const Rect& a, const Rect& b) {
  return glm::all(glm::lessThanEqual(a.Min(), b.Max())) && glm::all(glm::lessThanEqual(b.Min(), a.Max()));
}

// The button's own node has to receive the tap, so anything covering its centre makes this false.
bool CanBeTapped(const Button& button) {
  const Vec2 center = button.GetRect().ScreenRect().Center();
  return button.AcceptsInput() && WholeScreen().Contains(center) && Pointer::ReceiverAt(center) == &button.GetNode();
}

}  // namespace Sight
