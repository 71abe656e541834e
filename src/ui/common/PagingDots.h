#pragma once

#include <vector>

#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game::UI {

// One dot for each page, the current one lit.
class PagingDots : public Component {
 public:
  void SetLengthAndCreateDots(int length);
  void CleanDots();
  // An index outside the list lights no dot.
  void SetIndex(int index);

  // Raised by a tap on a dot whose template is a button.
  Callback<void(int)> onSelectIndex;

 private:
  struct DotData {
    Ref<Node> dot;
    Ref<Node> enableObj;
    Ref<Node> disableObj;
  };

  ObjectItem<Node> _objDotResource{"Resource/dot"};
  ObjectItem<Node> _objCreateParent{"List"};
  std::vector<DotData> dots;
};

}  // namespace App::Layer::Game::UI
