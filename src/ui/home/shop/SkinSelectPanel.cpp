/*
 * Runs the shop screen, where four tabs share one set of paging, footer and header widgets and
 * `_state` says which tab these describe. A tap has to pass TakeClick before it turns a page,
 * changes the tab or goes out through a callback. The owner answers an item tap with Preview,
 * Select or Bought, which update the marks on the pages and the offers. Init wires the widgets and
 * must come before ReCreate, which fills the tabs. The last choice is kept per kind, so a normal
 * tab and its special counterpart share it.
 */
#include "ui/home/shop/SkinSelectPanel.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"
#include "foundation/sound/SoundIF.h"
#include "foundation/system/GlobalSystemService.h"
#include "foundation/vibration/VibrateWrap.h"
#include "ui/common/AdAvailability.h"
#include "ui/common/Attention.h"
#include "ui/common/Clicks.h"
#include "ui/common/CoinUI.h"
#include "ui/common/PagingDots.h"
#include "ui/home/shop/ShopButtons.h"

namespace App::Layer::Game::UI::AvatarSelect {
namespace {

constexpr int kBackKeySubOrder = 1;
constexpr Vec2 kSlideInFrom{0, -50};
constexpr float kSlideInSec = 0.5f;
constexpr float kFadeInSec = 0.2f;

}  // namespace

void SkinSelectPanel::Init(int extraCoin, bool useLockIcon) {
  _useLockIcon = useLockIcon;
  // Stays hidden unless `_useLockIcon` is set, because Choose leaves the icon alone otherwise.
  _objLockIcon.Require(this).SetActive(false);
  _objClose.Require(this).OnClick.Add([this] { OnClickClose(); });
  ExclamationTween::Tween(_objTabActorBadge.Require(this), GetNode());
  ExclamationTween::Tween(_objTabWeaponBadge.Require(this), GetNode());
  InitPaging();
  InitFooter(extraCoin);

  _objCoin.Require(this).Init();
  _updater.Add(_objCoin.Require(this));
  for (Tab& tab : _tabs) InitTab(tab);

  _backButtonTask = {GlobalSystemService::SkinSelect, kBackKeySubOrder, [this] { return OnClickBack(); }};
  GlobalSystemService::AddBackButtonTask(_backButtonTask);
}

void SkinSelectPanel::InitTab(Tab& tab) {
  tab.button.Require(this).OnClick.Add([this, mode = tab.mode] {
    if (TakeClick()) Change(mode);
  });
  tab.pages.onClick = [this, kind = KindOf(tab.mode)](const std::string& key) {
    if (TakeClick()) onClickItem(kind, key);
  };
  _updater.Add(tab.pages);
}

// The arrows ask for the neighbouring index without checking it and rely on SelectPage to clamp.
// On page 0 the previous button asks for -1 and page 0 stays.
void SkinSelectPanel::InitPaging() {
  _objNext.Require(this).OnClick.Add([this] { TurnToPage(ShownTab().pages.CurrentIndex() + 1); });
  _objPrev.Require(this).OnClick.Add([this] { TurnToPage(ShownTab().pages.CurrentIndex() - 1); });
  _objPagingDots.Require(this).onSelectIndex = [this](int index) { TurnToPage(index); };
}

void SkinSelectPanel::InitFooter(int extraCoin) {
  RandomUnlockBtn& unlock = _objUnLockRandom.Require(this);
  unlock.Init();
  unlock.OnClick = [this] {
    if (!TakeClick()) return;
    onClickRandomUnlock(KindOf(_state));
    VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  };

  GetCoinBtn& getCoin = _objGetCoin.Require(this);
  getCoin.Init();
  getCoin.SetPrice(extraCoin);
  getCoin.OnClick = [this] {
    if (!TakeClick()) return;
    onClickGetExtraCoin();
    VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  };
}

void SkinSelectPanel::ReCreate(eSkinSelectMode selectState) {
  for (Tab& tab : _tabs) {
    const eSkinKind kind = KindOf(tab.mode);
    const ShopPages::Look look{tab.pageParent.Require(this), _objPageResource.Require(this),
                               kind == eSkinKind::Actor ? ActorStringSprites : WeaponStringSprites, _useLockIcon};
    // The equipped key goes to both tabs of its kind; the one that lacks the item marks nothing.
    tab.pages.ReCreate(look, ShopStock::ItemsOf(tab.mode), ShopStock::EquippedKey(kind));
    // Drops any preview from an earlier visit. `isOwned` is left at its default of true, as an
    // equipped item needs no lock.
    ChoiceOf(kind) = {ShopStock::EquippedKey(kind)};
  }
  CoinUI& coin = _objCoin.Require(this);
  coin.IsEnableAnimationCount = false;
  // The rain of an earlier visit may have been cut off before its first coin landed.
  coin.AutoCoinUpdate = true;
  // Has to come last: it reads the page counts and choices that the loop has just rebuilt.
  Change(selectState);
}

void SkinSelectPanel::SelectEquippedPages() {
  for (Tab& tab : _tabs) tab.pages.SelectPageOf(ShopStock::EquippedKey(KindOf(tab.mode)));
  UpdateDots();
}

// A previewed item is recorded as not owned, which brings up the lock icon where that is in use.
// Select records the same key as owned and takes the icon away.
void SkinSelectPanel::Preview(eSkinKind kind, const std::string& key) {
  Mark(kind, key, &ShopPages::MarkPreviewed);
  Choose(kind, {key, false});
}

void SkinSelectPanel::Select(eSkinKind kind, const std::string& key) {
  Mark(kind, key, &ShopPages::MarkEquipped);
  Choose(kind, {key, true});
}

// Call it once the save holds the purchase, because UpdateOffers reads ownership and coins afresh.
// The recorded choice and the lock icon do not change here; that takes a Select or Preview.
void SkinSelectPanel::Bought(eSkinKind kind, const std::string& key) {
  _objCoin.Require(this).IsEnableAnimationCount = false;
  Mark(kind, key, &ShopPages::MarkOwned);
  UpdateOffers();
}

// Applies one of the ShopPages marking methods to both tabs of the kind. The tab without the item
// needs the call too, so that a frame it still shows goes away. Marking can turn the shown tab's
// page, hence the dots are refreshed afterwards.
void SkinSelectPanel::Mark(eSkinKind kind, const std::string& key, void (ShopPages::*mark)(std::string_view)) {
  for (Tab& tab : _tabs) {
    if (KindOf(tab.mode) == kind) (tab.pages.*mark)(key);
  }
  UpdateDots();
}

void SkinSelectPanel::Choose(eSkinKind kind, const Choice& choice) {
  ChoiceOf(kind) = choice;
  if (_useLockIcon) _objLockIcon.Require(this).SetActive(!choice.isOwned);
}

void SkinSelectPanel::OnStartAddExtraCoin() {
  CoinUI& coin = _objCoin.Require(this);
  coin.AutoCoinUpdate = coin.IsEnableAnimationCount = false;
}

void SkinSelectPanel::OnFinishAddExtraCoin() {
  CoinUI& coin = _objCoin.Require(this);
  coin.AutoCoinUpdate = coin.IsEnableAnimationCount = true;
  // The added coins may now cover a random unlock, so the badges and the button are worked out
  // again.
  UpdateOffers();
}

void SkinSelectPanel::ManagedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedUpdate();
  // Asked on every update, since an ad can become ready or run out while the screen is open.
  _objGetCoin.Require(this).SetInteractable(IsRewardAdReady());
}

