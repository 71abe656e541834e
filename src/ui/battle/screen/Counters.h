// What the front screen counts during a fight: opponents, coins earned and things left to mow.
#pragma once

#include <string>

#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// "+10" messages that rise and fade. Those that follow one another closely stack downwards.
class CoinMessageChain {
 public:
  // The template is at "res/Cell" below `path`, and the messages go into "src".
  explicit CoinMessageChain(const std::string& path)
      : _objMessageRes(path + "/res/Cell"), _objMessageSecParent(path + "/src") {}

  void Shoot(LookupRoot root, int coinCount);

 private:
  ObjectItem<Node> _objMessageRes;
  ObjectItem<Node> _objMessageSecParent;
  float lastShotTime = 0;
  int shotCount = 0;
};

class KillLog : public Component {
 public:
  void SetActiveZakoCount(bool active) { _objZakoCountObject.Require(this).SetActive(active); }
  void SetActiveBossCount(bool active) { _objBossCountObject.Require(this).SetActive(active); }
  void SetZakoCount(int count);
  void SetBossCount(int count);
  void ShotKilled(int coinCount) { _messages.Shoot(this, coinCount); }

 private:
  ObjectItem<Node> _objZakoCountObject{"ZakoCount"};
  ObjectItem<Text> _objZakoCountText{"ZakoCount/Count"};
  ObjectItem<Node> _objBossCountObject{"BossCount"};
  ObjectItem<Text> _objBossCountText{"BossCount/Count"};
  CoinMessageChain _messages{"KilledMessage"};
};

class VaultLog : public Component {
 public:
  void ShotVault(int coinCount) { _messages.Shoot(this, coinCount); }

 private:
  CoinMessageChain _messages{"VaultMessage"};
};

class BonusCount : public Component {
 public:
  void SetActiveBonusCount(bool active) { _objBonusCountObject.Require(this).SetActive(active); }
  void SetBonusCount(int count, float max);

 private:
  ObjectItem<Node> _objBonusCountObject{"BonusCount"};
  ObjectItem<Text> _objBonusCountText{"BonusCount/Count"};
};

}  // namespace App::Layer::Game::UI
