/*
 * Finds the badge's content in each look of a button and starts it bobbing, with the button as the
 * tween's link.
 */
#include "ui/common/ButtonBadge.h"

#include "engine/ui/RectTransform.h"
#include "ui/common/Attention.h"

namespace App::Layer::Game::UI {

void ButtonBadge::Init(Node& button) {
  _looks.Init(button);
  _looks.ForEach<RectTransform>(_path + "/Content",
                                [&button](RectTransform& content) { ExclamationTween::Tween(content, button); });
}

}  // namespace App::Layer::Game::UI