void SkinSelectPanel::Change(eSkinSelectMode state) {
  _state = state;
  for (Tab& tab : _tabs) tab.pageParent.Require(this).SetActive(tab.mode == state);
  const auto* tabImage = ShownTab().button.Require(this).GetNode().Get<Image>();
  _objChangeColorFrameBG.Require(this).color = tabImage ? tabImage->color : kWhite;
  // The dots are rebuilt before UpdateDots selects one, as tabs can differ in their number of
  // pages.
  _objPagingDots.Require(this).SetLengthAndCreateDots(ShownTab().pages.PageLength());
  UpdateDots();
  UpdateOffers();

  const eSkinKind kind = KindOf(state);
  // A copy, not a reference: the handler of onChangeMode may call Preview or Select, which
  // overwrite the stored choice while `choice.key` is still in use.
  const Choice choice = ChoiceOf(kind);
  // Stores the same value again; the point is to set the lock icon for the kind now shown.
  Choose(kind, choice);
  onChangeMode(kind, choice.key);
}

void SkinSelectPanel::TurnToPage(int index) {
  if (!TakeClick()) return;
  ShownTab().pages.SelectPage(index);
  // Reads the index back from the pages, so the dots show the clamped page and not the requested
  // one.
  UpdateDots();
}

void SkinSelectPanel::UpdateDots() { _objPagingDots.Require(this).SetIndex(ShownTab().pages.CurrentIndex()); }

