#pragma once

#include "foundation/state/SimpleStateMachine.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/common/UiTypes.h"
#include "ui/reward/chests/PrizeSign.h"

namespace App::Layer::Game {

// One chest: it fidgets now and then while closed, and makes way for its prize once opened.
class CellIconController : public IManagedUpdate {
 public:
  enum class eState { None, Ready, Open };

  void Init(Node& root);
  // Closed again.
  void Clear();
  void Open(Sprite prizeIcon, int coins);
  eState State() const { return _stateMachine.CurrentState(); }

  void ManagedFixedUpdate() override { _stateMachine.Run(); }

 private:
  void UpdateReady();
  void UpdateOpen();
  void Fidget();
  void ShowResult(bool shown);

  ObjectItem<Node> _objBox{"Box"};
  ObjectItem<Animator> _objBoxAnimator{"Box/Item_tresure_bonus/src/Treasure_Chest_re"};
  ObjectItem<Node> _objResult{"Result"};
  PrizeSign _prize{"Result/IconImg", "Result/CountTexts/Main"};

  Ref<Node> _root;
  int randomReady = 0;  // steps by which this chest fidgets ahead of the beat
  Lib::SimpleStateMachine<eState> _stateMachine;
};

}  // namespace App::Layer::Game
