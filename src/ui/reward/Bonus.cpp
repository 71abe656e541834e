/*
 * Runs the key-chest screen: chests, key slots, a coin counter and the buttons for leaving or
 * getting more keys. Taps go out through callbacks, and the owner answers with calls such as Open,
 * SetKeyCount and ResultAd. Init comes first, as it wires the chests and hides the buttons. Setup
 * then fixes how many chests count, and SetKeyCount compares that with the chests open at that
 * moment to choose the buttons, so it has to be called again after chests open.
 */
#include "ui/reward/Bonus.h"

#include <algorithm>

#include "engine/ui/Button.h"
#include "foundation/sound/SoundIF.h"
#include "ui/common/AdAvailability.h"
#include "ui/common/CoinUI.h"
#include "ui/common/PrizeSpriteUtil.h"
#include "ui/common/Turning.h"
#include "ui/reward/chests/Siblings.h"

namespace App::Layer::Game {

void Bonus::Init(bool enableAdditionalAnimation) {
  _updater.Add(_objCoinUI.Require(this));
  _keySlots.Init(GetNode());
  InitChests();
  InitButtons();
  if (enableAdditionalAnimation) _adButtonAnimation.emplace(_objAdBtn.Require(this));

  Effect::BonusCoinEffect& bursts = _objCoinEffect.Require(this);
  bursts.Init();
  _updater.Add(bursts);
}

void Bonus::Setup(const BonusData& bestBonus, int adKeyAddCount, int prizeCount) {
  // Capped at the chests that exist: with 12 prizes and 9 chests the opened count could never
  // reach 12, and the next button would never appear.
  _prizeCount = std::min(prizeCount, kChestCount);
  // The template is a public field, so fmt can check it only at run time; a malformed one throws.
  // A count of 3 fills `{0}` with 3.
  _adButtonAccess.SetText(kAdButtonTextPath, fmt::format(fmt::runtime(AdButtonTextTemplate), adKeyAddCount));
  _bestPrize.Show(this, IconOf(bestBonus), bestBonus.coin);
}

void Bonus::SetKeyCount(int keyCount) {
  _keySlots.SetKeyCount(keyCount);

  const auto opened =
      std::ranges::count(_cellIconControllers, CellIconController::eState::Open, &CellIconController::State);
  // With 6 prizes, 5 open chests and no keys bring the offer, while 5 open chests and 1 key show
  // no button at all. The sixth brings the next button, although three chests are still closed.
  const bool anyClosed = opened < _prizeCount;
  const bool offersKeys = anyClosed && keyCount <= 0;
  _objNextBtn.Require(this).GetNode().SetActive(!anyClosed);
  ShowOffer(offersKeys);
  // Must follow ShowOffer, which kills the button's animations and would end the pop.
  if (offersKeys && _adButtonAnimation) _adButtonAnimation->Pop();
}

void Bonus::Open(int index, const BonusData& bonusData) {
  // An index outside the nine chests is ignored.
  if (index >= 0 && index < kChestCount) _cellIconControllers[index].Open(IconOf(bonusData), bonusData.coin);
}

void Bonus::SetCoin(int current, bool animate, int animateFrame) {
  UI::CoinUI& counter = _objCoinUI.Require(this);
  if (animate) counter.AnimationFrameLength = animateFrame;
  counter.SetCoin(current, animate);
}

void Bonus::CauseCoinEffect(Effect::BonusCoinEffect::ePattern coinPattern) {
  _objCoinEffect.Require(this).Shot(coinPattern);
}

void Bonus::ResultAd(bool success) {
  // The tap has already hidden the offer, so a success leaves it hidden until SetKeyCount decides
  // again.
  if (!success) ShowOffer(true);
}

void Bonus::Clear() {
  for (CellIconController& chest : _cellIconControllers) chest.Clear();
  _objCoinEffect.Require(this).ClearAll();
}

void Bonus::ManagedFixedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedFixedUpdate();
  UI::TurnBackdrop(_objBgCircle.Require(this));
  UI::FollowAdAvailability(_objAdBtn.Require(this), _adButtonAnimation);
}

void Bonus::InitChests() {
  for (int i = 0; i < kChestCount; ++i) {
    _cellIconControllers[i].Init(GetNode().Require(SiblingName(kChestPath, i)));
    _updater.Add(_cellIconControllers[i]);
    ObjectItem<Button>(SiblingName(kChestButtonPath, i)).Require(this).OnClick.Add([this, i] {
      SoundIF::PlaySE("15_tap");
      OnSelectBox(i);
    });
  }
}

void Bonus::InitButtons() {
  // `request` refers to the member callback itself, so a handler assigned after Init is still the
  // one called. Only members may be passed, as the reference outlives this method.
  const auto wire = [this](const ObjectItem<Button>& item, std::string_view sound, const Action& request) {
    Button& button = item.Require(this);
    button.GetNode().SetActive(false);
    button.OnClick.Add([this, sound, &request] {
      SoundIF::PlaySE(sound);
      // Hidden before the request goes out. If the handler reports a failure at once, ResultAd
      // shows the offer again and nothing hides it afterwards.
      ShowOffer(false);
      request();
    });
  };
  wire(_objNextBtn, "15_tap", OnRequestEnd);
  wire(_objAdBtn, "15_tap", OnRequestAd);
  wire(_objNoThanksBtn, "20_cancel", OnRequestNoThanks);
  _adButtonAccess.Init(_objAdBtn.Require(this));
}

void Bonus::ShowOffer(bool shown) {
  if (_adButtonAnimation) _adButtonAnimation->KillAnimations();
  Button& adButton = _objAdBtn.Require(this);
  adButton.interactable = UI::IsRewardAdReady();
  adButton.GetNode().SetActive(shown);
  _objNoThanksBtn.Require(this).GetNode().SetActive(shown);
}

Sprite Bonus::IconOf(const BonusData& prize) const {
  return UI::PrizeSpriteUtil::FindSprite(prize, actorSprites, weaponSprites, coinSprites);
}

}  // namespace App::Layer::Game
