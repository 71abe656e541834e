/*
 * Brings up the models, the ads and the world, gives the battle its two screens, and then builds
 * one layout, looked up by name, and starts it at once. The order in OnStart matters: the world is
 * initialised before InitUI touches its camera and before the battle receives it. A missing world
 * ends the start with a logged error. An unknown layout does so later, when the world is already
 * in the updater and the screens are set up.
 */
#include "devtools/sandbox/BonusLevelSandBox.h"

#include "data/GlobalModel.h"
#include "foundation/ads/AdSingleton.h"
#include "foundation/sound/SoundIF.h"
#include "layer/platform/PtPGameWorld.h"
#include "layer/platform/PtPLevelBuilder.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/FrontUIV6.h"
#include "ui/battle/VSCameraV6.h"

namespace App::DevTools {

namespace Builder = Layer::Game::PtPLevelBuilder;

void BonusLevelSandBox::OnStart() {
  GlobalModel::Init(/*totalPlayerLevelMode=*/true, abInt);
  Ad::AdSingleton::Startup();
  if (!world) return Log::Error("worldが未設定");
  world->Init();
  _updater.Add(world);
  InitUI();
  // The battle drives both screens.
  _bonusLevelGameLogic.Init(*world, {frontScreen, frontUI}, {});

  const BonusLevelData* layout = GlobalModel::BonusLevelDataModel().TryGetBonusLevelData(BonusLevelName);
  if (!layout) return Log::Error("ボーナスレベルデータの取得に失敗");
  StartLevel(*layout);
}

void BonusLevelSandBox::InitUI() {
  // One missing screen skips the whole setup, the camera line at the end included.
  if (!frontUI || !frontScreen) return;
  frontUI->Init();
  frontScreen->Init(/*enableAdditionalAnimation=*/false);
  frontUI->SetVisibleSkinButton(false);
  frontUI->SetVisibleOptionButton(false);
  frontUI->SetVisibleSoundChangeButtons(false);
  frontScreen->HidePlatformWave();
  frontScreen->PlatformFight(false);
  world->VSCamera().b_pause = false;
}

void BonusLevelSandBox::StartLevel(const BonusLevelData& layout) {
  // The first level lends its scenery and its place on the result's strip.
  const LevelData level = Builder::ReadLevel(*world, 0);
  // The grounds returned here go on to ReCreateActors, so the map has to be built before the
  // actors.
  const auto& grounds = Builder::CreateMap(world->Map(), {GroundName}, level);
  Builder::PlantLayout(*world, layout);
  world->ReCreateActors({.isSwing = true}, {}, grounds);

  // The battle joins the updater only now, so after a failed layout lookup it gets no updates.
  _updater.Add(_bonusLevelGameLogic);
  _bonusLevelGameLogic.SetStageIndexInfo({0, 0, level, Builder::GetLevelListForProgress(*world, level.Level)});
  SoundIF::ChangeBGM(SoundIF::kMainTrack);
  SoundIF::PlayBGM();
  SoundIF::SetAdAfterPlayFlag(true);
  _bonusLevelGameLogic.StartGame();
}

}  // namespace App::DevTools
