#pragma once

#include <optional>
#include <string>

#include "actor/Efficacy.h"
#include "actor/IActorEffectCause.h"
#include "actor/PcInputController.h"
#include "actor/ai/ActorBuffEffects.h"
#include "actor/weapon/PtPPCWeaponSet.h"

namespace App::Layer::Game::Actor {

class ActorAnimator;

// A fighter's body. It owns the weapons and the buffs, walks to its target or by the joystick, and slides when it is
// hit. Hits are only noted when they come, and carried out in the next fixed step that is not paused.
// How the weapon moves is left to the two modes' subclasses.
class AI_Target : public ManagedMonoUpdaterWithUpdater {
 public:
  static constexpr int kWeaponCount = 4;

  void Init(int weapon_id);
  // Back to the pose of the first Init, unarmed and at rest.
  void ClearData();

  // The part of the fighter that turns.
  Node& rootTransform() const { return _root.Require(this); }
  virtual void ResetRotate();
  // Chooses the fighting pose. The controller calls it after each fixed step.
  virtual void UpdateAnimator(ActorAnimator& /*animator*/) {}

  PtPPCWeaponSet& WeaponSet();
  virtual void CreateWeapon(const PCWeapon::POINT_DATA& data);
  void ClearWeapon() { WeaponSet().ClearAllPcWeapon(); }

  // A push that slides the fighter about a third of `v`. A defence buff wards off those that are `byAi`.
  void Knockback(Vec3 v, Vec3 pos, bool critical, std::optional<float> downHpAmp, bool byAi);
  // The hits taken since the last reset, and the factor by which they strengthen the next push.
  int AccumulationHitCount() const { return _hitExecutedCount + _criticalHitExecutedCount; }
  float AccumulationHitCountDamageOnus() const;
  void ResetExecutedHitCount() { _hitExecutedCount = 0; }
  void ResetExecutedCriticalHitCount() { _criticalHitExecutedCount = 0; }

  // A short dash at the target that hits much harder. Refused during the cool-down.
  void Rush();
  bool EnableRush() const { return _rushCooldownTimer <= 0; }
  // 0..1, where 1 is ready.
  float RushCooldownNormalize() const;

  // The weapon's power grows from almost nothing over the first ten seconds.
  void SetPowerSlowStartMode(bool on) { _powerSlowStartMode = on; }

  float MoveSpeedAmpByEfficacy() const;
  bool IsMoveSpeedAmpByEfficacy() const { return EfficacyTask.IsActive<EfficacyMoveSpeedIncrease>(); }
  bool IsDefenceByEfficacy() const { return EfficacyTask.IsActive<EfficacyDefence>(); }

  void SetEnableMoveParticle(bool b) { Effects().SetEnableMoveParticle(b, IsMoveSpeedAmpByEfficacy()); }
  void SetActiveMoveParticle(bool b) { Effects().SetActiveMoveParticle(b); }
  void SetCanEnableBarrierMode(bool b) { Effects().SetCanEnableBarrierMode(b); }
  void SetCanEnableSpeedUpMode(bool b) { Effects().SetCanEnableSpeedUpMode(b); }

  void ManagedFixedUpdate() override;

  // What the fighter walks to and aims at.
  Ref<Node> target;
  // While set, it steers instead.
  Ref<Actor::PcInputController> PcInputController;
  Ref<IActorEffectCause> effCause;
  // After each hit taken: the fighter's weapon id, and "hit_" or "critical_" with the strength of the push.
  Callback<void(int, const std::string&)> callback_app;
  // Whether a world position is on this fighter's ground. None: everywhere is.
  Callback<bool(Vec3)> IsGroundFunc;
  Actor::EfficacyTask EfficacyTask;

  bool b_pause = false;
  bool b_stop = false;
  // Walks straight at the target, not to the spot from which its tip would push it outwards.
  bool isOldMoveAi = false;
  bool NotMoveToOutOfGround = false;
  bool EnableAccumulationHitCountDamageOnus = false;
  // The player is never slower than a brisk walk; others may be.
  bool DisableMinSpeed = false;

  // Of the last step: the move that was made, and the direction that was wanted.
  Vec3 LastMovement{0};
  Vec3 LastMoveInput{0};

 protected:
  struct KNOCKBACK_PARAM {
    Vec3 shock_vec;
    Vec3 position;
    bool critical = false;
    std::optional<float> downHpAmp;
  };

  virtual void InitBody(int weapon_id);
  virtual void ClearData_Move();
  virtual void ExecManagedFixedUpdate();
  // This step's acceleration factor.
  virtual float Update_AccelSpeed() { return 1; }
  // Derives the stats that depend on the shape.
  virtual void CreateWeapon_Param();
  virtual void OnClearWeapon() {}
  // The fighter was struck.
  virtual void OnHit(const KNOCKBACK_PARAM& hit);
  // The fighter struck someone.
  virtual void OnDoesHit(bool critical);

  virtual float GetWeaponTypeDefenceAmp() const { return 1; }
  virtual float GetWeaponTypePowerAmp() const { return 1; }
  virtual float GetWeaponTypeCriticalPowerAmp() const { return 1; }
  virtual std::optional<float> GetWeaponTypeDownHpDamageAmp() const { return std::nullopt; }

  float MinSpeedAccel() const;
  // A short weapon spins up to 7.3 times as fast as a long one.
  float RotateSpeedAmp();
  // Stops walking for a moment.
  void AccelStop() { _accelStopTimer = _accelStopCount; }
  bool HasPendingHit(bool critical) const { return (critical ? _criticalData : _hitData).has_value(); }

  // The carried velocity, in units per fixed step.
  Vec3 add_move{0};

 private:
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void OnStart() override { InitParam(); }

  void InitParam();
  void InitWeapon(PCWeapon& weapon);
  ActorBuffEffects& Effects();

  void ClearData_HitData();
  void UpdateHit(std::optional<KNOCKBACK_PARAM>& pending);
  void UpdateRushTimer();
  Vec3 RushSpeedUpdate(Vec3 move, Vec3 diff) const;
  void UpdatePowerSlowMode();

  void PcInputMoveUpdate(float accell);
  void AutoMoveUpdate(float accell);
  void MoveToTarget(float accell);
  void MoveToAttackPoint(float accell);
  void Approach(Vec3 diff, float accell);
  void MoveBy(Vec3 move);
  Vec3 SlideAlongBlockers(Vec3 move);
  Vec3 KeepOnGround(Vec3 move) const;
  bool IsOnGround(Vec3 position) const { return !IsGroundFunc || IsGroundFunc(position); }

  ObjectItem<Node> _root{"root"};
  ObjectItem<PCWeapon> _objectPcWeapon{"root/weapon"};
  ObjectItem<BodyBlock> _objectBodyBlock{"root/body"};

  int _weaponId = -1;
  std::optional<Pose> _defaultPose;
  std::optional<PtPPCWeaponSet> _weaponSet;
  std::optional<ActorBuffEffects> _effects;

  // A later hit in the same step replaces an earlier one of its kind.
  std::optional<KNOCKBACK_PARAM> _hitData;
  std::optional<KNOCKBACK_PARAM> _criticalData;
  int _hitExecutedCount = 0;
  int _criticalHitExecutedCount = 0;

  // The timers count fixed steps.
  int _accelStopTimer = -1;
  int _accelStopCount = 0;
  bool _rushing = false;
  int _rushTimer = -1;
  int _rushCooldownTimer = 0;

  bool _powerSlowStartMode = false;
  float _powerSlowStartCurrentSec = 0;
};

}  // namespace App::Layer::Game::Actor
