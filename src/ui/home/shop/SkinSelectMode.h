#pragma once

namespace App::Layer::Game::UI::AvatarSelect {

// The shop's tabs: what coins unlock at random, then the special items that are only ever won.
enum class eSkinSelectMode { Actor, Weapon, SpActor, SpWeapon };

enum class eSkinKind { Actor, Weapon };

constexpr eSkinKind KindOf(eSkinSelectMode mode) {
  return mode == eSkinSelectMode::Actor || mode == eSkinSelectMode::SpActor ? eSkinKind::Actor : eSkinKind::Weapon;
}

constexpr bool IsSpecial(eSkinSelectMode mode) {
  return mode == eSkinSelectMode::SpActor || mode == eSkinSelectMode::SpWeapon;
}

}  // namespace App::Layer::Game::UI::AvatarSelect
