#pragma once

#include "actor/weapon/PCWeapon.h"

namespace App::Layer::Game::Actor {

// Throws a spinning weapon out and back, again and again. It grows on the way out and shrinks on the way home.
// Blows on the weapon no longer push its owner.
class BoomerangMovement {
 public:
  enum class eStatus { Ready, FlyingToTarget, ReturnToCenter, Delay };

  BoomerangMovement(PCWeapon& weapon, Node& center, bool isLeftRotate);

  // In turns a second. A faster weapon also flies sooner and quicker.
  void ChangeRotSpeed(float rotSpeed) { _rotSpeed = rotSpeed; }
  // One fixed step. The direction counts only in the step of a throw, which is any that begins Ready.
  void Update(Vec3 throwDirection);
  // Back in the hand at once.
  void ResetStatus();
  eStatus Status() const { return _status; }

 private:
  void StartReady();
  void StartLeg(eStatus leg);
  void StartDelay();
  void Throw(Vec3 direction);
  void FlyOut();
  void FlyHome();
  void Wait();

  // How far along the current leg it is, 0..1.
  float LegProgress() const;
  void SetGrowth(float growth);
  Vec3 StartPosition() const { return _center->Position() + _startCenterOffset; }
  bool IsNearCenter() const;

  Ref<Node> _weapon;
  Ref<Node> _center;
  Vec3 _startCenterOffset;
  bool _isLeftRotate;
  float _rotSpeed = 1;
  Quat _spin;

  eStatus _status = eStatus::Ready;
  Vec3 _throwStartPosition{0};
  Vec3 _targetPosition{0};
  int _legStartFrame = 0;
  float _waitedSeconds = 0;
};

}  // namespace App::Layer::Game::Actor
