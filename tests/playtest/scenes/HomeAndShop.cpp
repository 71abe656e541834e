/*
 * Runs the home screen and the shop on the real save and stands in for the game behind them. A
 * builder puts sound, screens and the reveals of both modes into one tree and hands over an action
 * that prepares the save. Once the start-up has finished, that action runs first, and then home,
 * shop and reveals are wired in that order. From then on control goes from a screen's callback to
 * a handler that changes the save and afterwards tells the screens to show the new state.
 */
#include "playtest/scenes/HomeAndShop.h"

#include <algorithm>

#include "content/Sounds.h"
#include "content/home/HomeScreen.h"
#include "content/kit/Kit.h"
#include "content/services/ServiceScreens.h"
#include "content/shop/ItemStages.h"
#include "content/shop/ShopScreen.h"
#include "content/widgets/Popups.h"
#include "data/GlobalModel.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "playtest/TestScene.h"
#include "ui/common/OptionPopup.h"
#include "ui/home/shop/AvatarGetShow.h"
#include "ui/home/shop/AvatarShowRoom.h"
#include "ui/home/shop/GetAvatarUI.h"
#include "ui/home/shop/SkinSelectUI.h"

using namespace App;
using namespace App::Layer::Game;
using namespace App::Layer::Game::UI;
using namespace App::Layer::Game::UI::AvatarSelect;

namespace {

bool IsPlatformMode() { return GARemoteParamModel::PlatformToPlatformMode(); }
// The tree holds the reveals of both modes side by side, so this suffix decides which set is
// found: "GetAvatarUI" becomes "GetAvatarUIPtP" in platform mode and stays as it is otherwise.
std::string InMode(const std::string& name) { return IsPlatformMode() ? name + "PtP" : name; }

Builder SceneWith(const Action& prepareSave) {
  return [prepareSave](Node& root) {
    using namespace Content;
    BuildSound(root.AddChild("Sound"));
    BuildCrossPromotion(root.AddChild("MirelCrossPromoHelper"));
    Ui::Overlay(root, "Sky", Theme::kPhoneCanvas, 0).Solid(kWhite).Gradient(Color::Hex(0xc4eaff), Color::Hex(0x479ff0));
    Node& layer = root.AddChild("Screens");
    // The component is added before its screens exist. That works because it looks them up only
    // after start-up, by the child names given below, so a renamed child must be renamed in the
    // Find calls too.
    layer.Add<HomeAndShop>().prepareSave = prepareSave;
    BuildHomeUI(layer.AddChild("HomeUI"));
    BuildOptionPopup(layer.AddChild("OptionPopup"));
    BuildAvatarShowRoom(layer.AddChild("AvatarShowRoom"));
    BuildSkinSelectUI(layer.AddChild("SkinSelectUI"));
    AddArenaReveals(layer);
    AddPlatformReveals(layer);
  };
}

// Every state of a shop cell and of a level-up button can be seen, or is a tap away.
void PrepareVeteran() {
  Data::UserDataModel& model = GlobalModel::UserDataModel();
  model.UserData.Coin = 1250;
  model.UserData.CupIndex = 1;
  model.UserData.StageIndex = 2;
  UserLevel(eLevelUpKind::Total) = 14;
  // The cap is read from the offer itself, so this button stays at its highest level even if the
  // cap changes.
  UserLevel(eLevelUpKind::Speed) = LevelUpOffer::Of(eLevelUpKind::Speed).maxLevel;
  UserLevel(eLevelUpKind::Power) = 20;
  UserLevel(eLevelUpKind::OfflineCoin) = 30;
  // Owning items in the middle of the stock leaves owned and locked cells next to each other. Both
  // lists need at least six items, because at() throws for a missing index.
  for (size_t index : {2, 5}) {
    model.AddHavingAvatar(ShopStock::ItemsOf(eSkinSelectMode::Actor).at(index).key);
    model.AddHavingWeapon(ShopStock::ItemsOf(eSkinSelectMode::Weapon).at(index).key);
  }
  for (const auto& prize : GlobalModel::PercentBonusModel().Prizes) GlobalModel::SetProgressPercentBonus(prize, 1);
}

const TestScene kFresh("home", SceneWith({}));
const TestScene kVeteran("home-veteran", SceneWith(PrepareVeteran));

}  // namespace

