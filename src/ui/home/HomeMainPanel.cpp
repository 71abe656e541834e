/*
 * Wires the home screen's controls and keeps its level-up buttons up to date. Init reads the
 * layout mode first, since it decides which button pairs and which stage counter are set up and
 * which are hidden. Clicks pass through TakeClick, which drops them or plays their sound, and then
 * reach the panel's public callbacks. Later updates read a fresh offer for each kind in the
 * layout, while separate calls choose between a coin button and its video twin.
 */
#include "ui/home/HomeMainPanel.h"

#include "engine/ui/Button.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/sound/SoundIF.h"
#include "ui/common/Attention.h"
#include "ui/common/CoinUI.h"
#include "ui/home/LevelUpBtn.h"
#include "ui/home/SoundButtons.h"
#include "ui/home/StageCounters.h"
#include "ui/home/TotalLevelUpEffect.h"

namespace App::Layer::Game::UI::Home {
namespace {

struct PairSetup {
  // Of the wrapper under "SafeArea". It holds "<name>Button" and "Ad<name>Button".
  std::string_view name;
  // Staggers the loops, so that a ripple runs along the row.
  float animationDelaySec;
  // Played when a click counts; an empty name keeps the click silent.
  std::string_view coinSound;
  std::string_view adSound;
};

// Indexed by the value of eLevelUpKind, so the rows must stay in the order of that enum.
constexpr std::array<PairSetup, kLevelUpKinds.size()> kPairSetups{{
    {"LevelUpInk", 0, "15_tap", "21_levelup"},
    {"LevelUpSpeed", 0.1f, "15_tap", ""},
    {"LevelUpPower", 0.2f, "15_tap", "15_tap"},
    {"LevelUpOfflineCoin", 0.3f, "15_tap", "15_tap"},
    {"LevelUpTotal", 0, "21_levelup", "15_tap"},
}};

}  // namespace

void HomeMainPanel::Init() {
  // Must come before the calls below: IsInLayout and InitStageCounter both depend on it.
  _totalLevelMode = GARemoteParamModel::PlatformToPlatformMode();
  InitButtons();
  for (eLevelUpKind kind : kLevelUpKinds) InitLevelUpPair(kind);
  _updater.Add(_coin.Require(this));
  InitStageCounter();
  _skinBadge.Init(_btnSkin.Require(this).GetNode());
}

void HomeMainPanel::InitButtons() {
  // Holds the callback member by reference, not by copy, so a handler assigned after Init is still
  // the one that runs. HomeUI depends on this, as it fills in the callbacks after calling Init.
  const auto clickOf = [this](const Action& action) {
    return [this, &action] {
      if (TakeClick()) action();
    };
  };
  _btnOption.Require(this).OnClick.Add(clickOf(onClickOption));
  _btnSkin.Require(this).OnClick.Add(clickOf(onClickSkin));
  _btnStart.Require(this).OnClick.Add(clickOf(onClickStart));
  _btnSettings.Require(this).OnClick.Add(clickOf(onClickSettings));

  CoinUI& coin = _coin.Require(this);
  coin.Init();
  coin.onClick = clickOf(onClickCoin);

  SoundButtons& sound = _btnSoundButtons.Require(this);
  // The permission check has no sound of its own; the tap is played by TakeClick once a change is
  // requested.
  sound.PermitClick = [this] { return ManagedIsActive(); };
  sound.RequestChangeSoundEnable = [this](bool enableSound) {
    if (TakeClick()) (enableSound ? onClickEnableSound : onClickDisableSound)();
  };
}

void HomeMainPanel::InitLevelUpPair(eLevelUpKind kind) {
  const PairSetup& setup = kPairSetups.at(static_cast<size_t>(kind));
  LevelUpPair& pair = PairOf(kind);
  pair.wrap = GetNode().Require(fmt::format("SafeArea/{}", setup.name));
  pair.byCoin = ObjectItem<LevelUpBtn>(fmt::format("{}Button", setup.name)).Require(pair.wrap);
  pair.byAd = ObjectItem<LevelUpAdBtn>(fmt::format("Ad{}Button", setup.name)).Require(pair.wrap);
  pair.wrap->SetActive(IsInLayout(kind));
  // A pair outside the layout has its references set but its buttons are never initialised, which
  // is why UpdateLevelUpBtns skips it.
  if (!IsInLayout(kind)) return;

  pair.byCoin->Init(setup.animationDelaySec);
  // Capturing the setup by reference works because the table is a constant that lives as long as
  // the program.
  pair.byCoin->OnClick = [this, kind, &setup] {
    if (TakeClick(setup.coinSound)) onClickLevelUp(kind);
  };
  pair.byAd->Init(setup.animationDelaySec);
  pair.byAd->OnClick = [this, kind, &setup] {
    if (TakeClick(setup.adSound)) onClickLevelUpAd(kind);
  };
}

void HomeMainPanel::InitStageCounter() {
  const auto use = [this](StageCounter* counter, bool isUsed) {
    // The platform mode's counter is fetched with Get and may be absent; the ordinary one is
    // required in both modes, if only to be hidden.
    if (!counter) return;
    counter->GetNode().SetActive(isUsed);
    if (isUsed) _updater.Add(counter);
  };
  use(&_stageIndex.Require(this), !_totalLevelMode);
  use(_ptpStageIndex.Get(this), _totalLevelMode);
}

void HomeMainPanel::UpdateLevelUpBtns() {
  for (eLevelUpKind kind : kLevelUpKinds) {
    if (IsInLayout(kind)) UpdateLevelUpPair(kind);
  }
}

void HomeMainPanel::UpdateLevelUpPair(eLevelUpKind kind) {
  const LevelUpOffer offer = LevelUpOffer::Of(kind);
  const LevelUpPair& pair = PairOf(kind);
  pair.byCoin->SetLevel(offer.level, offer.IsMax());
  pair.byCoin->SetPrice(offer.price, offer.hasEnoughCoins);
  // Has to precede UpdateAnimation, because the coin button's loops run only while it is
  // interactable.
  pair.byCoin->SetEnable(offer.CanBuy());
  pair.byCoin->UpdateAnimation();
  pair.byAd->SetLevel(offer.level, offer.IsMax());
  pair.byAd->UpdateAnimation();
  if (kind == eLevelUpKind::Total) SetTotalLevelUpPulse(offer.CanBuy());
}

// Switches pairs outside the layout too, which shows nothing because Init has hidden their
// wrapper.
void HomeMainPanel::ChangeAllLevelUpByAdToNormalButton() {
  for (eLevelUpKind kind : kLevelUpKinds) {
    if (kind != eLevelUpKind::OfflineCoin) SetLevelUpBtnByAdOrNormal(kind, false);
  }
}

void HomeMainPanel::ChangeToLevelUpBtnByAd(eLevelUpKind kind) {
  if (kind == eLevelUpKind::OfflineCoin) {
    Log::Error("未実装");
    return;
  }
  SetLevelUpBtnByAdOrNormal(kind, true);
  // A video costs no coins, so the pulse runs here even when the last update stopped it for lack
  // of them.
  if (kind == eLevelUpKind::Total) SetTotalLevelUpPulse(true);
}

void HomeMainPanel::SetLevelUpBtnByAdOrNormal(eLevelUpKind kind, bool isAd) {
  PairOf(kind).byCoin->GetNode().SetActive(!isAd);
  PairOf(kind).byAd->GetNode().SetActive(isAd);
}

void HomeMainPanel::SetTotalLevelUpPulse(bool pulsing) {
  Node& wrap = *PairOf(eLevelUpKind::Total).wrap;
  _levelUpTotalWrapSequence.Kill();
  // A killed pulse can leave the wrapper partly scaled or turned, so the pose is reset before
  // another starts or the button comes to rest.
  wrap.SetLocalScale(1).SetLocalRotation({});
  if (pulsing) _levelUpTotalWrapSequence = StartAttentionPulse(wrap);
}

void HomeMainPanel::CauseTotalLevelUpEffect() {
  if (auto* effect = _objTotalLevelUpEffect.Get(this)) effect->Cause();
}

// The shown state is tested before the sound, so a click that is dropped is also silent.
bool HomeMainPanel::TakeClick(std::string_view sound) const {
  if (!ManagedIsActive()) return false;
  if (!sound.empty()) SoundIF::PlaySE(sound);
  return true;
}

}  // namespace App::Layer::Game::UI::Home
