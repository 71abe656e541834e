// Copies the six stats that a spawn record and a weapon share.
#pragma once

#include "actor/ActorParam.h"
#include "actor/weapon/PCWeapon.h"

namespace App::Layer::Game::Actor::ActorFactoryParamWeaponBridge {

void ActorParam2WeaponParam(const ActorParam& actorParam, WeaponParam& weaponParam);
void WeaponParam2ActorParam(const WeaponParam& weaponParam, ActorParam& actorParam);

}  // namespace App::Layer::Game::Actor::ActorFactoryParamWeaponBridge
