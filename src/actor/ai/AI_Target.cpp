/*
 * Moves one fighter and its weapons in fixed steps. Weapon callbacks merely store a hit; the next
 * step turns it into a push on `add_move`, the velocity carried from step to step. Walking, by the
 * player's input or towards a target, is combined with that velocity, and MoveBy then corrects the
 * result for blockers and the ground's edge before moving the node. Init has to come first, since
 * it records the pose that ClearData returns to and connects the weapons.
 */
#include "actor/ai/AI_Target.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/Physics.h"
#include "foundation/scene/Layers.h"

namespace App::Layer::Game::Actor {
namespace {

// Per fixed step: the acceleration at a factor of 1, and what is left of the carried velocity.
constexpr float kMoveAccell = 1.f / 600;
// Velocities here are distances per step. With no new push, 20 steps leave about 36% of one.
constexpr float kDecay = 0.95f;
constexpr float kMinMoveAccel = 1.3f;
constexpr float kMinMoveAccelDisabled = 0.001f;
constexpr float kArrivalDistance = 0.1f;

constexpr LayerMask kFighterLayers = MaskOf(Layers::NpcActorBodyOrWeapon, Layers::PcActorBodyOrWeapon);
constexpr LayerMask kMoveBlockerLayers = kFighterLayers | MaskOf(Layers::Gimmick);
constexpr float kMoveBlockRadius = 0.2f;
constexpr size_t kMaxMoveBlockers = 50;
constexpr float kOutOfGroundAccuracy = 0.02f;

constexpr float kOnusPerHit = 0.001f;
constexpr float kBaseWeaponPower = 0.5f;
constexpr float kShortWeaponSpinGain = 7;

constexpr int kRushSteps = 10;
constexpr int kRushCooldownSteps = 60;
constexpr float kRushAddSpeed = 0.5f;
// A step of a rush that would pass the target covers this share of the way instead.
constexpr float kRushClosingShare = 0.6f;
constexpr float kShockWaveMinDistance = 1;
constexpr Vec3 kShockWaveOffset{0, 0.5f, 0};

constexpr float kPowerSlowMin = 0.15f;
constexpr float kPowerSlowStartSeconds = 10;

// Just short of the speed at which an acceleration and the decay balance. The joystick moves at it from the first step.
float SteadySpeed(float acceleration) {
  constexpr int kMaxRounds = 1000;
  constexpr double kTolerance = 0.0001;
  float speed = 0;
  for (int round = 0; round < kMaxRounds; ++round) {
    const float pushed = acceleration + speed;
    speed = pushed * kDecay;
    // Stops once the decay eats nearly all that is added. An acceleration of 1/600 ends near
    // 0.0298, where the exact limit is 19/600, about 0.0317. The sign does not matter, and the
    // round limit bounds the loop.
    if (std::abs(std::abs(double{acceleration}) - std::abs(pushed * 0.05)) <= kTolerance) break;
  }
  return speed;
}

}  // namespace

// --- Set-up ---

void AI_Target::Init(int weapon_id) {
  // The id is stored first because the weapons are set up with it, and ClearData comes last
  // because it needs the pose from InitParam.
  _weaponId = weapon_id;
  InitParam();
  for (const auto& weapon : WeaponSet().PCWeapons()) InitWeapon(*weapon);
  InitBody(weapon_id);
  ClearData();
}

void AI_Target::InitParam() {
  // Runs once per fighter. A second pass would take the current position for the starting pose and
  // add the weapons to the updater again.
  if (_defaultPose) return;
  _defaultPose = Pose{GetNode().Position(), GetNode().Rotation()};
  for (const auto& weapon : WeaponSet().PCWeapons()) _updater.Add(*weapon);
  Effects().Clear();
}

void AI_Target::InitWeapon(PCWeapon& weapon) {
  weapon.InitWeapon(_weaponId);
  weapon.callback_knockback = [this](Vec3 v, Vec3 pos, bool critical, std::optional<float> downHpAmp) {
    // Weapon hits pass `byAi` as true, so an active defence buff drops them.
    Knockback(v, pos, critical, downHpAmp, true);
  };
  weapon.callback_does_knockback = [this](Vec3, Vec3, bool critical, std::optional<float>) { OnDoesHit(critical); };
  weapon.WeaponTypeDefenceAmpGetCallback = [this] { return GetWeaponTypeDefenceAmp(); };
  weapon.WeaponTypePowerAmpGetCallback = [this] { return GetWeaponTypePowerAmp(); };
  weapon.WeaponTypeCriticalPowerAmpGetCallback = [this] { return GetWeaponTypeCriticalPowerAmp(); };
  weapon.WeaponTypeDownHpAmpGetCallback = [this] { return GetWeaponTypeDownHpDamageAmp(); };
}

void AI_Target::InitBody(int weapon_id) {
  BodyBlock* body = _objectBodyBlock.Get(this);
  // The body block is optional; without one there is nothing to link to the weapon.
  if (!body) return;
  body->parent = WeaponSet().First();
  body->weapon_id = weapon_id;
}

PtPPCWeaponSet& AI_Target::WeaponSet() {
  // Built on first use, so any method may ask for the set, whatever the order of calls.
  if (!_weaponSet) {
    _weaponSet.emplace(_objectPcWeapon.Require(this), kWeaponCount);
    _weaponSet->First().OnClearWeapon = [this] { OnClearWeapon(); };
  }
  return *_weaponSet;
}

ActorBuffEffects& AI_Target::Effects() { return _effects ? *_effects : _effects.emplace(GetNode()); }

void AI_Target::ClearData() {
  if (_defaultPose) GetNode().SetPosition(_defaultPose->position).SetRotation(_defaultPose->rotation);
  ClearWeapon();
  ClearData_Move();
  _powerSlowStartCurrentSec = 0;
  // Power stays at 0 until the next step runs UpdatePowerSlowMode.
  WeaponSet().SetWeaponTimePower(0);
  ClearData_HitData();
  Effects().Clear();
}

void AI_Target::ClearData_HitData() {
  _hitData.reset();
  _criticalData.reset();
  ResetExecutedHitCount();
  ResetExecutedCriticalHitCount();
}

void AI_Target::ClearData_Move() {
  add_move = kZero;
  _rushing = false;
  _rushTimer = 0;
  _rushCooldownTimer = 0;
  _accelStopTimer = 0;
}

void AI_Target::ResetRotate() { rootTransform().SetLocalRotation({}); }

// --- The weapon ---

void AI_Target::CreateWeapon(const PCWeapon::POINT_DATA& data) {
  WeaponSet().CreateAllPcWeapons(data);
  CreateWeapon_Param();
}

void AI_Target::CreateWeapon_Param() {
  const float reach = WeaponSet().First().Reach();
  // Each weapon of the set takes the first one's reach: 0.8 gives a power of 1.3.
  for (const auto& weapon : WeaponSet().PCWeapons()) weapon->weapon_power = reach + kBaseWeaponPower;
  _accelStopCount = WeaponSet().DoesCriticalPauseTimer();
}

// A reach of 1 leaves the spin as it is, and 0.5 makes it 4.5 times as fast.
float AI_Target::RotateSpeedAmp() { return (1 - WeaponSet().First().Reach()) * kShortWeaponSpinGain + 1; }

void AI_Target::UpdatePowerSlowMode() {
  // Outside the slow start, the elapsed time is put at its end, which gives full power at once. In
  // it, power climbs from 0.15 and is 0.575 after 5 seconds.
  const float elapsed = _powerSlowStartMode ? _powerSlowStartCurrentSec + Time::kFixedStep : kPowerSlowStartSeconds;
  _powerSlowStartCurrentSec = std::min(elapsed, kPowerSlowStartSeconds);
  WeaponSet().SetWeaponTimePower(Lerp(kPowerSlowMin, 1.f, _powerSlowStartCurrentSec / kPowerSlowStartSeconds));
}

// --- The step ---

void AI_Target::ManagedFixedUpdate() {
  // The base update runs even while the fighter is paused or stopped.
  ManagedMonoUpdaterWithUpdater::ManagedFixedUpdate();
  if (!b_pause && !b_stop) ExecManagedFixedUpdate();
}

void AI_Target::ExecManagedFixedUpdate() {
  // Buffs age and expire before anything asks for them, so one that runs out in this step no
  // longer counts. Hits come before the decay, so a push has already lost 5% when it first moves
  // the fighter. The rush timer has to be current before the walking code reads `_rushing`.
  EfficacyTask.UpdateTime(Time::kFixedStep);
  EfficacyTask.ClearFinished();
  Effects().Update(IsMoveSpeedAmpByEfficacy(), IsDefenceByEfficacy());

  const float accell = Update_AccelSpeed();
  UpdateHit(_hitData);
  UpdateHit(_criticalData);
  UpdateRushTimer();
  add_move *= kDecay;
  PcInputController ? PcInputMoveUpdate(accell) : AutoMoveUpdate(accell);
  UpdatePowerSlowMode();
}

// --- Hits ---

void AI_Target::Knockback(Vec3 v, Vec3 pos, bool critical, std::optional<float> downHpAmp, bool byAi) {
  if (byAi && IsDefenceByEfficacy()) return;
  OnHit({v, pos, critical, downHpAmp});
}

// There is one slot for each kind, so of several hits of a kind between two steps the last one
// counts.
void AI_Target::OnHit(const KNOCKBACK_PARAM& hit) { (hit.critical ? _criticalData : _hitData) = hit; }

// Landing a hit ends the fighter's own rush; the weapons learn of it at the next UpdateRushTimer.
void AI_Target::OnDoesHit(bool /*critical*/) { _rushing = false; }

void AI_Target::UpdateHit(std::optional<KNOCKBACK_PARAM>& pending) {
  if (!pending) return;
  // The slot is emptied before the callbacks run, so that a hit stored by one of them is not wiped
  // out.
  const KNOCKBACK_PARAM hit = *std::exchange(pending, std::nullopt);

  const Vec3 push = hit.shock_vec * Time::kFixedStep * AccumulationHitCountDamageOnus();
  // A critical hit replaces the carried velocity instead of adding to it. As it is handled after
  // the normal hit, it also discards that push from the same step.
  add_move = hit.critical ? push : add_move + push;
  if (effCause) {
    const Quat along = LookRotation(hit.shock_vec);
    hit.critical ? effCause->ShotCritical(hit.position, along) : effCause->ShotHit(hit.position, along);
  }
  callback_app(_weaponId, fmt::format("{}_{}", hit.critical ? "critical" : "hit", Length(hit.shock_vec)));
  ++(hit.critical ? _criticalHitExecutedCount : _hitExecutedCount);
}

float AI_Target::AccumulationHitCountDamageOnus() const {
  // After 100 counted hits the push is 1.1 times as strong.
  return EnableAccumulationHitCountDamageOnus ? 1 + kOnusPerHit * static_cast<float>(AccumulationHitCount()) : 1;
}

// --- The rush ---

void AI_Target::Rush() {
  if (!EnableRush()) return;
  _rushing = true;
  _rushTimer = kRushSteps;
  _rushCooldownTimer = kRushCooldownSteps;

  // The rush itself has begun by now; what follows only decides on the shock wave, which needs a
  // target at least 1 away.
  if (!target || !effCause) return;
  const Vec3 position = GetNode().Position();
  const Vec3 toTarget = target->Position() - position;
  if (Length(toTarget) < kShockWaveMinDistance) return;
  effCause->ShotShockWave(position + kShockWaveOffset, Normalized(toTarget));
}

float AI_Target::RushCooldownNormalize() const {
  // 0 right after a rush and 1 when ready again; with 45 steps left it is 0.25.
  return static_cast<float>(kRushCooldownSteps - _rushCooldownTimer) / kRushCooldownSteps;
}

void AI_Target::UpdateRushTimer() {
  // A timer set to 10 gives ten rushing steps, counted 9 down to 0, and the eleventh ends the
  // rush.
  if (_rushing && --_rushTimer < 0) _rushing = false;
  for (const auto& weapon : WeaponSet().PCWeapons()) weapon->rush = _rushing;
  if (_rushCooldownTimer > 0) --_rushCooldownTimer;
}

Vec3 AI_Target::RushSpeedUpdate(Vec3 move, Vec3 diff) const {
  if (!_rushing) return move;
  // The extra speed goes into this step's move alone and not into `add_move`, so nothing of it
  // carries over. With the target 0.4 away, the sum is too long and is cut to 0.24.
  move += Normalized(diff) * kRushAddSpeed;
  return Length(move) > Length(diff) ? Normalized(move) * Length(diff) * kRushClosingShare : move;
}

// --- Walking ---

float AI_Target::MinSpeedAccel() const { return DisableMinSpeed ? kMinMoveAccelDisabled : kMinMoveAccel; }

float AI_Target::MoveSpeedAmpByEfficacy() const {
  // Increases add up rather than multiply: two buffs of 0.5 give 2.
  float amp = 1;
  EfficacyTask.ForActive<EfficacyMoveSpeedIncrease>([&](const auto& buff) { amp += buff.MoveSpeedIncrease; });
  return amp;
}

void AI_Target::PcInputMoveUpdate(float accell) {
  LastMoveInput = Normalized(PcInputController->AxisFromCamera);
  // The walking speed is worked out afresh and never stored in `add_move`, so the player stops as
  // soon as the input does, while pushes from hits still fade out.
  MoveBy(MoveSpeedAmpByEfficacy() * SteadySpeed(accell * kMoveAccell) * LastMoveInput + add_move);
}

void AI_Target::AutoMoveUpdate(float accell) {
  // A zero way adds no push, but the velocity from earlier hits keeps carrying the fighter.
  if (!target) return Approach(kZero, accell);
  isOldMoveAi ? MoveToTarget(accell) : MoveToAttackPoint(accell);
}

void AI_Target::MoveToTarget(float accell) { Approach(Horizontal(target->Position() - GetNode().Position()), accell); }

// One weapon's length from the target, on its inner side: hits from there push it outwards.
void AI_Target::MoveToAttackPoint(float accell) {
  const Node& node = GetNode();
  const float reach = Distance(node.Position(), node.TransformPoint(WeaponSet().SearchFarPositionLocalDynamic()));
  // The inner side is the one towards the world origin: a target at (3, 0, 0) and a reach of 1
  // give (2, 0, 0). If that point is off the ground, the fighter heads for the target itself.
  const Vec3 attackPoint = target->Position() - reach * Normalized(target->Position());
  if (!IsOnGround(attackPoint)) return MoveToTarget(accell);
  Approach(Horizontal(attackPoint - node.Position()), accell);
}

void AI_Target::Approach(Vec3 diff, float accell) {
  // Zero still counts as stopped, and the timer runs on to -1. Left alone, a value of 3 therefore
  // withholds the push for four steps. The carried velocity goes on in the meantime.
  const bool stopped = _accelStopTimer >= 0;
  if (stopped) --_accelStopTimer;

  LastMoveInput = !stopped && Length(diff) >= kArrivalDistance ? Normalized(diff) : kZero;
  add_move += LastMoveInput * kMoveAccell * accell * MoveSpeedAmpByEfficacy();
  MoveBy(RushSpeedUpdate(add_move, diff));
}

void AI_Target::MoveBy(Vec3 move) {
  // The ground check comes second, because sliding changes the direction and could itself lead
  // over the edge.
  move = SlideAlongBlockers(move);
  LastMovement = NotMoveToOutOfGround ? KeepOnGround(move) : move;
  GetNode().SetPosition(GetNode().Position() + LastMovement);
}

// The other side's fighters cannot be walked into. Touching a gimmick, only the way along it is left.
Vec3 AI_Target::SlideAlongBlockers(Vec3 move) {
  const Vec3 position = GetNode().Position();
  // The layer of the fighter's own weapon is left out, so its own side does not block it.
  const LayerMask layers = kMoveBlockerLayers & ~MaskOf(WeaponSet().First().GetNode().Layer());
  std::vector<Collider*> blockers = Physics::OverlapSphere(position + move, kMoveBlockRadius, layers);
  if (blockers.size() > kMaxMoveBlockers) blockers.resize(kMaxMoveBlockers);

  for (const Collider* blocker : blockers) {
    const Node& node = blocker->GetNode();
    if (node.Layer() == Layers::Gimmick) {
      const Vec3 towards = Normalized(Horizontal(node.Position() - position));
      // An unclamped projection also takes away movement straight back from the gimmick. With
      // `towards` at (1, 0, 0), a move of (0.1, 0, 0.1) becomes (0, 0, 0.1).
      move -= towards * Dot(move, towards);
    } else if (const auto* block = node.Get<WeaponBlock>(); block && block->parent && block->weapon_id != _weaponId) {
      const Vec3 towards = Normalized(Horizontal(block->parent->GetPos() - position));
      // The clamp leaves retreat free: only the part that leads to the opponent is removed.
      move -= towards * std::max(Dot(move, towards), 0.f);
    }
  }
  return move;
}

Vec3 AI_Target::KeepOnGround(Vec3 move) const {
  const Vec3 position = GetNode().Position();
  if (IsOnGround(position + move)) return move;
  // Tries ever shorter moves along the same line. A length of 0.11 makes 5 parts, so 4/5, 3/5, 2/5
  // and 1/5 are tested. Below two parts the loop does not run, which also avoids dividing by zero,
  // and the fighter stays where it is.
  const int parts = static_cast<int>(Length(move) / kOutOfGroundAccuracy);
  for (int i = parts - 1; i > 0; --i) {
    const Vec3 shortened = move * static_cast<float>(i) / static_cast<float>(parts);
    if (IsOnGround(position + shortened)) return shortened;
  }
  return kZero;
}

}  // namespace App::Layer::Game::Actor
