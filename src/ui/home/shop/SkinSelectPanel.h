#pragma once

#include <array>
#include <string>
#include <string_view>

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/system/BackButtonManager.h"
#include "ui/common/UiTypes.h"
#include "ui/home/shop/ShopPages.h"

namespace App::Layer::Game::UI {

class CoinUI;
class GetCoinBtn;
class PagingDots;
class RandomUnlockBtn;

namespace AvatarSelect {

// The shop screen: four tabs of paged items, the random unlock and the coin offer. It never changes the save: it shows
// what the save said at the last ReCreate and what it has been told since.
class SkinSelectPanel : public ManagedMonoUpdaterWithUpdater {
 public:
  void Init(int extraCoin, bool useLockIcon);
  // Rebuilds all four tabs, each on its first page, and shows one.
  void ReCreate(eSkinSelectMode selectState);
  // Turns each tab that holds an equipped item to its page.
  void SelectEquippedPages();
  // Taps and the back key do nothing until it is over.
  void PlayInAnimation(float delaySec);

  void Preview(eSkinKind kind, const std::string& key);
  void Select(eSkinKind kind, const std::string& key);
  void Bought(eSkinKind kind, const std::string& key);
  // Between these two the counter keeps its old number; then it counts up to the saved total.
  void OnStartAddExtraCoin();
  void OnFinishAddExtraCoin();

  void ManagedUpdate() override;

  StringSprites ActorStringSprites;
  StringSprites WeaponStringSprites;

  Action onClickClose;
  Callback<void(eSkinKind, const std::string& key)> onClickItem;
  Callback<void(eSkinKind)> onClickRandomUnlock;
  Action onClickGetExtraCoin;
  // A tab was shown: `key` is the item of its kind that was equipped or previewed last.
  Callback<void(eSkinKind, const std::string& key)> onChangeMode;
  Callback<int(eSkinKind)> GetCurrentUnlockPrice;
  Callback<int()> GetCurrentCoin;

 private:
  struct Tab {
    eSkinSelectMode mode;
    ObjectItem<Button> button;
    ObjectItem<Node> pageParent;
    ShopPages pages;
  };
  // The item that the turntable shows for one kind.
  struct Choice {
    std::string key;
    bool isOwned = true;
  };

  void InitTab(Tab& tab);
  void InitPaging();
  void InitFooter(int extraCoin);
  Tab& ShownTab() { return _tabs.at(static_cast<size_t>(_state)); }
  Choice& ChoiceOf(eSkinKind kind) { return _choices.at(static_cast<size_t>(kind)); }
  void Mark(eSkinKind kind, const std::string& key, void (ShopPages::*mark)(std::string_view));
  void Choose(eSkinKind kind, const Choice& choice);

  void Change(eSkinSelectMode state);
  void TurnToPage(int index);
  void UpdateDots();
  void UpdateOffers();
  void UpdateRandomUnLockButton();
  void SetHeaderShown(bool shown);

  // Whether a tap counts. One that does plays `sound`.
  bool TakeClick(std::string_view sound = "15_tap") const;
  void OnClickClose();
  bool OnClickBack();

  ObjectItem<CanvasGroup> _objSafeAreaCanvasGroup{"SafeArea"};
  ObjectItem<PagingDots> _objPagingDots{"SafeArea/Select/PagingArea/PagingDots"};
  ObjectItem<Button> _objClose{"SafeArea/BackButton"};
  ObjectItem<CoinUI> _objCoin{"SafeArea/Coin"};
  ObjectItem<RectTransform> _objTabActorBadge{"SafeArea/Tabs/Button/Badge"};
  ObjectItem<RectTransform> _objTabWeaponBadge{"SafeArea/Tabs/Button (1)/Badge"};
  ObjectItem<Button> _objPrev{"SafeArea/Select/SelectArea/PrevButton"};
  ObjectItem<Button> _objNext{"SafeArea/Select/SelectArea/NextButton"};
  ObjectItem<GetCoinBtn> _objGetCoin{"SafeArea/Footer/GetCoinButton"};
  ObjectItem<RandomUnlockBtn> _objUnLockRandom{"SafeArea/Footer/RandomUnLockButton"};
  ObjectItem<Node> _objPageResource{"SafeArea/Select/Resource/SelectOncePage"};
  ObjectItem<Image> _objChangeColorFrameBG{"SafeArea/FrameBG/FrameBG"};
  ObjectItem<Node> _objLockIcon{"SafeArea/Lock"};
  std::array<Tab, 4> _tabs{{
      {eSkinSelectMode::Actor, {"SafeArea/Tabs/Button"}, {"SafeArea/Select/SelectArea/Skin"}},
      {eSkinSelectMode::Weapon, {"SafeArea/Tabs/Button (1)"}, {"SafeArea/Select/SelectArea/Weapon"}},
      {eSkinSelectMode::SpActor, {"SafeArea/Tabs/Button (2)"}, {"SafeArea/Select/SelectArea/SPSkin"}},
      {eSkinSelectMode::SpWeapon, {"SafeArea/Tabs/Button (3)"}, {"SafeArea/Select/SelectArea/SPWeapon"}},
  }};

  eSkinSelectMode _state = eSkinSelectMode::Actor;
  std::array<Choice, 2> _choices;
  Sequence _inAnimationSequence;
  bool _useLockIcon = false;
  BackButtonManager::BackButtonTask _backButtonTask;
};

}  // namespace AvatarSelect
}  // namespace App::Layer::Game::UI
