/*
 * Looks up one skin part for each of the three names and dresses the matching child nodes of the
 * weapon in it.
 */
#include "actor/weapon/PCWeaponAvatarUtil.h"

#include "actor/Skins.h"
#include "foundation/util/Text.h"

namespace App::Layer::Game::Actor::PCWeaponAvatarUtil {

bool ChangeAvatar(Node& weaponTransform, std::string_view weaponNameStart, std::string_view weaponNameSrc,
                  std::string_view weaponNameEnd, const Node& weaponResourceParent) {
  if (const Node* part = FindSkin(weaponResourceParent, weaponNameStart))
    Dress(weaponTransform.Require("start"), *part);
  if (const Node* part = FindSkin(weaponResourceParent, weaponNameEnd)) Dress(weaponTransform.Require("end"), *part);
  if (const Node* part = FindSkin(weaponResourceParent, weaponNameSrc)) {
    // The template's own name matches as well, so pieces cloned from it later come out dressed.
    for (Node* child : weaponTransform.Children()) {
      if (child->Name().starts_with("src")) Dress(*child, *part);
    }
  }
  // Judged by the names alone: one that is not found still counts.
  return !IsBlank(weaponNameStart) || !IsBlank(weaponNameSrc) || !IsBlank(weaponNameEnd);
}

}  // namespace App::Layer::Game::Actor::PCWeaponAvatarUtil