void HomeAndShop::OnStart() {
  _unclaimedBackKey = {GlobalSystemService::AppRoot, 0, [this] {
                         requests.emplace_back("back");
                         return true;
                       }};
  _backKey.Add(_unclaimedBackKey);
  GlobalSystemService::SetSystem(_backKey);
  // The back key and the start-up are driven from the beginning, while the screens join the
  // updater only when they are wired.
  _updater.Add(_backKey);
  _updater.Add(_startup);
  _startup.Start([this] {
    // This has to come before the wiring: WireHome already reads coins and levels through Refresh,
    // and also the refund for changed levels.
    prepareSave();
    WireHome();
    WireShop();
    WireReveals();
  });
}

Home::HomeUI& HomeAndShop::Home() const { return Find<Home::HomeUI>("HomeUI"); }

void HomeAndShop::WireHome() {
  Home::HomeUI& home = Home();
  home.Init();
  home.isEnabledUi = true;
  home.onClickStart = [this] { requests.emplace_back("start"); };
  home.onRequestDisableSound = [] { GlobalModel::User().DisableSound = true; };
  home.onRequestEnableSound = [] { GlobalModel::User().DisableSound = false; };
  // Both requests end in LevelUp, and the flag alone decides whether coins are taken.
  home.onRequestLevelUp = [this](eLevelUpKind kind) { LevelUp(kind, false); };
  home.onRequestLevelUpByAd = [this](eLevelUpKind kind) { LevelUp(kind, true); };
  home.onRequestOption = [this](const Action& onClosed) {
    Find<OptionPopup>("OptionPopup").Open(GlobalSystemService::Option, 0, onClosed);
  };
  home.onRequestOpenSkinWindow = [this](const Action& onClosed) {
    // The home screen's callback is kept until the shop reports that it has closed. The shop opens
    // on the actors, whatever was shown last.
    _onShopClosed = onClosed;
    shop.Open(eSkinSelectMode::Actor);
    return true;
  };
  _updater.Add(home);
  // The buttons are brought up to date before the node is activated, so the screen does not appear
  // with stale prices.
  Refresh();
  home.GetNode().SetActive(true);
  home.OnInterHomeMode();
  // A total of zero means that nothing was converted on load, and no popup opens.
  if (const int refund = GlobalModel::UserDataModel().TotalCoinsChangedFromLevelsOnLoad) {
    home.OpenLevelToCoinChangePopup(refund);
  }
}

void HomeAndShop::WireShop() {
  // The extra coin amount given to the shop is the same setting that is credited in
  // OnRequestGetExtraCoin, so the sum on show and the sum paid agree.
  shop.Init(Find<AvatarShowRoom>("AvatarShowRoom"), Find<SkinSelectUI>("SkinSelectUI"), nullptr,
            GlobalModel::Settings().extraCoin, IsPlatformMode());
  shop.IsEnabledAdditionAnimation = IsPlatformMode();
  shop.OnSelectSkin = [this](eSkinKind kind, const std::string& key) { Select(kind, key); };
  shop.OnRequestBuyRandom = [this](eSkinKind kind) { Unlock(kind); };
  shop.OnRequestGetExtraCoin = [this] {
    // The coins are in the save before the shop is told of the success, so whatever it reads then
    // includes them.
    GlobalModel::User().Coin += GlobalModel::Settings().extraCoin;
    shop.FinishAddExtraCoin(true);
  };
  shop.OnCloseSkinWindow = [this] {
    requests.emplace_back("shop closed");
    // The home screen hears of the closing first. Refresh follows because purchases in the shop
    // have changed the coins on which its buttons depend.
    _onShopClosed();
    Refresh();
  };
  _updater.Add(shop);
}

void HomeAndShop::WireReveals() {
  // Only the reveals of the current mode are initialised and updated; those of the other mode stay
  // untouched in the tree.
  for (const char* name : {"AvatarGetShow", "AvatarGetShowBGGrayout"}) {
    auto& stage = Find<AvatarGetShowBase>(InMode(name));
    stage.Init();
    stage.EnableCharAnimation = IsPlatformMode();
    _updater.Add(stage);
  }
  for (const char* name : {"GetAvatarUI", "GetAvatarUIGrayout"}) Find<GetAvatarUI>(InMode(name)).Init();
}

