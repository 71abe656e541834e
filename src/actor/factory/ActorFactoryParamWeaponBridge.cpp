/*
 * Both directions copy through the same list of fields, so they cannot drift apart.
 */
#include "actor/factory/ActorFactoryParamWeaponBridge.h"

#include <tuple>

namespace App::Layer::Game::Actor::ActorFactoryParamWeaponBridge {
namespace {

// The tuple holds references, so assigning to it writes into the record itself. A stat added here
// must exist under that name in both types.
auto SharedStats(auto& param) {
  return std::tie(param.power, param.critical_power, param.rot_speed, param.recover_speed, param.rush_power,
                  param.defence);
}

}  // namespace

void ActorParam2WeaponParam(const ActorParam& actorParam, WeaponParam& weaponParam) {
  SharedStats(weaponParam) = SharedStats(actorParam);
}

void WeaponParam2ActorParam(const WeaponParam& weaponParam, ActorParam& actorParam) {
  SharedStats(actorParam) = SharedStats(weaponParam);
}

}  // namespace App::Layer::Game::Actor::ActorFactoryParamWeaponBridge
