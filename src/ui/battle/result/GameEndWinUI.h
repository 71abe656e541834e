#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "data/StringSprites.h"
#include "ui/battle/result/ClearIcons.h"
#include "ui/battle/result/GameEndRibbon.h"
#include "ui/battle/result/LevelTexts.h"

namespace App::Layer::Game::UI {

// The arena's win ribbon. Below it slides in a strip of this cup's stages and the next cup's, on which the stage just
// won is marked off.
class GameEndWinUI : public GameEndRibbon {
 public:
  // Three ordinary stages and a boss, for two cups.
  static constexpr int kStages = 8;
  static constexpr std::array<const char*, kStages> kClearIconNames{"ClearZako",     "ClearZako (1)", "ClearZako (2)",
                                                                    "ClearBoss",     "ClearZako (3)", "ClearZako (4)",
                                                                    "ClearZako (5)", "ClearBoss (1)"};
  static constexpr std::array<const char*, kStages> kMarkerNames{
      "BeforeClear",     "BeforeClear (1)", "BeforeClear (2)", "BeforeClearBoss",
      "BeforeClear (3)", "BeforeClear (4)", "BeforeClear (5)", "BeforeClearBoss (1)"};
  // Along the strip: the next cup's picture stands at the end of this cup, and moves on to the start of its own.
  static constexpr float kNextCupImageX = 686;
  static constexpr float kNextCupImageAfterX = 934;

  void Init();
  // Plays the whole show for the stage just won.
  void SetUp(int cupIndex, int stageIndex, const std::string& currentBossAvatarKey,
             const std::string& nextBossAvatarKey, const std::string& currentCupIconKey,
             const std::string& nextCupIconKey);

  StringSprites avatarSps;
  StringSprites fieldIconSps;
  // The bar's value at each stage and at the strip's end, and at the end of the first cup.
  std::array<float, kStages + 1> stageSliderNormalize{0.043f, 0.087f, 0.131f, 0.166f, 0.473f,
                                                      0.499f, 0.543f, 0.605f, 1};
  float stageSliderCurrentEndNormalize = 0.247f;

  auto Authored() { return std::tie(avatarSps, fieldIconSps, stageSliderNormalize, stageSliderCurrentEndNormalize); }

 private:
  void OnFixedUpdate() override;

  void AppendStripIn(const Sequence& show, int stageIndex);
  void AppendClearing(const Sequence& show, int stageIndex);
  void AppendProgress(const Sequence& show, int stageIndex);
  void PulseMarker(int stageIndex);
  Node& OnStrip(const char* name) const;

  ObjectItem<Node> _objRibbonRoot{"Ribbon"};
  ObjectItem<CanvasGroup> _objStageIndex{"Ribbon/StageIndex"};
  ObjectItem<Slider> _objSlider{"Ribbon/StageIndex/Slider"};
  ObjectItem<RectTransform> _objNextCupImageTrans{"Ribbon/StageIndex/CupImage (1)"};
  ObjectItem<Image> _objCurrentBossImage{"Ribbon/StageIndex/BeforeClearBoss/wrap/Icon"};
  ObjectItem<Image> _objNextLevelBossImage{"Ribbon/StageIndex/BeforeClearBoss (1)/wrap/Icon"};
  ObjectItem<Image> _objCurrentCupImage{"Ribbon/StageIndex/CupImage/wrap/Icon"};
  ObjectItem<Image> _objNextCupImage{"Ribbon/StageIndex/CupImage (1)/wrap/Icon"};

  std::vector<std::unique_ptr<IClearIcon>> _stageClearIcons;
  LevelTexts _levelTexts;
  Tween _beforeClearIconTween;
};

}  // namespace App::Layer::Game::UI
