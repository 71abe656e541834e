#pragma once

#include <vector>

#include "engine/physics/Collider.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game::BonusLevelBreakable {

// One thing to mow down. The first contact breaks it; its layer decides what can touch it.
class BonusLevelBreakableObject : public Component {
 public:
  bool IsBroken() const { return _isBroken; }
  // As a contact would, but without the report.
  void Break() { SetBroken(true); }
  void Recover() { SetBroken(false); }

  Callback<void(BonusLevelBreakableObject& object)> OnBroken;

 private:
  ObjectItem<Node> _body{"body"};
  ObjectItem<Node> _effect{"effect"};

  void OnTriggerEnter(Collider& other) override { OnTriggerStay(other); }
  void OnTriggerStay(Collider& other) override;
  void SetBroken(bool broken);

  bool _isBroken = false;
};

// Each time its node is shown, it shows one of its effects, drawn at random, for that effect's time.
class BonusLevelBreakableObjectEffect : public Component {
 public:
  struct EffectSetting {
    std::string path;
    float EffectSec = 0.3f;
  };

  std::vector<EffectSetting> Effects;

  auto Authored() { return std::tie(Effects); }

 private:
  static constexpr int kNone = -1;

  void OnEnable() override;
  void OnUpdate() override;
  void ShowOnly(int index);

  float _secondsLeft = 0;
};

}  // namespace App::Layer::Game::BonusLevelBreakable
