// How a battle answers hits, gimmicks and items.
#include "data/GlobalModel.h"
#include "engine/physics/Collider.h"
#include "layer/battle/BattleLogic.h"
#include "layer/world/Fighters.h"
#include "layer/world/GameEffectMgr.h"
#include "map/MapBase.h"
#include "map/gimmick/BreakableGimmick.h"
#include "ui/battle/VSCameraV6.h"

namespace App::Layer::Game {
namespace {

// These strengths scale a direction of length 1, so they set the push regardless of how far apart
// the two positions are.
constexpr float kWallPush = 2;
constexpr float kVaultPush = 1;
constexpr float kBumperPush = 3.7f;
constexpr float kBuffSeconds = 5;
constexpr float kMoveSpeedIncrease = 0.75f;

// A second item of a kind restarts its buff; they do not stack.
template <class Buff>
void Renew(Actor::EfficacyTask& buffs, Buff buff) {
  // Cleared by type, so a defence buff survives the pick-up of a speed item and the other way
  // round.
  buffs.ClearByType<Buff>();
  buffs.Add(std::move(buff));
}

}  // namespace

// May run again, as Init and ReadyExternals both call it: assigning replaces the old handler, so a
// contact is not answered twice.
void BattleLogic::BindMap() {
  MapBase& map = _world->AnyMap();
  map.OnTriggerItem = std::bind_front(&BattleLogic::OnTriggerItem, this);
  map.OnTriggerGimmick = std::bind_front(&BattleLogic::CallbackGimmick, this);
  map.OnGimmickComplete = [this](Vec3, Gimmick& gimmick) { CallbackGimmickComplete(gimmick); };
  map.OnCallGimmickEffect = [this](Gimmick&, const GimmickEffectInput& effect) {
    _world->EffectMgr().ShotGimmickEffect(effect);
  };
}

// Set as the player's callback in ResetFighters. Messages are told apart by their beginning; a
// critical one flashes the screen for any wid, but shakes the camera only for kWeaponId.
void BattleLogic::CallbackAI(int wid, const std::string& msg) {
  const bool critical = msg.starts_with("critical");
  if (critical) {
    if (wid == Actor::PCController::kWeaponId) _world->VSCamera().StartShake();
    _frontUI->StartFlash();
  }
  if (critical || msg.starts_with("hit")) _warningStatus.OnHit(wid, msg);
}

// The opponents' and allies' counterpart: kWeaponId is left out, and the response is vibration
// instead of flash and shake.
void BattleLogic::CallbackNpcAI(int wid, const std::string& msg) {
  const bool critical = msg.starts_with("critical");
  if (wid == Actor::PCController::kWeaponId || !(critical || msg.starts_with("hit"))) return;
  _warningStatus.OnHit(wid, msg);
  critical ? _hitVibrate.OnCriticalHit() : _hitVibrate.OnHit();
}

// Returns whether the contact was answered. The touched node may be a part of a fighter, so the
// fighter is looked up among its parents; a vault answers to the player alone.
bool BattleLogic::CallbackGimmick(Vec3 gimmickPosition, Vec3 otherPosition, Node& other, bool isGimmickDamage,
                                  Gimmick& gimmick) {
  auto* fighter = other.GetInParents<Actor::BaseCharController>();
  const bool isVault = dynamic_cast<Vault*>(&gimmick) != nullptr;
  if (!fighter || (isVault && fighter != &Player())) return false;

  const float strength = isVault ? kVaultPush : dynamic_cast<BreakableWall*>(&gimmick) ? kWallPush : kBumperPush;
  // Points away from the gimmick. An offset of (3, 0, 4) becomes (0.6, 0, 0.8), and a wall's
  // strength of 2 makes it (1.2, 0, 1.6).
  const Vec3 direction = Normalized(Horizontal(otherPosition - gimmickPosition));
  fighter->AITarget()->Knockback(direction * strength, Horizontal(gimmickPosition), /*critical=*/false, std::nullopt,
                                 /*byAi=*/false);
  // The push above happens in any case; coins need a vault that took damage and a mode in which
  // vaults pay.
  if (isVault && isGimmickDamage && VaultsPay()) {
    _frontScreen->SetDamageVaultCount(++_tally.damageVaultCount);
    _frontScreen->ShotVault(GlobalModel::SettingDataModel().DamageVaultOnceCoin());
  }
  return true;
}

// Breaking a vault is counted and paid apart from the single hits, so the last hit can bring both
// rewards.
void BattleLogic::CallbackGimmickComplete(Gimmick& gimmick) {
  if (!dynamic_cast<Vault*>(&gimmick) || !VaultsPay()) return;
  _frontScreen->SetBrokenVaultCount(++_tally.brokenVaultCount);
  _frontScreen->ShotVault(GlobalModel::SettingDataModel().BreakVaultOnceCoin());
}

bool BattleLogic::OnTriggerItem(eItem itemType, Collider& other) {
  // False outside play and for anyone but the player, so opponents and allies gain nothing from
  // touching an item.
  if (!IsPlayingStatus() || !other.GetNode().GetInParents<Actor::PCController>()) return false;
  OnPickUp(itemType);
  return true;
}

void BattleLogic::OnPickUp(eItem itemType) {
  Actor::EfficacyTask& buffs = Player().AITarget()->EfficacyTask;
  if (itemType == eItem::Defence) Renew(buffs, Actor::EfficacyDefence(kBuffSeconds));
  if (itemType == eItem::MoveSpeedUp) Renew(buffs, Actor::EfficacyMoveSpeedIncrease(kBuffSeconds, kMoveSpeedIncrease));
}

}  // namespace App::Layer::Game
