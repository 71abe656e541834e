#pragma once

#include <string_view>

#include "foundation/Prelude.h"

namespace App::Layer::Game::Actor::PCWeaponAvatarUtil {

// Dresses a weapon's tips and all its pieces, present and future, in the named children of `weaponResourceParent`.
// A blank name leaves that part as it is; an unknown one also logs an error. False when all three are blank.
bool ChangeAvatar(Node& weaponTransform, std::string_view weaponNameStart, std::string_view weaponNameSrc,
                  std::string_view weaponNameEnd, const Node& weaponResourceParent);

}  // namespace App::Layer::Game::Actor::PCWeaponAvatarUtil
