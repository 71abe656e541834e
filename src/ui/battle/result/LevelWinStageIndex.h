#pragma once

#include <string>

#include "data/StringSprites.h"
#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/battle/result/AreaProgress.h"
#include "ui/battle/result/LevelTexts.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The area strip: a cell for each level between the pictures of this area and the next, and the player's pin, which
// hops on when the won level's cell has filled. The whole show is one timeline; pieces that are missing are skipped.
class LevelWinStageIndex {
 public:
  void Init(Node& root, StringSprites avatarSprites, StringSprites areaSprites);
  // Returns the seconds until the won level's cell has filled; 0 when it has none.
  float Play(float delaySec, const AreaProgress& area, const std::string& avatarName);
  void KillAnimations() { _se.Kill(); }

 private:
  // Each starts at the time given and returns the time at which it ends.
  float GrowBar(float startSec);
  float PopAreaImages(float startSec, const AreaProgress& area);
  float BringInLevelTexts(float startSec, const AreaProgress& area);
  float BringInCells(float startSec, const AreaProgress& area);
  float BringInPin(float startSec, const AreaProgress& area, const std::string& avatarName);
  float FillWonCell(float startSec, const AreaProgress& area);
  void HopPin(float startSec, const AreaProgress& area);

  ObjectItem<Node> _bg{"BG"};
  ObjectItem<Node> _cellRes{"res/cell"};
  ObjectItem<Node> _cellLayout{"CellList"};
  ObjectItem<Node> _levelsRoot{"Levels"};
  ObjectItem<Node> _currentAreaWrap{"AreaImages/CurrentArea/wrap"};
  ObjectItem<Node> _nextAreaWrap{"AreaImages/NextArea/wrap"};
  ObjectItem<CanvasGroup> _objPin{"PlayerIconMoveArea/Pin"};
  ObjectItem<Image> _objAvatarImg{"PlayerIconMoveArea/Pin/Avatar/AvatarImage"};

  Ref<Node> _root;
  StringSprites _avatarSprites;
  StringSprites _areaSprites;
  LevelTexts _levelTexts;
  Sequence _se;
};

}  // namespace App::Layer::Game::UI
