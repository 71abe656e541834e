#pragma once

#include <vector>

#include "engine/tween/Tween.h"
#include "map/gimmick/GimmickDelegates.h"
#include "map/gimmick/GimmickMessage.h"

namespace App::Layer::Game {

// A prop that reacts to being touched. It only collects contacts, asks about them and animates itself: what a contact
// does to a fighter, and what it pays, is up to whoever answers OnTrigger.
class Gimmick : public Trackable {
 public:
  explicit Gimmick(Node& gimmickRoot);

  // Once a frame, while enabled and not finished.
  virtual void Update() = 0;
  void ClearLog();
  Node* RootTransform() const { return _root; }

  GimmickDelegates::TriggerDelegate OnTrigger;
  GimmickDelegates::CompleteDelegate OnComplete;
  GimmickDelegates::EffectDelegate OnGimmickEffect;
  bool IsEnableUpdate = true;
  bool IsFinished = false;

 protected:
  static constexpr const char* kBodyPath = "wrap";

  // Empties the log and hands over its entries.
  std::vector<TriggerLog> TakeLog();
  // For a contact whose toucher still exists.
  bool Ask(Vec3 position, const TriggerLog& contact, bool isGimmickDamage);

  Ref<Node> _root;
  Ref<Node> _body;
  Ref<GimmickMessage> _message;
  Tween _motion;
};

// Throws back whoever touches it. It never wears out.
class Bumper : public Gimmick {
 public:
  using Gimmick::Gimmick;

  void Update() override;

 private:
  void Bump();
};

}  // namespace App::Layer::Game
