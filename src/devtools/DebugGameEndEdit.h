#pragma once

#include "data/level/LevelData.h"
#include "engine/ui/Text.h"
#include "ui/battle/result/GameEndLevelWinUI.h"
#include "ui/battle/result/GameEndWinUI.h"

namespace App::DevTools {

// Plays the two win ribbons from the keyboard. Return changes between them.
class DebugGameEndEdit : public Component {
 public:
  // `length` + `loopLength` levels of the city, and then the first of the desert.
  static std::vector<LevelData> CreateLevelWinUITestData(int currentLevel, int length, int loopLength);

  Ref<Layer::Game::UI::GameEndWinUI> winUi;
  Ref<Layer::Game::UI::GameEndLevelWinUI> winLevelUi;
  Ref<Text> modeText;

 private:
  void OnCreate() override;
  void OnUpdate() override;
  void ShowMode();
  void UpdateWinLevelUi();
  void UpdateWinUi();

  bool levelUiMode = true;
};

}  // namespace App::DevTools
