/*
 * Fills in one prize: a scene without the icon is accepted, but the count text is required, and it
 * is hidden for zero coins.
 */
#include "ui/reward/chests/PrizeSign.h"

#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Text.h"

namespace App::Layer::Game {

void PrizeSign::Show(LookupRoot root, Sprite picture, int coins) const {
  if (SpriteRenderer* icon = _icon.Get(root)) icon->sprite = std::move(picture);

  Text& count = _count.Require(root);
  count.GetNode().SetActive(coins > 0);
  if (coins > 0) count.text = fmt::format("x{}", coins);
}

}  // namespace App::Layer::Game