// The handlers here call this after they change coins or levels, since both the level-up buttons
// and the skin button depend on the balance.
void HomeAndShop::Refresh() const {
  Home().UpdateLevelUpBtns();
  Home().UpdateSkinBtn(GlobalModel::IsEnoughForBuyAnyRandom());
}

void HomeAndShop::LevelUp(eLevelUpKind kind, bool byAd) {
  // The price is read before the level goes up, so what is paid is the offer that the player
  // accepted.
  if (!byAd) GlobalModel::User().Coin -= LevelUpOffer::Of(kind).price;
  ++UserLevel(kind);
  GlobalModel::UserDataModel().Save();
  Refresh();
  if (kind == eLevelUpKind::Total) Home().CauseTotalLevelUpEffect();
  // The offer is asked for again after payment and level-up. If the remaining coins do not cover
  // it, the button turns into the one with a video. A level gained by video leaves the button
  // alone.
  if (!byAd && !LevelUpOffer::Of(kind).hasEnoughCoins) Home().ChangeToLevelUpBtnByAd(kind);
}

void HomeAndShop::Select(eSkinKind kind, const std::string& key) {
  Data::UserDataModel& model = GlobalModel::UserDataModel();
  const bool isActor = kind == eSkinKind::Actor;
  // An item that is not owned is only previewed: the save keeps the old choice and the shop does
  // not mark the new one as selected.
  if (!(isActor ? model.IsHavingAvatar(key) : model.IsHavingWeaponAvatar(key))) return shop.Preview(kind, key);
  (isActor ? model.UserData.AvatarName : model.UserData.WeaponAvatarName) = key;
  shop.Select(kind, key);
}

// Always the last item that is left, so that the shop has to turn its page. The two kinds use one reveal each.
void HomeAndShop::Unlock(eSkinKind kind) {
  Data::UserDataModel& model = GlobalModel::UserDataModel();
  const bool isActor = kind == eSkinKind::Actor;
  const auto items = ShopStock::ItemsOf(isActor ? eSkinSelectMode::Actor : eSkinSelectMode::Weapon);
  // Searching from the back gives the last unowned item: with five items of which the fifth is
  // owned, it is the fourth. At least one item must be unowned, because the result is dereferenced
  // at once.
  const std::string key =
      std::find_if(items.rbegin(), items.rend(), [](const auto& item) { return !item.isOwned; })->key;
  model.UserData.Coin -=
      isActor ? GlobalModel::GetRandomAvatarUnlockPrice() : GlobalModel::GetRandomWeaponAvatarUnlockPrice();
  isActor ? model.AddHavingAvatar(key) : model.AddHavingWeapon(key);
  // The item has to be added to the save before this call, or Select would merely preview it.
  Select(kind, key);
  shop.Bought(kind, key);
  Reveal(kind, key, !isActor);
}

void HomeAndShop::Reveal(eSkinKind kind, const std::string& key, bool isGrayoutVersion) {
  auto& stage = Find<AvatarGetShowBase>(InMode(isGrayoutVersion ? "AvatarGetShowBGGrayout" : "AvatarGetShow"));
  auto& screen = Find<GetAvatarUI>(InMode(isGrayoutVersion ? "GetAvatarUI" : "GetAvatarUIGrayout"));
  // OnRequestClose keeps a copy of this lambda after Reveal has returned. It refers to the stage
  // and the screen in the tree, so both must outlive the callback.
  const auto show = [&stage, &screen](bool shown) {
    stage.GetNode().SetActive(shown);
    screen.GetNode().SetActive(shown);
  };
  // The model is created before the nodes are shown, so that the reveal does not open on the
  // previous item.
  if (kind == eSkinKind::Actor) {
    stage.ReCreateActor(key);
    stage.ShowActor();
  } else {
    stage.ReCreateWeapon(key);
    stage.ShowWeapon();
  }
  screen.OnRequestClose = [show] { show(false); };
  show(true);
  // In arena mode the reveal is complete here; the fade and the choice of text belong to the
  // platform screens.
  if (!IsPlatformMode()) return;
  screen.PlayFadeIn();
  screen.SelectGetText(kind == eSkinKind::Actor ? GetAvatarUI::eGetTextType::GetTheSkin
                                                : GetAvatarUI::eGetTextType::GetTheWeapon);
}
