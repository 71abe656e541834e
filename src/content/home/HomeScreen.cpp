#include "content/home/HomeScreen.h"

#include "content/home/CupBar.h"
#include "content/home/LevelUpCards.h"
#include "content/widgets/Popups.h"
#include "content/widgets/Widgets.h"
#include "ui/home/HomeMainPanel.h"
#include "ui/home/HomeUI.h"
#include "ui/home/StageCounters.h"

namespace App::Content {
namespace {

using namespace Layer::Game::UI::Home;

constexpr Vec2 kSmallButton{46, 48};
constexpr Vec2 kShopSpot{-143, 68};
constexpr Vec2 kUpgradeSpot{143, 68};

void AddCorners(Ui area) {
  AddMenuButtons(area);
  // The options are behind the gear, so this one has nothing to open.
  MakeIconButton(area.Child("SettingsButton", Anchor::kTopLeft, {143, -38}, kSmallButton), Theme::kBlueSwatch,
                 "ui/gear")
      .Hidden();
  AddCoinCounter(area, "CoinButton");
}

void AddShopButton(Ui area) {
  MakeButton(area.Child("SkinButton", Anchor::kBottom, kShopSpot, kCardSize), Theme::kPurpleSwatch,
             [](const ButtonLook& look) {
               look.obj.Child("Skin", Anchor::kTop, {-9, -34}, {60, 60}).Picture("ui/shop").Rotate(8);
               look.obj.Child("Weapon", Anchor::kTop, {22, -44}, {46, 46}).Picture("ui/sword").Rotate(12);
               look.obj.Child("Text", Anchor::kBottom, {0, 17}, {84, 28}).Label("SHOP", 21, look.text);
               MakeBadge(look.obj.Child("Badge", Anchor::kTopRight, {-5, -3}, {30, 30}));
             });
}

void AddStartButton(Ui area) {
  const Ui start = area.Child("StartButton", Anchor::kBottom, {0, 62}, {168, 86});
  const auto label = [](const ButtonLook& look) {
    look.obj.Child("Text").Inset(10, 0, 10, 0).Label("START", 39, look.text);
  };
  MakeButton(start, Theme::kGreenSwatch, label, 28);
  start.At("Button").Pulse(1.03f, 1.6f);
}

void AddLevelUps(Ui area) {
  // The arena's three fighting stats stand in a row; its fourth card takes the corner that the total level leaves free.
  constexpr float kRowHeight = 190;
  AddStatCard(area, "LevelUpInk", {-108, kRowHeight}, {"INK", "home/ink", Theme::kBlueSwatch});
  AddStatCard(area, "LevelUpSpeed", {0, kRowHeight}, {"SPEED", "home/speed", Theme::kOrangeSwatch});
  AddStatCard(area, "LevelUpPower", {108, kRowHeight}, {"POWER", "home/power", Theme::kRedSwatch});
  AddStatCard(area, "LevelUpOfflineCoin", kUpgradeSpot, {"OFFLINE", "home/offline", Theme::kGoldSwatch});
  AddTotalCard(area, kUpgradeSpot, {"LEVEL UP", "home/level_up", Theme::kOrangeSwatch});
}

}  // namespace

void BuildHomeUI(Node& root) {
  root.SetActive(false).Add<HomeUI>();
  const Ui canvas = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kHome);
  const Ui area = MakeSafeArea(canvas.Child("HomeMainPanel").With<HomeMainPanel>().Child("SafeArea"));
  AddCorners(area);
  AddLevelTitle(area, "PtpStageIndex", -108, {300, 66}).Add<PtpLevelIndex>();
  // Its title is in the top row, which leaves room below the bar for a boss and its plate.
  BuildCupBar(area.Child("StageIndex", Anchor::kTop, {0, -64}, {300, 104}));
  AddShopButton(area);
  AddStartButton(area);
  AddLevelUps(area);
  BuildLevelToCoinExchangePopup(canvas.Child("LevelToCoinExchangePopup"));
}

}  // namespace App::Content
