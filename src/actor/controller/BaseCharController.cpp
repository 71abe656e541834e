/*
 * Joins the body AI, the animator and the effect nodes of one fighter behind a single set of
 * calls. The poses go to CharAnim, and several of them also switch the stun and win effects or
 * reset the rotation through the AI. InitAI prepares the AI and adds it to the updater. In both
 * update methods the base class runs first and the animation work follows.
 */
#include "actor/controller/BaseCharController.h"

#include "engine/tween/Tween.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kExMarkSeconds = 0.5f;

}  // namespace

void BaseCharController::InitAI(int weapon_id) {
  AI_Target* ai = AITarget();
  if (!ai) {
    Log::Error("AiTargetが見つかりません。");
    return;
  }
  ai->Init(weapon_id);
  // Lifts the pause of the AI only; the controller's own b_pause keeps its value.
  ai->b_pause = false;
  _updater.Add(ai);
}

void BaseCharController::ClearData() {
  if (AI_Target* ai = AITarget()) ai->ClearData();
}

void BaseCharController::SetPaused(bool paused) {
  b_pause = paused;
  if (AI_Target* ai = AITarget()) ai->b_pause = paused;
}

void BaseCharController::AnimIdle() {
  PlayAwake(State::Idle);
  ResetRotate();
  EfWin(false);
}

void BaseCharController::AnimReady() {
  PlayAwake(State::Ready);
  EfWin(false);
}

void BaseCharController::AnimDown() {
  CharAnim.SetMainState(State::Down);
  // Stays on until a state played through PlayAwake hides it; AnimBlown leaves it alone.
  EffDown(true);
}

void BaseCharController::AnimBlown() {
  CharAnim.SetMainState(State::Blown);
  ResetRotate();
}

void BaseCharController::PlayAwake(State state) {
  CharAnim.SetMainState(state);
  EffDown(false);
}

void BaseCharController::PlayVictory(State state) {
  PlayAwake(state);
  ResetRotate();
  if (AI_Target* ai = AITarget()) ai->ClearWeapon();
  // Among the poses, only AnimIdle and AnimReady turn this off again.
  EfWin(true);
}

void BaseCharController::ResetRotate() {
  if (AI_Target* ai = AITarget()) ai->ResetRotate();
}

void BaseCharController::Show(const ObjectItem<Node>& item, bool shown) {
  if (Node* node = item.Get(this)) node->SetActive(shown);
}

void BaseCharController::ShotEffExMark() {
  // Hiding it first restarts its animation.
  Show(_effExMark, false);
  Show(_effExMark, true);
  // The callback captures this, so the sequence is linked to the component and must not outlive
  // it.
  Sequence::Create().AppendInterval(kExMarkSeconds).AppendCallback([this] { Show(_effExMark, false); }).SetLink(*this);
}

void BaseCharController::SetEnableMoveParticle(bool b) {
  if (AI_Target* ai = AITarget()) ai->SetEnableMoveParticle(b);
}

void BaseCharController::SetActiveMoveParticle(bool b) {
  if (AI_Target* ai = AITarget()) ai->SetActiveMoveParticle(b);
}

void BaseCharController::SetCanEnableBarrierMode(bool b) {
  if (AI_Target* ai = AITarget()) ai->SetCanEnableBarrierMode(b);
}

void BaseCharController::SetCanEnableSpeedUpMode(bool b) {
  if (AI_Target* ai = AITarget()) ai->SetCanEnableSpeedUpMode(b);
}

void BaseCharController::OnChangeAvatar() {
  const Node* body = _body.Get(this);
  // Searched for anew because the animator belongs to the skin. With no body, null is bound, and
  // float values are then only stored until a skin arrives.
  CharAnim.SetCharAnim(body ? body->GetInChildren<Animator>() : nullptr);
}

void BaseCharController::ManagedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedUpdate();
  CharAnim.Update();
}

void BaseCharController::ManagedFixedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedFixedUpdate();
  if (AI_Target* ai = AITarget()) ai->UpdateAnimator(CharAnim);
}

}  // namespace App::Layer::Game::Actor
