#pragma once

#include <span>
#include <string>

#include "ui/battle/result/LevelWinStageIndex.h"

namespace App::Layer::Game::UI {

// The platform mode's win ribbon, with the strip of the area's levels below it.
class GameEndLevelWinUI : public Component {
 public:
  void Init();

  // The list holds the levels of the area and then the first of the next. Both return the seconds until the won
  // level's cell has filled.
  float Play(int currentLevel, std::span<const LevelData> styleBetweenLevelDataList,
             const std::string& currentAvatarName, bool isBonusLevel);
  float PlayAnimations(int currentLevel, std::span<const LevelData> styleBetweenLevelDataList,
                       const std::string& currentAvatarName, bool isBonusLevel);
  // Also plays the jingle that opens every show.
  void KillAnimations();

  StringSprites avatarSps;
  StringSprites fieldIconSps;

  auto Authored() { return std::tie(avatarSps, fieldIconSps); }

 private:
  void PlayRibbonIn(bool isBonusLevel);

  ObjectItem<CanvasGroup> _bg{"BG"};
  ObjectItem<CanvasGroup> _ribbonWraps[2]{{"Wrap/RibbonFront/Wrap"}, {"Wrap/RibbonBack/Wrap"}};
  ObjectItem<Node> _backBg{"Wrap/RibbonBack/Wrap/BG"};
  ObjectItem<Node> _normalLabel{"Wrap/RibbonFront/Wrap/Ribbon/Text"};
  ObjectItem<Node> _bonusLabel{"Wrap/RibbonFront/Wrap/Ribbon/BonusText"};
  ObjectItem<Node> _stageIndexObj{"Wrap/StageIndex"};

  LevelWinStageIndex _levelWinStageIndex;
  Sequence _sequence;
  Tween _bgSequence;
};

}  // namespace App::Layer::Game::UI
