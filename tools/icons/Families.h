#pragma once

namespace App::Icons {

// One for each character model, bosses too, and one for each weapon skin.
void MakeActorIcons();
void MakeWeaponIcons();
// One for each background of the platform mode, and one for its open sea.
void MakeAreaIcons();
// One for each arena map.
void MakeMapIcons();

}  // namespace App::Icons
