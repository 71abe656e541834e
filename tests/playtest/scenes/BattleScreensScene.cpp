// Every state of the battle's two canvases, over the showcase's island. `key NAME` shows the state of that name.
#include <map>

#include "content/battle/BattleScreens.h"
#include "data/GlobalModel.h"
#include "engine/platform/Input.h"
#include "foundation/ads/AdSingleton.h"
#include "playtest/TestScene.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/FrontUIV6.h"

namespace App {
namespace {

using Layer::Game::UI::FrontScreenV6;
using Layer::Game::UI::FrontUIV6;

// An area of five levels from level 7, with a key, a mowing level and a boss, and the first level of the next.
std::vector<LevelData> SampleArea() {
  std::vector<LevelData> levels(6);
  for (int i = 0; i < std::ssize(levels); ++i) {
    levels[i].Level = 7 + i;
    // Two areas that the shipped levels have, so that both have icons.
    levels[i].BgInfo = i < 5 ? BgInfo{.Color = eMapColor::gray, .StyleName = "city"}
                             : BgInfo{.Color = eMapColor::brown, .StyleName = "desert"};
  }
  levels[0].IsKey = true;
  levels[3].IsBonusLevelBreakable = true;
  levels[4].PlatformDataArray = {{.Enemies = {{.IsBoss = true}}}};
  return levels;
}

class Gallery : public ManagedUpdaterRoot {
 private:
  void OnStart() override {
    Scenes::Load("showcase");
    GlobalModel::Init(true, 0);
    Ad::AdSingleton::Startup();
    ui = GetNode().GetInChildren<FrontUIV6>();
    screen = GetNode().GetInChildren<FrontScreenV6>();
    ui->Init();
    screen->Init(true);
    _updater.Add(ui);
    _updater.Add(screen);
    AddFightStates();
    AddResultStates();
  }

  void OnUpdate() override {
    ManagedUpdaterRoot::OnUpdate();
    for (const auto& [name, show] : _states) {
      if (Input::KeyPressed(name)) show();
    }
  }

  void AddFightStates() {
    _states["Clear"] = [this] {
      ui->CloseAll();
      screen->CloseAll();
      screen->GameEndKey(false, 0, 0);
    };
    _states["Pad"] = [this] {
      ui->DrawLine(true, true);
      ui->DrawLineTutorial(true, 0);
    };
    _states["Wave"] = [this] {
      ui->SetVisibleOptionButton(true);
      ui->SetVisibleSoundChangeButtons(true);
      ui->SetVisibleSkinButton(true);
      ui->UpdateSkinBtn(true);
      ui->WeaponIcon(true, GlobalModel::User().WeaponAvatarName);
      screen->SelectPlatformWave(1, false);
      screen->SetActiveEnemyCount(true, false);
      screen->SetPlatformEnemyCount(10, 10);
    };
    _states["Ready"] = [this] {
      ui->BuyFriend(true);
      screen->Ready(true);
      screen->SetActiveEnemyCount(true, true);
    };
    _states["Steer"] = [this] {
      ui->JoyPad(true);
      ui->JoyPadTutorial(true);
      ui->SetVisibleToDrawBtn(true);
      ui->SetVisibleCtrUIBtnTutorial(true);
      const std::vector<std::optional<Vec3>> opponents{Vec3{9, 0, 2}, Vec3{-8, 0, -2}, Vec3{9, 0, -30}};
      ui->SetEnemyDirectionCount(3);
      ui->SetEnemyWorldPosition(opponents);
    };
    _states["Redraw"] = [this] {
      ui->SetVisiblePauseBg(true, 0.3f);
      ui->SetVisibleToJoyStickBtn(true);
      ui->DrawLine(true, true);
      ui->DrawLineTutorial(true, 1, Layer::Game::UI::DrawArea::eTutorialDrawTextId::ReDraw);
    };
    _states["Coins"] = [this] {
      screen->ShotKilled(10);
      screen->ShotVault(3);
    };
    _states["Mow"] = [this] {
      screen->SetActiveBrokenCount(true);
      screen->SetBrokenBonusCount(35, 240);
      screen->BonusFight(true);
    };
    _states["Boss"] = [this] { screen->SelectPlatformWave(2, true); };
    _states["Fight"] = [this] { screen->PlatformFight(true); };
    _states["Go"] = [this] { screen->Go(true); };
    _states["Smash"] = [this] { screen->Smash(true); };
    _states["Lose"] = [this] { screen->Lose(true); };
    _states["Judge"] = [this] { screen->ShowJudgeLevel(_judge++ % 5); };
    _states["Warning"] = [this] { screen->Warning(true); };
    _states["Boosters"] = [this] { ui->SetVisibleBoosterTutorial(true); };
    _states["Gimmicks"] = [this] { ui->SetVisibleGimmickTutorial(true); };
  }

  void AddResultStates() {
    for (int level : {7, 8, 10}) {
      _states[fmt::format("Level{}", level)] = [this, level] {
        screen->GameLevelEndWin(true, level, SampleArea(), GlobalModel::User().AvatarName, level == 10);
        screen->GameEndKeyLevel(true, 1, level == 7 ? 2 : 1);
      };
    }
    for (int stage : {1, 3}) {
      _states[fmt::format("Stage{}", stage)] = [this, stage] {
        const auto& skins = GlobalModel::AvatarListModel().ActorAvatarDef;
        const auto& maps = GlobalModel::MapModel().MapDataDef;
        screen->GameEndWin(true, 1, stage, skins.back().avatarKey, skins.front().avatarKey, maps.front().spName,
                           maps.back().spName);
        screen->GameEndKey(true, 2, stage == 3 ? 3 : 2);
      };
    }
    _states["Roulette"] = [this] {
      ShowCoins();
      screen->WinAdSelect(true, false);
      screen->StartWinRoulette();
      screen->RouletteStopButton(true);
    };
    _states["Offer"] = [this] {
      screen->RouletteStopButton(false);
      screen->UpdateSelectYesAcText();
      screen->WinAdSelect(true, true);
    };
    _states["Defeat"] = [this] {
      ShowCoins();
      screen->GameEndLose(true);
      screen->LoseSkipAdSelect(true);
    };
    _states["NewArea"] = [this] { screen->OpenGameEndNewAreaPopup(0, SampleArea().back(), {}); };
    _states["Complete"] = [this] { screen->PlayGameEndLevelComplete(true, true, {}); };
  }

  void ShowCoins() {
    screen->GameEndCoin(true, 0, 12450, false, FrontScreenV6::eCoinAddType::None);
    screen->GameEndCoinAdd(true, 180);
  }

  Ref<FrontUIV6> ui;
  Ref<FrontScreenV6> screen;
  std::map<std::string, Action> _states;
  int _judge = 0;
};

const TestScene kScene("battle-screens", [](Node& root) {
  Content::BuildGameUI(root);
  root.Add<Gallery>();
});

}  // namespace
}  // namespace App
