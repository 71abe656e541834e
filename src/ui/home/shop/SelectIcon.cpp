/*
 * Prepares a grid cell and switches its parts on and off. Init sets the blank state from which the
 * setters start.
 */
#include "ui/home/shop/SelectIcon.h"

#include <utility>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "foundation/sound/SoundIF.h"
#include "ui/common/AdAvailability.h"

namespace App::Layer::Game::UI::AvatarSelect {

void SelectIcon::Init() {
  // Every call of Init adds another listener, so call it once per cell. onClick is read at the tap
  // and may be set later.
  _objBtn.Require(this).OnClick.Add([this] {
    SoundIF::PlaySE("15_tap");
    onClick();
  });
  SetActiveIcon(true);
  SetActiveFrame(false);
  SetActiveSubFrame(false);
  SetActiveMask(false);
  SetActiveLockIcon(false);
  SetImage({});
}

void SelectIcon::SetImage(Sprite sprite) {
  if (Image* image = _objSelectImg.Get(this)) image->sprite = std::move(sprite);
}

void SelectIcon::Show(const ObjectItem<Node>& part, bool active) const {
  if (Node* node = part.Get(this)) node->SetActive(active);
}

void ShopSelectIcon::ManagedUpdate() {
  constexpr float kUnavailableAlpha = 0.25f;
  _objAdContentGroup.Require(this).alpha = IsRewardAdReady() ? 1 : kUnavailableAlpha;
}

}  // namespace App::Layer::Game::UI::AvatarSelect
