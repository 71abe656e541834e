#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "actor/weapon/WeaponBlock.h"
#include "actor/weapon/WeaponBreakAnimation.h"
#include "actor/weapon/WeaponShape.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App::Layer::Game::Actor {

struct WeaponParam {
  float power = 1;
  float critical_power = 8;
  float rot_speed = 1;
  float recover_speed = 1;
  // Added to both powers during a rush.
  float rush_power = 20;
  // Fixed steps for which the spin collapses after a new weapon.
  int change_timer = 4;
  // Fixed steps for which a spear fighter stops after landing a critical hit.
  int does_critical_timer = 30;
  float defence = 0;
};

// A drawn line as a weapon: a chain of pieces on its own ground plane, with a tip at each end. The pieces are clones
// of the child "src", made when a shape first needs them and reused from then on.
class PCWeapon : public ManagedMonoUpdaterWithUpdater, public WeaponBlockIF {
 public:
  using POINT_DATA = WeaponShape;
  using eBreakAnimationMode = WeaponBreakAnimation::Mode;
  using KnockBackCallback = Callback<void(Vec3 force, Vec3 position, bool critical, std::optional<float> downHpAmp)>;

  static constexpr int POINT_MAX_DEFAULT = 60;

  // Before the first shape. A weapon that is only on display takes the id -1.
  void InitWeapon(int weapon_id);
  // Sets how many pieces a shape may have. Refused while pieces are in use.
  bool ChangePointLength(int pointMax);
  int PointMax() const { return _pointMax; }

  // Replaces the shape. One with more inner points than there are pieces is thinned out evenly.
  void Create(const POINT_DATA& data);
  void ClearWeapon();
  // Clears the shape and destroys every piece, spare ones too, for a fighter that will not fight again before its
  // world is rebuilt. A later shape builds its pieces anew.
  void ReleasePieces();
  bool IsCreated() const { return !_useList.empty(); }
  const std::vector<Ref<WeaponBlock>>& Pieces() const { return _useList; }
  // Null while there is no shape or the tip is hidden.
  Node* GetStart() const { return ShownTip(_start); }
  Node* GetEnd() const { return ShownTip(_end); }

  // The distance of the farthest piece, limited to the range that the formulas are made for.
  float Reach() const;
  // The local position of the farthest child, be it a tip or a piece left over from an earlier shape.
  Vec3 FarthestChildPosition() const;

  float GetPower() const override;
  float GetCriticalPower() const;
  float GetCriticalPoer() const override { return GetCriticalPower(); }
  float GetDefence() const override;
  std::optional<float> GetDownHpAmp() const override { return WeaponTypeDownHpAmpGetCallback(); }
  Vec3 GetPos() const override { return GetNode().Position(); }
  void KnockBack(Vec3 force, Vec3 position, bool critical, std::optional<float> downHpAmp) override;
  void DoesKnockBack(Vec3 force, Vec3 position, bool critical, std::optional<float> downHpAmp) override;

  void SetBreakMode(eBreakAnimationMode mode) { breakAnimationMode = mode; }
  // Sends the pieces flying, or stops them where they are.
  void Anim_Break(bool b, std::optional<Vec3> direction = std::nullopt);
  // Tips the weapon over, or raises it again: to the pose it had at the first call, unless it has been given one.
  void SetDownMode(bool isDown, float duration);
  // Where it is held, in its parent's space. A weapon that is lying down goes there when it is raised.
  void SetRaisedPose(Vec3 position, Quat rotation);

  bool IsEnableCollision() const { return _isEnableCollision; }
  void SetIsEnableCollision(bool enable);
  bool DisableKnockBackWeapon() const { return _disableKnockBackWeapon; }
  void SetDisableKnockBackWeapon(bool disable);

  void ManagedFixedUpdate() override;

  Actor::WeaponParam WeaponParam;
  eBreakAnimationMode breakAnimationMode = eBreakAnimationMode::Break;
  // The share of the pieces that collide.
  int CollistionPercent = 100;

  // Written by the fighter's AI.
  float weapon_power = 2;
  float weapon_critical_power = 0;
  float weapon_time_power = 1;
  float swing_speed_normalize = 1;
  float swing_speed_normalized_min = 1;
  bool rush = false;

  // The mean and the farthest piece of the shape as it was built, in the weapon's own space.
  Vec3 center_point{0};
  Vec3 far_point{0};

  KnockBackCallback callback_knockback;
  KnockBackCallback callback_does_knockback;
  Action OnClearWeapon;
  Callback<float()> WeaponTypeDefenceAmpGetCallback;
  Callback<float()> WeaponTypePowerAmpGetCallback;
  Callback<float()> WeaponTypeCriticalPowerAmpGetCallback;
  Callback<std::optional<float>()> WeaponTypeDownHpAmpGetCallback;

 private:
  struct Tip {
    ObjectItem<WeaponAttack> block;
    std::optional<Vec3> authoredScale;
  };
  struct Pose {
    Vec3 position;
    Quat rotation;
  };

  void RebuildPool();
  WeaponBlock& TakePiece();
  void ReturnPiece(WeaponBlock& piece);
  void Adopt(WeaponBlock& block);
  void PlacePieces(const POINT_DATA& data);
  void AimTips();
  void HideTips();
  void ScaleTips();
  Node* ShownTip(const Tip& tip) const;
  void ApplyColliders();
  void CheckSpec();
  float RushPower() const { return rush ? WeaponParam.rush_power : 0; }

  ObjectItem<Node> _source{"src"};
  Tip _start{{"start"}};
  Tip _end{{"end"}};

  std::vector<Ref<WeaponBlock>> _useList;
  // An empty entry stands for a piece that has not been needed yet.
  std::deque<Ref<WeaponBlock>> _freeList;
  int _pointMax = POINT_MAX_DEFAULT;
  int _pointNum = 0;
  int _weaponId = -1;
  mutable std::optional<Vec3> _farthestChild;

  WeaponBreakAnimation _breakAnimation;
  std::optional<Pose> _raisedPose;
  bool _currentDown = false;
  bool _isEnableCollision = true;
  bool _disableKnockBackWeapon = false;
};

}  // namespace App::Layer::Game::Actor
