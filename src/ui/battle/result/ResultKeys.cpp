/*
 * Shows the keys already held in their slots and flies the new one in. SetUp resets the pieces and
 * enters Ready, from which the two widgets go separate ways. ResultKeyUI steps through its states
 * in the fixed update, moving the key itself. ResultKeyUILevel uses a single Ready step to build a
 * tween sequence, whose callbacks then set the state. Init has to run before SetUp, as it
 * registers the actions and sets the state to Init, which would undo Ready.
 */
#include "ui/battle/result/ResultKeys.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SoundIF.h"

namespace App::Layer::Game::UI {
namespace {

constexpr float kArenaDelaySec = 0.2f;
constexpr int kRingSteps = 20;
constexpr int kRingOpaqueSteps = 10;
constexpr float kArenaRingScale = 2;
// A float, so that dividing the step counter by it keeps the fraction.
constexpr float kFlightSteps = 20;
constexpr float kArenaLandedScale = 0.5f;

constexpr float kLevelDelaySec = 0.6f;
constexpr float kBackdropAlpha = 0.5f;
constexpr float kLevelRingScale = 6;
constexpr float kLevelLandedScale = 0.4f;

// Swings about the origin while the length changes evenly.
Vec3 AlongArc(Vec3 from, Vec3 to, float t) {
  // From (2, 0, 0) to (0, 4, 0), the halfway point lies 45 degrees round at length 3.
  const Quat swing = Slerp(Quat{}, FromToRotation(from, to), t);
  return swing * Normalized(from) * Lerp(Length(from), Length(to), t);
}

}  // namespace

void ResultKeyWidget::SetUp(int newKeyCount) {
  // Count 2 shows slot 0 and flies the key into slot 1. The clamp keeps the slot valid: count 0
  // aims at the first and count 5 at the last.
  _newKeyIndex = std::clamp(newKeyCount - 1, 0, kSlots - 1);
  Reset(newKeyCount - 1);
  _stateMachine.SetState(eState::Ready);
}

// Finish has no action in either widget, so nothing flies.
void ResultKeyWidget::SetUpNoAnimation(int newKeyCount) {
  Reset(newKeyCount);
  _stateMachine.SetState(eState::Finish);
}

void ResultKeyWidget::Reset(int keysShown) {
  for (int i = 0; i < kSlots; ++i) _stackKeyImages[i].Require(this).SetActive(i < keysShown);
  // Besides hiding the key, this takes back the scale that an earlier flight left on it; the ring
  // below is restored likewise.
  if (Node* key = _movingKey.Get(this)) key->SetActive(false).SetLocalScale(showKeyScaleStart);
  if (CanvasGroup* ring = _movingKeyShowRing.Get(this)) {
    ring->GetNode().SetActive(false).SetLocalScale(0);
    ring->alpha = 1;
  }
  ResetFlight();
}

void ResultKeyUI::Init() {
  _stateMachine.SetAction(eState::Ready, [this] { _stateMachine.SetState(eState::Delay); });
  _stateMachine.SetAction(eState::Delay, [this] { UpdateDelay(); });
  _stateMachine.SetAction(eState::ShowMoveKey, [this] { UpdateShowMoveKey(); });
  _stateMachine.SetAction(eState::KeyMove, [this] { UpdateKeyMove(); });
  _stateMachine.SetState(eState::Init);
}

void ResultKeyUI::ResetFlight() {
  // Taken from the parent, as the key itself may still lie at the slot where an earlier flight
  // ended.
  _moveKeyStartPosition = _movingParent.Require(this).Position();
  _movingKey.Require(this).SetPosition(_moveKeyStartPosition);
  _currentDelaySec = 0;
}

void ResultKeyUI::UpdateDelay() {
  _currentDelaySec += Time::kFixedStep;
  if (_currentDelaySec >= kArenaDelaySec) _stateMachine.SetState(eState::ShowMoveKey);
}

void ResultKeyUI::UpdateShowMoveKey() {
  const int step = _stateMachine.CurrentCounter();
  const bool isOver = step >= kRingSteps;
  _movingKey.Require(this).SetActive(true);
  CanvasGroup& ring = _movingKeyShowRing.Require(this);
  // At step 15 of 20 the ring has scale 1.5 and alpha 0.5. At step 20 it is hidden and the flight
  // follows.
  ring.GetNode().SetActive(!isOver).SetLocalScale(kArenaRingScale * InverseLerp(0, kRingSteps, step));
  ring.alpha = 1 - InverseLerp(kRingOpaqueSteps, kRingSteps, step);
  if (isOver) _stateMachine.SetState(eState::KeyMove);
}

void ResultKeyUI::UpdateKeyMove() {
  const float t = Clamp01(_stateMachine.CurrentCounter() / kFlightSteps);
  Node& key = _movingKey.Require(this);
  // The slot's position is read anew in each step, so the key still lands on it if the layout
  // moves meanwhile.
  key.SetPosition(AlongArc(_moveKeyStartPosition, NewKeySlot().Position(), t));
  key.SetLocalScale(Lerp(showKeyScaleStart, kArenaLandedScale, t));
  if (t < 1) return;
  key.SetActive(false);
  NewKeySlot().SetActive(true);
  _stateMachine.SetState(eState::Finish);
}

void ResultKeyUILevel::Init() {
  _stateMachine.SetAction(eState::Ready, [this] { UpdateReady(); });
  _stateMachine.SetState(eState::Init);
}

void ResultKeyUILevel::ResetFlight() {
  const Vec3 start = _movingAnchor.Require(this).Position();
  if (Node* key = _movingKey.Get(this)) key->SetPosition(start);
  if (CanvasGroup* ring = _movingKeyShowRing.Get(this)) ring->GetNode().SetPosition(start);
  if (Image* backdrop = _bg.Get(this)) {
    backdrop->color.a = 0;
    backdrop->GetNode().SetActive(false);
  }
}

void ResultKeyUILevel::UpdateReady() {
  CanvasGroup* ring = _movingKeyShowRing.Get(this);
  Node* key = _movingKey.Get(this);
  Image* backdrop = _bg.Get(this);
  // Going straight to Finish lets whoever polls State() see an end even though nothing is played.
  if (!ring || !key || !backdrop) {
    Log::Error("{} not found", !ring ? "_movingKeyShowRing" : !key ? "_movingKey" : "_bg");
    _stateMachine.SetState(eState::Finish);
    return;
  }
  Log::Info("============================= BEGIN");
  PlayFlight(*ring, *key, *backdrop);
  Log::Info("============================= END");
  // Leaving Ready keeps the next fixed step from building a second sequence.
  _stateMachine.SetState(eState::Delay);
}

void ResultKeyUILevel::PlayFlight(CanvasGroup& ring, Node& key, Image& backdrop) {
  using enum EaseType;
  // The backdrop starts to dim at 0.6 s, the ring and key appear at 1.1 s, the key sets off at 2.1
  // s and Finish comes at 2.6 s. KeyMove is not used here: the state stays ShowMoveKey during the
  // flight.
  Sequence::Create()
      .SetLink(*this)
      .AppendInterval(kLevelDelaySec)
      .AppendCallback([this, &backdrop] {
        _stateMachine.SetState(eState::ShowMoveKey);
        backdrop.GetNode().SetActive(true);
      })
      .Append(Tweens::Fade(backdrop, kBackdropAlpha, 0.5f).SetEase(OutQuart))
      .AppendCallback([&ring, &key] {
        ring.GetNode().SetActive(true);
        key.SetActive(true);
        SoundIF::PlaySE("8_get_key");
      })
      .Append(Tweens::Scale(ring.GetNode(), kLevelRingScale, 1).SetEase(OutQuart))
      .Join(Tweens::Fade(ring, 0, 1).SetEase(OutQuart))
      .Join(Tweens::Scale(key, 1, 0.5f).SetEase(OutQuart))
      .Append(Tweens::Fade(backdrop, 0, 0.5f))
      .Join(Tweens::Move(key, NewKeySlot().Position(), 0.5f).SetEase(InOutQuart))
      .Join(Tweens::Scale(key, kLevelLandedScale, 0.4f).SetEase(InOutQuart))
      .AppendCallback([this, &backdrop] {
        backdrop.GetNode().SetActive(false);
        _stateMachine.SetState(eState::Finish);
      });
}

}  // namespace App::Layer::Game::UI
