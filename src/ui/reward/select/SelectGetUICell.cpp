/*
 * Finds a card's button, canvas group and icon through its ObjectItem fields, and switches the
 * whole card between dealt and absent.
 */
#include "ui/reward/select/SelectGetUICell.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

namespace App::Layer::Game {

Button& SelectGetUICell::Button() const { return _objButton.Require(this); }

CanvasGroup& SelectGetUICell::CanvasGroup() const { return _objCanvasGroup.Require(this); }

void SelectGetUICell::SetSprite(Sprite sprite) const {
  // A card without an icon object keeps its look and raises no error.
  if (Image* icon = _objIcon.Get(this)) icon->sprite = std::move(sprite);
}

void SelectGetUICell::SetDealt(bool dealt) const {
  GetNode().SetActive(dealt).SetLocalScale(dealt ? 1 : 0);
  Button().interactable = dealt;
  CanvasGroup().interactable = dealt;
  CanvasGroup().alpha = dealt ? 1 : 0;
}

}  // namespace App::Layer::Game
