#pragma once

#include "actor/IActorTransformData.h"
#include "actor/ai/AI_Target.h"
#include "actor/controller/ActorAnimator.h"
#include "actor/controller/ActorNamePlate.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App::Layer::Game::Actor {

// The face that a fighter shows to the rest of the game: it runs and pauses the body AI on the same node and plays
// the fighter's animations and small effects. Whatever needs the AI does nothing without one.
class BaseCharController : public ManagedMonoUpdaterWithUpdater, public IActorTransformData {
 public:
  // Place the fighter first: ClearData returns it to where it stands now.
  void InitAI(int weapon_id);
  virtual void ClearData();

  void Pause(bool b) { b ? OnPause() : OnResume(); }
  void OnPause() { SetPaused(true); }
  void OnResume() { SetPaused(false); }

  AI_Target* AITarget() const { return _aiTarget.Get(this); }
  Actor::ActorNamePlate* ActorNamePlate() const { return _namePlate.Get(this); }
  // The parent of the skin.
  Node& Body() const { return _body.Require(this); }
  Node& TransformForPosition() const override { return GetNode(); }
  Node& TransformForRotation() const override { return _root.Require(this); }

  void AnimIdle();
  void AnimReady();
  void AnimDown();
  void AnimMoveToPlatform() { PlayAwake(State::MoveToPlatform); }
  void AnimInGame() { PlayAwake(State::InGame); }
  void AnimTaunt() { PlayAwake(State::Taunt); }
  void AnimDance02() { PlayVictory(State::Dance1); }
  void AnimDance04() { PlayVictory(State::Dance2); }
  void AnimDanceIndianStep() { CharAnim.SetMainState(State::DanceIndianStep); }
  void AnimDanceP1() { CharAnim.SetMainState(State::DanceP1); }
  void AnimDanceP2() { CharAnim.SetMainState(State::DanceP2); }
  void AnimDanceP3() { CharAnim.SetMainState(State::DanceP3); }
  void AnimDanceE1() { CharAnim.SetMainState(State::DanceE1); }
  void AnimDanceE2() { CharAnim.SetMainState(State::DanceE2); }
  void AnimDanceE3() { CharAnim.SetMainState(State::DanceE3); }
  void AnimDanceE4() { CharAnim.SetMainState(State::DanceE4); }
  void AnimBlown();
  void AnimToBigger() { CharAnim.SetMainState(State::ToBigger); }
  void AnimTriggerLevelUp() { CharAnim.Trigger(eTriggerState::LevelUp); }
  void AnimTriggerThrowBoomerang() { CharAnim.Trigger(eTriggerState::ThrowBoomerang); }
  void AnimSetIsNpc(bool isEnemy) { CharAnim.SetIsNpc(isEnemy); }
  void SetAnimSpeed(float speedNormalize) { CharAnim.SetAnimSpeed(speedNormalize); }

  void SetCamera(bool b) { Show(_camera, b); }
  void EfWin(bool b) { Show(_effWin, b); }
  void EffDown(bool isActive) { Show(_effDown, isActive); }
  // Shows the exclamation mark for half a second.
  void ShotEffExMark();

  void SetEnableMoveParticle(bool b);
  void SetActiveMoveParticle(bool b);
  void SetCanEnableBarrierMode(bool b);
  void SetCanEnableSpeedUpMode(bool b);

  // Takes over the animator of the skin that is under the body now.
  void OnChangeAvatar();

  void ManagedUpdate() override;
  void ManagedFixedUpdate() override;

  bool b_pause = false;
  ActorAnimator CharAnim;

 private:
  using State = ActorAnimator::eMainAnimationState;

  void OnEnable() override { OnChangeAvatar(); }

  void SetPaused(bool paused);
  void PlayAwake(State state);
  void PlayVictory(State state);
  void ResetRotate();
  void Show(const ObjectItem<Node>& item, bool shown);

  ObjectItem<AI_Target> _aiTarget{""};
  ObjectItem<Node> _root{"root"};
  ObjectItem<Node> _body{"root/body"};
  ObjectItem<Node> _camera{"root/Camera"};
  ObjectItem<Node> _effWin{"root/eff_win"};
  ObjectItem<Node> _effExMark{"ex_mark"};
  ObjectItem<Node> _effDown{"eff_stun"};
  ObjectItem<Actor::ActorNamePlate> _namePlate{"ActorNamePlate"};
};

}  // namespace App::Layer::Game::Actor
