/*
 * Picks the level with the highest score, points the user's data at it and lets the bot play until
 * the battle runs. The constructor has to wait for the layer first, because levels are read
 * through it. Later, KeepPlaying restarts the same level when needed. Each wait goes through
 * RunBotUntil, which steps the bot and the game together.
 */
#include "Stage.h"

#include <algorithm>

#include "data/GlobalModel.h"
#include "engine/core/PerRun.h"
#include "layer/platform/PtPLevelBuilder.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"

using namespace App;
using namespace App::Layer::Game;

namespace {

constexpr int kLevelsSearched = 100;
// Strong enough for the late levels, with the long weapon that goes with it.
constexpr int kPlayerLevel = 20;
constexpr int kPatienceFrames = 5 * 60 * Runtime::kFramesPerSecond;
constexpr int kFramesPerShow = 15;

}  // namespace

Stage::Stage(const Score& score) {
  RunBotUntil([] { return Sight::Layer() != nullptr; }, {});
  _level = PtPLevelBuilder::ReadLevel(Layer().World(), 0);
  for (int index = 1; index < kLevelsSearched; ++index) {
    LevelData level = PtPLevelBuilder::ReadLevel(Layer().World(), index);
    // Strictly greater keeps the earliest of equal levels: scores of 3, 7 and 7 leave index 1.
    if (score(level) > score(_level)) _level = std::move(level);
  }
  RunBotUntil([this] { return IsPlaying(); }, {});
  OpenLevel();
}

PtPLayerGame& Stage::Layer() const { return dynamic_cast<PtPLayerGame&>(*Sight::Layer()); }

void Stage::KeepPlaying(const std::function<void()>& show) {
  // If somebody is out while play goes on, the first wait ends at once and the level restarts.
  if (!IsPlaying() || IsAnybodyOut()) {
    RunBotUntil([this] { return IsPlaying() || Layer().CurrentMode() == SceneLayer::Mode::Home; }, {});
    OpenLevel();
    RunBotUntil([this] { return IsPlaying(); }, show);
  }
  PerRun<Bot>().Act();
}

void Stage::RunBotUntil(const std::function<bool()>& isDone, const std::function<void()>& show) {
  for (int frame = 0; !isDone(); ++frame) {
    // The count starts anew with every wait, so the limit holds for one wait and not for the whole
    // run.
    if (frame == kPatienceFrames) throw std::runtime_error("the bot is stuck: " + _game.Do("state").dump());
    PerRun<Bot>().Act();
    RunFrame();
    // Shows after frames 0, 15, 30 and so on.
    if (show && frame % kFramesPerShow == 0) show();
  }
}

void Stage::OpenLevel() {
  const auto [cup, stage] = GlobalModel::GetUserCupIndexAndStageIndexFromTotalStageIndex(_level.Level);
  GlobalModel::User().CupIndex = cup;
  GlobalModel::User().StageIndex = stage;
  GlobalModel::User().TotalUserLevel = kPlayerLevel;
  Layer().RestartFromSave();
  RunFrame();
}

bool Stage::IsPlaying() const {
  return Layer().CurrentMode() == SceneLayer::Mode::Battle && Layer().Battle().State() == IBattle::STATE::PLAY;
}

bool Stage::IsAnybodyOut() const {
  return std::ranges::any_of(Layer().World().NpcLiveInfos(),
                             [](const NpcLiveInfo& info) { return info.isEnable && !info.isLive; });
}
