#pragma once

#include "map/gimmick/BlockGrid.h"
#include "map/gimmick/Gimmick.h"

namespace App::Layer::Game {

// Loses one hit point for each contact that counts, with a cool-down between two, and finishes at none.
class BreakableGimmick : public Gimmick {
 public:
  void Update() override;
  int Hp() const { return _hp; }

  const int MaxHp;

 protected:
  struct Kind {
    float maxDamageCoolSeconds;
    effectType hitEffect;
    effectType breakEffect;
  };

  BreakableGimmick(Node& gimmickRoot, int maxHp, const Kind& kind);

  // After every counted hit, the last one included.
  virtual void ShowDamage() = 0;

 private:
  void TakeHit(Vec3 position);
  void Shake();
  void Finish(Vec3 position);

  Kind _kind;
  int _hp;
  float _damageCoolSeconds = 0;
};

// A wall or pillar that crumbles block by block down to its footing.
class BreakableWall : public BreakableGimmick {
 public:
  BreakableWall(Node& gimmickRoot, int maxHp);

 private:
  static constexpr const char* kGridParentPath = "wrap/prs";

  void ShowDamage() override;

  BlockGrid _blocks;
};

// Spills a coin when hit and bursts when broken.
class Vault : public BreakableGimmick {
 public:
  Vault(Node& gimmickRoot, int maxHp);

 private:
  void ShowDamage() override;
};

}  // namespace App::Layer::Game
