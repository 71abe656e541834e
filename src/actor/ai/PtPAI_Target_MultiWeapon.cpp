/*
 * Moves the weapons through an exchangeable inner AI and wears the fighter down with a gauge that
 * hits drain. What Tell sends reaches a backup as well as the AI in use, so that an AI set later
 * can be caught up from the backup. A hit goes from OnHit to the gauge, and an empty gauge starts
 * the down state, in which the fighter stops walking and the inner AI is not advanced while the
 * fixed step counts a timer down. LeaveDownState is the one place that ends that state, for the
 * timer and for outside calls alike.
 */
#include "actor/ai/PtPAI_Target_MultiWeapon.h"

#include <algorithm>
#include <stdexcept>

#include "actor/ai/inner/PtPAI_TargetInner_Boomerang.h"
#include "actor/ai/inner/PtPAI_TargetInner_Funnel.h"
#include "actor/ai/inner/PtPAI_TargetInner_Spinning.h"
#include "actor/ai/inner/PtPAI_TargetInner_Swing.h"
#include "actor/controller/ActorAnimator.h"
#include "engine/ui/Slider.h"
#include "foundation/remote/GARemoteParamModel.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kDownGodSeconds = 0.5f;
// How long it takes to drop the weapon, and to pick it up again.
constexpr float kDownModeSeconds = 0.25f;
constexpr float kDownPushFactor = 3;
// A push above this throws a fighter who is down; the throw lasts until it has slowed to this many units a step.
constexpr float kDownCriticalPush = 0.5f;
constexpr float kDownCriticalEndSpeed = 0.1f;
constexpr int kFramesBetweenDownDamage = 2;
constexpr float kDownDamagePerReach = 2;

// Null for the two types that have no motion of their own.
std::unique_ptr<PtpAI_TargetInnerEvent> MakeInnerAi(eMultiWeaponType type) {
  using enum eMultiWeaponType;
  switch (type) {
    case RightRotate:
    case LeftRotate:
    case Spear:
      return std::make_unique<PtPAI_TargetInner_Swing>(type == Spear, type == LeftRotate);
    case Sword:
    case Hummer:
      return nullptr;
    case RightFunnel:
    case LeftFunnel:
      return std::make_unique<PtPAI_TargetInner_Funnel>(type == LeftFunnel);
    case RightMiniFunnel4:
    case LeftMiniFunnel4:
      return std::make_unique<PtPAI_TargetInner_MultiFunnel>(4);
    case RightMiniFunnel2:
    case LeftMiniFunnel2:
      return std::make_unique<PtPAI_TargetInner_MultiFunnel>(2);
    case RightBoomerang:
    case LeftBoomerang:
      return std::make_unique<PtPAI_TargetInner_Boomerang>(type == LeftBoomerang);
    case RightDoubleSword:
    case LeftDoubleSword:
      return std::make_unique<PtPAI_TargetInner_DoubleSword>(type == LeftDoubleSword);
    case BonusRotate:
      return std::make_unique<PtPAI_TargetInner_Bonus>();
  }
  throw std::out_of_range(fmt::format("There is no weapon type {}", static_cast<int>(type)));
}

}  // namespace

// --- The inner AI ---

template <class Send>
void PtPAI_Target_MultiWeapon::Tell(Send send) {
  // The backup is told even while no inner AI can listen; settings made before the body exists
  // would otherwise be lost.
  send(_backupAi);
  if (PtpAI_TargetInnerEvent* ai = RunningAi()) send(*ai);
}

PtpAI_TargetInnerEvent* PtPAI_Target_MultiWeapon::RunningAi() const {
  return _backupAi.HasBody() ? _currentAi.get() : nullptr;
}

void PtPAI_Target_MultiWeapon::SetAi(eMultiWeaponType weaponType) {
  const bool allowed = weaponType == eMultiWeaponType::BonusRotate || GARemoteParamModel::IsEnableAiWeaponType();
  // MultiWeaponType holds the type that was granted, which may not be the one asked for: with the
  // remote switch off, all but the bonus type become RightRotate.
  MultiWeaponType = allowed ? weaponType : eMultiWeaponType::RightRotate;
  if (auto ai = MakeInnerAi(MultiWeaponType)) _currentAi = std::move(ai);

  // Before the body exists there are no weapons to put right, and InitBody will do the catching
  // up.
  if (!_backupAi.HasBody()) return;
  WeaponSet().ResetAllPcWeaponLocalTransform();
  WeaponSet().ResetAllPcWeaponActiveStatus();
  // A weapon that flew by itself felt no blows; one that is held again must.
  for (const auto& weapon : WeaponSet().PCWeapons()) weapon->SetDisableKnockBackWeapon(false);
  if (_currentAi) _backupAi.SendEventsFromBackData(*_currentAi);
}

