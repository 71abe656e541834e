/*
 * Runs the mowing level from the ready-made blade to the win dance. UpdatePlayWait arms the player
 * and counts in, StartPlay hands over the joystick, and Judge asks the referee at each step while
 * the power-ups run. Broken plants come back through OnBrokenOnce, which feeds the tally, the
 * display, the coins and at most one extra item. Once the field is down, Judge ends the fight, and
 * StartWinSequence stages the dance.
 */
#include "layer/platform/PtPBonusLevelGameLogic.h"

#include "actor/ai/PtPAI_Target_MultiWeapon.h"
#include "foundation/sound/SoundIF.h"
#include "layer/platform/events/EvtLevelComplete.h"
#include "layer/world/GameEffectMgr.h"
#include "map/breakable/BonusLevelBreakableItems.h"

namespace App::Layer::Game {
namespace {

namespace Items = BonusLevelBreakable::BonusLevelBreakableItems;

// A field without a hamburger gets one when only this share of it still stands.
constexpr float kHamburgerAtShare = 0.75f;

}  // namespace

void PtPBonusLevelGameLogic::UpdateInit() {
  PtPBattleLogic::UpdateInit();
  _world->ChangeFriendCount(0, false);
  _world->SetActiveActorNamePlate(false, false, false);
  ShowHpSliders(false);
  _inputLogic.SetUIActive(false);
  SetActiveWeaponIcon(false);
  _frontScreen->SetLevelEnemyCount(0, 0);
  _frontScreen->SetPlatformEnemyCount(0, 0);
  _frontScreen->SetBrokenBonusCount(0, _ptpWorld->BonusLevelBreakables().GetObjectCount());

  _powerUps.Begin(Player());
  _world->ChangePcWeaponAvatar("grass_01_start", "grass_01_src", "grass_01_end");
  if (auto* ai = dynamic_cast<Actor::PtPAI_Target_MultiWeapon*>(Player().AITarget()))
    ai->SetAi(eMultiWeaponType::BonusRotate);
}

void PtPBonusLevelGameLogic::UpdatePlayWait() {
  _hitVibrate.RestStatus();
  if (IsFirstStepOfState()) {
    BonusLevelBreakable::BonusLevelBreakables& field = _ptpWorld->BonusLevelBreakables();
    // Counts the items already in the field's data; a count of zero lets OnBrokenOnce make one.
    _extendWeaponItemSpawnedCount = Items::CountExtendItem(field.GetCacheData());
    _currentPlatformLogic.StartPlay(Player(), field, std::bind_front(&PtPBonusLevelGameLogic::OnBrokenOnce, this));
    _frontUI->SetEnemyDirectionCount(0);
    _frontScreen->SetActiveBrokenCount(true);
  }
  // Repeated in each step of the wait until the player counts as armed, which starts the count-in
  // and so leaves this state.
  _powerUps.CreateWeapon();
  if (!PlayerIsArmed()) return;
  BeginCountIn();
  _frontScreen->BonusFight(true, [this](int) { StartPlay(); });
}

void PtPBonusLevelGameLogic::StartPlay() {
  _frontScreen->BonusFight(false);
  PtPBattleLogic::StartPlay();
  _inputLogic.SetInputMode(eInputMode::JoyStickOnly);
  _frontUI->JoyPadTutorial(true);
  _inputLogic.SetUIActive(true);
}

void PtPBonusLevelGameLogic::Judge() {
  _currentPlatformLogic.Update();
  // None and Win are the two results this referee gives, so no losing branch follows.
  if (_currentPlatformLogic.ResultStatus() == eResultStatus::None) {
    FollowWithCamera(Player().AITarget()->target);
    UpdateFightDisplay();
    _hitVibrate.FixedUpdate();
    return _powerUps.Update();
  }
  // Comes before the ending so that no size change can unpause the player during it.
  _powerUps.End();
  EndPlatform();
  _frontScreen->SetActiveBrokenCount(false);
  FreezeOnVictory();
  SoundIF::PlaySE("24_bonusclear");
  EndBattle(true, std::make_shared<Evt::EvtLevelComplete>(*_frontScreen));
}

void PtPBonusLevelGameLogic::OnPickUp(eItem itemType) {
  if (itemType == eItem::BonusExtendWeapon) return _powerUps.AddWeaponLength(MowingPowerUps::WeaponOnceExtend);
  if (itemType == eItem::BonusExtendWeaponHamburger) return _powerUps.AddScaleSize(MowingPowerUps::BiggerTimeSec);
  PtPBattleLogic::OnPickUp(itemType);
}

void PtPBonusLevelGameLogic::OnBrokenOnce(int brokenCount, int sumCount, Vec3 position) {
  _tally.brokenBonusCount = brokenCount;
  _frontScreen->SetBrokenBonusCount(brokenCount, sumCount);
  const float standing = static_cast<float>(sumCount - brokenCount) / static_cast<float>(sumCount);
  // With 200 plants the item comes at the 50th broken, when 150 / 200 = 0.75 still stand, and it
  // appears where that plant stood. Raising the count keeps it to one.
  if (_extendWeaponItemSpawnedCount <= 0 && standing <= kHamburgerAtShare) {
    ++_extendWeaponItemSpawnedCount;
    Items::CreateExtendItem(_ptpWorld->Map(), position);
  }
  _world->EffectMgr().ShotTrackCoin(position, {}, &Player().GetNode(), [] { SoundIF::PlaySE("14_coin"); });
  SoundIF::PlaySE("22_mow");
  _brokenObjectVibrateContinuously.Vibrate();
}

bool PtPBonusLevelGameLogic::StepEnding() {
  // The cast gives null once another event has taken the banner's place, and then the event is
  // just stepped.
  if (auto* banner = dynamic_cast<Evt::EvtLevelComplete*>(_currentEvent.get())) banner->OnNext();
  return StepEvent();
}

void PtPBonusLevelGameLogic::StartWinSequence() {
  // End leaves the player at the size it had reached, up to twice the normal, and it may stand
  // anywhere in the field, so size and place are both reset before the dance.
  Player().TransformForPosition().SetLocalScale(1).SetPosition(Ground().GetPcActorSpawnPoint());
  StartWinTimeline(0);
}

}  // namespace App::Layer::Game