// Both badges are updated whichever tab is open, while the unlock button follows only the shown
// one.
void SkinSelectPanel::UpdateOffers() {
  _objTabActorBadge.Require(this).GetNode().SetActive(ShopStock::CanUnlockRandom(eSkinKind::Actor));
  _objTabWeaponBadge.Require(this).GetNode().SetActive(ShopStock::CanUnlockRandom(eSkinKind::Weapon));
  UpdateRandomUnLockButton();
}

void SkinSelectPanel::UpdateRandomUnLockButton() {
  RandomUnlockBtn& unlock = _objUnLockRandom.Require(this);
  const bool isOffered = !IsSpecial(_state) && ShopStock::HasRandomItemsLeft(KindOf(_state));
  unlock.GetNode().SetActive(isOffered);
  if (!isOffered) return;

  const int price = GetCurrentUnlockPrice(KindOf(_state));
  // With a price of 500, a balance of 499 shows the button disabled and 500 enables it. The button
  // disappears only on special tabs or when no random item is left.
  const bool canBuy = GetCurrentCoin() >= price;
  unlock.SetPrice(price, canBuy);
  unlock.SetEnable(canBuy);
}

// Stops a running slide-in, then sets the starting pose at once, so the panel is already invisible
// during the delay. The fade is joined to the move and both start after `delaySec`. With a delay
// of 0.3 the panel is opaque at 0.5 seconds, and the header returns at 0.8, when the move ends.
void SkinSelectPanel::PlayInAnimation(float delaySec) {
  _inAnimationSequence.Kill();
  CanvasGroup& group = _objSafeAreaCanvasGroup.Require(this);
  RectTransform& rect = RectTransform::Of(group.GetNode());
  group.alpha = 0;
  rect.SetAnchoredPosition(kSlideInFrom);
  SetHeaderShown(false);
  _inAnimationSequence = Sequence::Create()
                             .AppendInterval(delaySec)
                             .Append(Tweens::AnchoredMove(rect, {0, 0}, kSlideInSec).SetEase(EaseType::OutQuart))
                             .Join(Tweens::Fade(group, 1, kFadeInSec).SetEase(EaseType::Linear))
                             .SetLink(*this)
                             .OnComplete([this] { SetHeaderShown(true); });
}

void SkinSelectPanel::SetHeaderShown(bool shown) {
  _objClose.Require(this).GetNode().SetActive(shown);
  _objCoin.Require(this).GetNode().SetActive(shown);
}

// The running slide-in sequence itself is the lock, so no separate flag has to be kept in step. A
// refused tap makes no sound here.
bool SkinSelectPanel::TakeClick(std::string_view sound) const {
  if (_inAnimationSequence.IsActive()) return false;
  SoundIF::PlaySE(sound);
  return true;
}

void SkinSelectPanel::OnClickClose() {
  if (TakeClick("20_cancel")) onClickClose();
}

// Closes through OnClickClose like the button does, so the slide-in holds this back as well.
bool SkinSelectPanel::OnClickBack() {
  return CloseOnBackKey(GetNode(), _objClose.Require(this), [this] {
    SoundIF::PlaySE("15_tap");
    OnClickClose();
  });
}

}  // namespace App::Layer::Game::UI::AvatarSelect