void PtPAI_Target_MultiWeapon::InitBody(int weapon_id) {
  AI_Target::InitBody(weapon_id);
  // The backup must get the body first: RunningAi stays null until it has one, and the replay
  // below passes on what the inner AI has missed.
  _backupAi.InitBody({rootTransform(), &WeaponSet(), [this] { AccelStop(); }});
  if (_currentAi) _backupAi.SendEventsFromBackData(*_currentAi);
}

void PtPAI_Target_MultiWeapon::SetSwingCycle(const std::vector<bool>& cycle, int cycleOffset) {
  Tell([&](auto& ai) { ai.SetSwingCycle(cycle, cycleOffset); });
}

void PtPAI_Target_MultiWeapon::SetSwingMinSpeedRange(float minSpeedNormalizeNear, float minSpeedNormalizeFar) {
  Tell([&](auto& ai) { ai.SetSwingMinSpeedRange(minSpeedNormalizeNear, minSpeedNormalizeFar); });
}

void PtPAI_Target_MultiWeapon::SetSwingFarPointRange(float nearLength, float farLength) {
  Tell([&](auto& ai) { ai.SetSwingFarPointRange(nearLength, farLength); });
}

void PtPAI_Target_MultiWeapon::CreateWeapon(const PCWeapon::POINT_DATA& data) {
  AI_Target::CreateWeapon(data);
  Tell([](auto& ai) { ai.OnCreateWeapon(); });
}

void PtPAI_Target_MultiWeapon::CreateWeapon_Param() {
  AI_Target::CreateWeapon_Param();
  // The first weapon's reach stands for the whole set. With the default bonuses of 0 and 2, a
  // reach of 0.5 gives each weapon 1.
  const float reach = WeaponSet().First().Reach();
  for (const auto& weapon : WeaponSet().PCWeapons()) {
    weapon->weapon_critical_power = Lerp(near_bonus_critical, far_bonus_critical, reach);
  }
  Tell([&](auto& ai) {
    ai.OnChangeRotateSpeedAmp(RotateSpeedAmp());
    ai.OnChangeWeaponFarDistance(reach);
  });
}

void PtPAI_Target_MultiWeapon::ResetRotate() {
  AI_Target::ResetRotate();
  Tell([](auto& ai) { ai.ResetRotate(); });
}

void PtPAI_Target_MultiWeapon::OnDoesHit(bool critical) {
  AI_Target::OnDoesHit(critical);
  if (critical) Tell([](auto& ai) { ai.OnDoesCriticalHit(); });
}

WeaponTypeAmps PtPAI_Target_MultiWeapon::Amps() const {
  return _currentAi ? _currentAi->Amps() : WeaponTypeAmps{.defence = 0};
}

void PtPAI_Target_MultiWeapon::UpdateAnimator(ActorAnimator& animator) {
  animator.SetInGameSubState(_currentAi ? _currentAi->AnimInGameSubState() : eAnimInGameSubState::Rotate, true);
  if (!_currentAi) return;
  for (eTriggerState trigger : _currentAi->TakeAnimTriggers()) animator.Trigger(trigger);
}

// --- The step ---

void PtPAI_Target_MultiWeapon::ExecManagedFixedUpdate() {
  AI_Target::ExecManagedFixedUpdate();
  if (IsDownStatus()) UpdateDownTimer();
  // Damage changes only the number, so the slider is brought up to date here.
  if (isEnableDown) UpdateHpSlider();

  PtpAI_TargetInnerEvent* ai = RunningAi();
  if (!ai) return;
  // Comes after the down timer, so a fighter who gets up in this step already has its inner AI
  // advanced in it. The swing speeds below are copied even while it is down.
  if (!IsDownStatus()) ai->UpdateNotDown(target, LastMoveInput);
  for (const auto& weapon : WeaponSet().PCWeapons()) {
    weapon->swing_speed_normalize = ai->GetSwingSpeedNormalize();
    weapon->swing_speed_normalized_min = ai->GetSwingSpeedNormalizeMin();
  }
}

float PtPAI_Target_MultiWeapon::Update_AccelSpeed() {
  // The 0 bypasses the minimum speed, which would otherwise let a fighter who is down creep along.
  return IsDownStatus() ? 0 : std::max(move_speed, MinSpeedAccel());
}

void PtPAI_Target_MultiWeapon::ClearData_Move() {
  AI_Target::ClearData_Move();
  _downHp = _maxDownHp;
}

// --- Going down and getting up ---

void PtPAI_Target_MultiWeapon::OnHit(const KNOCKBACK_PARAM& hit) {
  KNOCKBACK_PARAM taken = hit;
  if (IsDownStatus()) {
    taken.shock_vec *= kDownPushFactor;
    // Measured after the tripling: a push of 0.2 becomes 0.6 and counts as a throw, one of 0.15
    // becomes 0.45 and does not.
    if (Length(taken.shock_vec) > kDownCriticalPush) {
      _isDownCritical = true;
      OnDownCritical(-taken.shock_vec);
    }
  }
  if (IsDownAndGod()) return;

  // Asked before the base class takes the hit and fills the slot. A hit that replaces a waiting
  // one of its kind changes the push but does not drain the gauge again.
  const bool replacesAnother = HasPendingHit(hit.critical);
  AI_Target::OnHit(taken);
  if (!replacesAnother) HitDownHp(hit.downHpAmp);
}

