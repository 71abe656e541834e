#pragma once

#include <string>
#include <utility>

#include "ui/common/AnimationButtonAccess.h"

namespace App::Layer::Game::UI {

// The bobbing mark on a three-state button that says there is something to buy. It does nothing before Init.
class ButtonBadge {
 public:
  // Its path inside each look. What bobs is its child "Content".
  explicit ButtonBadge(std::string path = "Badge") : _path(std::move(path)) {}

  void Init(Node& button);
  void SetShown(bool shown) { _looks.SetActive(_path, shown); }

 private:
  std::string _path;
  AnimationButtonAccess _looks;
};

}  // namespace App::Layer::Game::UI
