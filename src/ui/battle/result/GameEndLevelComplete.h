#pragma once

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game::UI {

// The level-complete banner: two bars that open, and two words that fly in from either side. Both calls return a
// playing sequence for the caller to append to, which is empty when the scene lacks a piece.
class GameEndLevelComplete : public Component {
 public:
  Sequence PlayIn();
  Sequence PlayClose();

 private:
  struct Word {
    ObjectItem<RectTransform> rect;
    Vec2 offScreen;
    Vec2 shown;
  };

  bool HasAllPieces() const;
  Sequence ScaleBars(float height);
  void Collapse();

  ObjectItem<CanvasGroup> _bg{"BG"};
  ObjectItem<Node> _bars[2]{{"front/BG1"}, {"front/BG2"}};
  Word _words[4]{
      {{"front/TextShadow1"}, {-838, 29}, {-178, 75}},
      {{"front/Text1"}, {-818, 49}, {-195, 94.99998f}},
      {{"front/TextShadow2"}, {846, 16}, {20, -20}},
      {{"front/Text2"}, {826, 36}, {0, 0}},
  };
};

}  // namespace App::Layer::Game::UI
