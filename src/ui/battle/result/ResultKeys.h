// The three key slots of a result, into which a newly won key flies.
#pragma once

#include "foundation/scene/ObjectItem.h"
#include "foundation/state/SimpleStateMachine.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// What the two modes' widgets share. An animation starts in the next fixed step.
class ResultKeyWidget : public ManagedMonoUpdater {
 public:
  enum class eState { None = -1, Init, Ready, Delay, ShowMoveKey, KeyMove, Finish };

  // Shows the keys held before, and flies in key number `newKeyCount`.
  void SetUp(int newKeyCount);
  void SetUpNoAnimation(int newKeyCount);
  eState State() const { return _stateMachine.CurrentState(); }

  void ManagedFixedUpdate() override { _stateMachine.Run(); }

  float showKeyScaleStart = 1;

  auto Authored() { return std::tie(showKeyScaleStart); }

 protected:
  // Puts what flies at its starting place.
  virtual void ResetFlight() = 0;
  Node& NewKeySlot() const { return _stackKeyImages[_newKeyIndex].Require(this); }

  ObjectItem<Node> _movingKey{"Move/Key"};
  ObjectItem<CanvasGroup> _movingKeyShowRing{"Eff/Ring"};
  Lib::SimpleStateMachine<eState> _stateMachine;

 private:
  static constexpr int kSlots = 3;

  void Reset(int keysShown);

  ObjectItem<Node> _stackKeyImages[kSlots]{{"Stack/Key"}, {"Stack/Key (1)"}, {"Stack/Key (2)"}};
  int _newKeyIndex = 0;
};

// The arena's: a ring bursts around the key, which then flies along an arc. It counts fixed steps.
class ResultKeyUI : public ResultKeyWidget {
 public:
  void Init();

 private:
  void ResetFlight() override;
  void UpdateDelay();
  void UpdateShowMoveKey();
  void UpdateKeyMove();

  ObjectItem<Node> _movingParent{"Move"};
  Vec3 _moveKeyStartPosition{0};
  float _currentDelaySec = 0;
};

// The platform mode's: the screen dims for the key, which then stays in its slot in place of the slot's own picture.
class ResultKeyUILevel : public ResultKeyWidget {
 public:
  void Init();

 private:
  void ResetFlight() override;
  void UpdateReady();
  void PlayFlight(CanvasGroup& ring, Node& key, Image& backdrop);

  ObjectItem<Image> _bg{"Bg"};
  ObjectItem<Node> _movingAnchor{"Move/Anchor"};
};

}  // namespace App::Layer::Game::UI
