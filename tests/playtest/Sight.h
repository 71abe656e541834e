// What can be seen of the game from outside.
#pragma once

#include <vector>

#include "engine/ui/detail/CanvasWalk.h"

namespace Engine {
class Button;
}
namespace App::Layer::Game {
class SceneLayer;
}

namespace Sight {

// Null until start-up is over, and in a test scene.
App::Layer::Game::SceneLayer* Layer();

Engine::Rect WholeScreen();
bool Overlap(const Engine::Rect& a, const Engine::Rect& b);
// Whether a tap on its centre would press it.
bool CanBeTapped(const Engine::Button& button);

// The components of one kind that are active, not faded or scaled to nothing, and not off the screen or masked away.
template <class T>
std::vector<T*> Visible() {
  using namespace Engine;
  std::vector<T*> visible;
  for (const Ref<Canvas>& canvas : CanvasesInOrder()) {
    WalkCanvas(*canvas, [&](Node& node, const RectTransform* rect, const Inherited& inherited) {
      if (inherited.alpha <= 0 || node.WorldScale().x * node.WorldScale().y == 0) return false;
      T* found = node.Get<T>();
      if (!found || !found->IsEnabled() || !rect) return true;
      if (!canvas->IsOverlay() || Overlap(rect->ScreenRect(), inherited.clip.value_or(WholeScreen()))) {
        visible.push_back(found);
      }
      return true;
    });
  }
  return visible;
}

}  // namespace Sight
