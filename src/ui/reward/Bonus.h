#pragma once

#include <array>
#include <optional>

#include "data/StringSprites.h"
#include "data/reward/PrizeData.h"
#include "effect/pool/BonusCoinEffect.h"
#include "ui/common/AdButtonAnimation.h"
#include "ui/common/AnimationButtonAccess.h"
#include "ui/reward/chests/CellIconController.h"
#include "ui/reward/chests/KeySlots.h"

namespace App::Layer::Game {

namespace UI {
class CoinUI;
}

// The key-chest screen. It decides nothing: it reports every tap and shows what it is told.
class Bonus : public ManagedMonoUpdaterWithUpdater {
 public:
  static constexpr int kChestCount = 9;

  // With additional animation the ad button pops in and pulses.
  void Init(bool enableAdditionalAnimation);
  // An empty best prize leaves its place blank. Chests beyond `prizeCount` never open, so nothing waits for them.
  void Setup(const BonusData& bestBonus, int adKeyAddCount, int prizeCount);
  // Also chooses the buttons: the offer of more keys while chests are left closed, else the way out.
  void SetKeyCount(int keyCount);
  void Open(int index, const BonusData& bonusData);
  void SetCoin(int current, bool animate, int animateFrame);
  void CauseCoinEffect(Effect::BonusCoinEffect::ePattern coinPattern);
  void PlayCharge(float delaySec) { _keySlots.PlayCharge(delaySec); }
  // A failure brings the offer back.
  void ResultAd(bool success);
  void ResultNoThanks(bool success) { ResultAd(success); }
  void Clear();

  void ManagedFixedUpdate() override;

  Action OnRequestEnd;
  Action OnRequestNoThanks;
  Action OnRequestAd;
  Callback<void(int index)> OnSelectBox;

  StringSprites weaponSprites;
  StringSprites actorSprites;
  StringSprites coinSprites;
  std::string AdButtonTextTemplate = " 得 x{0}";

 private:
  void InitChests();
  void InitButtons();
  void ShowOffer(bool shown);
  Sprite IconOf(const BonusData& prize) const;

  ObjectItem<Node> _objBgCircle{"Anchor/BG"};
  ObjectItem<UI::CoinUI> _objCoinUI{"Canvas/Size/Coin"};
  ObjectItem<Button> _objNextBtn{"Canvas/NextButton"};
  ObjectItem<Button> _objNoThanksBtn{"Canvas/NoThanksButton"};
  ObjectItem<Button> _objAdBtn{"Canvas/AdButton"};
  ObjectItem<Effect::BonusCoinEffect> _objCoinEffect{"BonusCoinEff"};
  PrizeSign _bestPrize{"Anchor/TargetItem/Icon/IconImg", "Anchor/TargetItem/CountTexts/Main"};
  static constexpr const char* kAdButtonTextPath = "BonusAdBtnInner/ContentText";
  static constexpr const char* kChestPath = "Anchor/CellList/Icon";
  static constexpr const char* kChestButtonPath = "Canvas/SelectList/Button";

  std::array<CellIconController, kChestCount> _cellIconControllers;
  int _prizeCount = kChestCount;
  KeySlots _keySlots;
  UI::AnimationButtonAccess _adButtonAccess;
  std::optional<UI::AdButtonAnimation> _adButtonAnimation;
};

}  // namespace App::Layer::Game
