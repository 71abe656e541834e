#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "actor/ai/AI_Target.h"
#include "actor/ai/inner/PtpAI_TargetInnerEvent.h"
#include "actor/ai/inner/PtpAI_TargetInnerEventBackup.h"
#include "data/ActorTypes.h"

namespace Engine {
class Slider;
}

namespace App::Layer::Game::Actor {

// The platform mode's body. An exchangeable inner AI moves its weapons, and hits drain a gauge: when that is empty
// the fighter lies helpless for five seconds, and hits throw it three times as far.
class PtPAI_Target_MultiWeapon : public AI_Target {
 public:
  static constexpr float MaxDownTimerSec = 5;

  // May be called at any time: the new inner AI is told all that the old one knew.
  void SetAi(eMultiWeaponType weaponType);
  void SetSwingCycle(const std::vector<bool>& cycle, int cycleOffset);
  void SetSwingMinSpeedRange(float minSpeedNormalizeNear, float minSpeedNormalizeFar);
  void SetSwingFarPointRange(float nearLength, float farLength);

  void InitDownHp(float hp);
  // Gets the fighter up at once, with a full gauge and its weapon raised.
  void ResetDown();
  bool IsDownStatus() const { return isEnableDown && _isDown; }
  // For the first moments on the ground it takes no pushes.
  bool IsDownAndGod() const;
  float DownTimerSec() const { return _downTimerSec; }
  float DownHp() const { return _downHp; }

  void SetActiveHpSlider(bool isActive);
  // Shows the gauge when it is wanted and fighters can go down.
  void InnerSetActiveSlider();

  void CreateWeapon(const PCWeapon::POINT_DATA& data) override;
  void ResetRotate() override;
  void UpdateAnimator(ActorAnimator& animator) override;

  eMultiWeaponType MultiWeaponType = eMultiWeaponType::RightRotate;
  bool isEnableDown = true;
  bool isActiveSliderPublic = false;
  float move_speed = 1;
  // Added to the critical power at a reach of 0 and of 1.
  float near_bonus_critical = 0;
  float far_bonus_critical = 2;

  Action OnStartDown;
  // Thrown while down. The direction is where the blow came from.
  Callback<void(Vec3 direction)> OnDownCritical;
  // That slide is over, but it is still down.
  Action OnDownCriticalToDown;
  Action OnEndDown;

 private:
  void InitBody(int weapon_id) override;
  void ClearData_Move() override;
  void ExecManagedFixedUpdate() override;
  float Update_AccelSpeed() override;
  void CreateWeapon_Param() override;
  void OnClearWeapon() override { _backupAi.OnClearWeapon(); }
  void OnHit(const KNOCKBACK_PARAM& hit) override;
  void OnDoesHit(bool critical) override;

  float GetWeaponTypeDefenceAmp() const override { return Amps().defence; }
  float GetWeaponTypePowerAmp() const override { return Amps().power; }
  float GetWeaponTypeCriticalPowerAmp() const override { return Amps().criticalPower; }
  std::optional<float> GetWeaponTypeDownHpDamageAmp() const override { return Amps().downHpDamage; }
  WeaponTypeAmps Amps() const;

  // Null until the body is set up; the backup then tells it what it has missed.
  PtpAI_TargetInnerEvent* RunningAi() const;
  // Sends an event to the backup and to the inner AI.
  template <class Send>
  void Tell(Send send);

  void HitDownHp(std::optional<float> downHpAmp);
  void DamageDownHp(float damage);
  void StartDown();
  void UpdateDownTimer();
  void LeaveDownState();
  void UpdateHpSlider();

  ObjectItem<Node> _objHeadUI{"HeadUI"};
  ObjectItem<Slider> _objHpSlider{"HeadUI/Slider"};

  std::unique_ptr<PtpAI_TargetInnerEvent> _currentAi;
  PtpAI_TargetInnerEventBackup _backupAi;

  float _maxDownHp = 35;
  float _downHp = 35;
  float _downTimerSec = 0;
  bool _isDown = false;
  bool _isDownCritical = false;
  int _lastDamageFrame = -1;
};

}  // namespace App::Layer::Game::Actor