// It is the victim's own reach that counts: a long weapon is tiring.
void PtPAI_Target_MultiWeapon::HitDownHp(std::optional<float> downHpAmp) {
  // After damage in frame 10, a hit in frame 11 drains nothing and one in frame 12 counts again. A
  // normal and a critical hit in the same frame therefore drain the gauge once.
  if (!isEnableDown || Time::FrameCount() - _lastDamageFrame < kFramesBetweenDownDamage) return;
  _lastDamageFrame = Time::FrameCount();
  // With no factor given, a reach of 1 costs 2 points and a reach of 0.5 costs 1, so a gauge of 35
  // lasts 18 or 35 such hits.
  DamageDownHp(downHpAmp.value_or(1) * WeaponSet().First().Reach() * kDownDamagePerReach);
}

void PtPAI_Target_MultiWeapon::DamageDownHp(float damage) {
  // The gauge stays at 0 until the fighter is up, so without this each further hit would call
  // StartDown again and restart the timer.
  if (_isDown) return;
  _downHp = std::max(0.f, _downHp - damage);
  if (_downHp <= 0) StartDown();
}

void PtPAI_Target_MultiWeapon::StartDown() {
  _isDown = true;
  _downTimerSec = MaxDownTimerSec;
  // Drops the speed carried from earlier pushes, so that only blows taken on the ground can throw
  // the fighter.
  add_move = kZero;
  for (const auto& weapon : WeaponSet().PCWeapons()) {
    weapon->SetIsEnableCollision(false);
    weapon->SetDownMode(true, kDownModeSeconds);
  }
  // Called last, so a listener finds the fighter already down, with its timer running and its
  // weapons' collision off.
  OnStartDown();
}

bool PtPAI_Target_MultiWeapon::IsDownAndGod() const {
  // The timer runs downwards from 5, so this holds until it falls below 4.5.
  return _isDown && _downTimerSec >= MaxDownTimerSec - kDownGodSeconds;
}

void PtPAI_Target_MultiWeapon::UpdateDownTimer() {
  _downTimerSec -= Time::kFixedStep;
  // Repeated in each step on the ground, the last one included, so that the weapon does not get up
  // with its old spin.
  Tell([](auto& ai) { ai.ResetRotSpeed(); });
  if (_downTimerSec <= 0) {
    // The state is cleared before the callback, so a listener to OnEndDown sees a fighter who is
    // up and has a full gauge.
    LeaveDownState();
    OnEndDown();
  } else if (_isDownCritical && Length(add_move) <= kDownCriticalEndSpeed) {
    // Cleared so that the end of the slide is reported once; a new strong push sets it again.
    _isDownCritical = false;
    OnDownCriticalToDown();
  }
}

void PtPAI_Target_MultiWeapon::InitDownHp(float hp) {
  _maxDownHp = hp;
  LeaveDownState();
}

void PtPAI_Target_MultiWeapon::ResetDown() {
  if (isEnableDown) LeaveDownState();
}

// Calls no callback itself: OnEndDown comes only when the timer runs out, not from InitDownHp or
// ResetDown.
void PtPAI_Target_MultiWeapon::LeaveDownState() {
  for (const auto& weapon : WeaponSet().PCWeapons()) {
    weapon->SetIsEnableCollision(true);
    // Only a weapon that was lowered is raised, so _isDown may be cleared only after this loop.
    if (_isDown) weapon->SetDownMode(false, kDownModeSeconds);
  }
  _isDown = false;
  _isDownCritical = false;
  _downTimerSec = 0;
  _downHp = _maxDownHp;
  UpdateHpSlider();
}

// --- The gauge ---

void PtPAI_Target_MultiWeapon::SetActiveHpSlider(bool isActive) {
  isActiveSliderPublic = isActive;
  InnerSetActiveSlider();
}

void PtPAI_Target_MultiWeapon::InnerSetActiveSlider() {
  // The head display and its slider are optional; a fighter without them still has a working
  // gauge.
  if (Node* headUI = _objHeadUI.Get(this)) headUI->SetActive(isEnableDown && isActiveSliderPublic);
  UpdateHpSlider();
}

void PtPAI_Target_MultiWeapon::UpdateHpSlider() {
  // A maximum of 0 shows an empty slider instead of dividing by it; 14 left of 35 shows 0.4.
  if (Slider* slider = _objHpSlider.Get(this)) slider->SetValue(_maxDownHp > 0 ? Clamp01(_downHp / _maxDownHp) : 0);
}

}  // namespace App::Layer::Game::Actor
