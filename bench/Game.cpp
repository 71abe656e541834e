// The benchmarks of the real game. They run in this order.

#include "Frames.h"
#include "Stage.h"
#include "app/splash/VeskSplash.h"
#include "data/GlobalModel.h"
#include "engine/platform/OffscreenView.h"
#include "playtest/Sight.h"

using namespace App;

namespace {

// A fixed length, so that every run measures the same frames.
constexpr int kFrames = 30 * Runtime::kFramesPerSecond;
constexpr int kFullCrowd = 12;

int OpeningCrowd(const LevelData& level) {
  return level.PlatformDataArray.front().EnemyLength() + level.StartAllyCount;
}

int PlantCount(const LevelData& level) {
  if (!level.IsBonusLevelBreakable) return 0;
  const BonusLevelData* layout = GlobalModel::BonusLevelDataModel().TryGetBonusLevelData(level.BonusLevelBreakableName);
  return static_cast<int>(layout->PositionCells.size());
}

int OpponentCount(const LevelData& level) {
  int count = 0;
  for (const LevelData::PlatformData& platform : level.PlatformDataArray) count += platform.EnemyLength();
  return count;
}

void MeasureDrawnPlay(benchmark::State& state, Stage& stage) {
  OffscreenView view;
  const auto frame = [&] {
    stage.RunFrame();
    return view.Draw();
  };
  MeasureFrames(state, frame, [&] { stage.KeepPlaying([&] { view.Draw(); }); });
}

// From nothing to the main scene with its first level built. Meshes and clips are made once in a process, so this
// comes first and is measured only once.
void StartUp(benchmark::State& state) {
  std::optional<Playtest> game;
  for (auto _ : state) {
    game.emplace(PlaytestOptions{.scene = std::string{VeskCollecting::VeskSplashConfig::NextSceneName}});
    while (!Sight::Layer()) game->RunFrames(1);
  }
}
REAL_TIME_BENCHMARK(StartUp)->Iterations(1);

// Ten opponents, two allies and the player, all of them standing and fighting.
void FightFrame(benchmark::State& state) {
  Stage stage{OpeningCrowd};
  if (OpeningCrowd(stage.Level()) < kFullCrowd) return state.SkipWithError("no level opens with a full crowd");
  MeasureDrawnPlay(state, stage);
}
REAL_TIME_BENCHMARK(FightFrame)->Iterations(kFrames);

void FightRules(benchmark::State& state) {
  Stage stage{OpeningCrowd};
  const auto frame = [&] {
    stage.RunFrame();
    return FrameStats{};
  };
  MeasureFrames(state, frame, [&] { stage.KeepPlaying(); });
}
REAL_TIME_BENCHMARK(FightRules)->Iterations(kFrames);

// The mowing level with the most plants, from the first to the last.
void BonusFrame(benchmark::State& state) {
  Stage stage{PlantCount};
  MeasureDrawnPlay(state, stage);
}
REAL_TIME_BENCHMARK(BonusFrame)->Iterations(kFrames);

// The level with the most opponents. The frame that follows frees the old world and starts the new one.
void WorldRebuild(benchmark::State& state) {
  Stage stage{OpponentCount};
  for (auto _ : state) {
    stage.Layer().RestartFromSave();
    stage.RunFrame();
  }
}
REAL_TIME_BENCHMARK(WorldRebuild);

}  // namespace
