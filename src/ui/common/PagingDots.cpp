/*
 * Clones a row of page dots from a template and marks the current one. Creating a row destroys the
 * previous one, and SetIndex has to follow to mark a dot.
 */
#include "ui/common/PagingDots.h"

#include "engine/ui/Button.h"

namespace App::Layer::Game::UI {

void PagingDots::SetLengthAndCreateDots(int length) {
  CleanDots();
  for (int index = 0; index < length; ++index) {
    Node& dot = _objDotResource.Require(this).Clone(_objCreateParent.Require(this));
    // Each handler captures its own index; dots without a Button only display.
    if (auto* button = dot.Get<Button>()) button->OnClick.Add([this, index] { onSelectIndex(index); });
    dots.push_back({dot, dot.Require("dot_enable"), dot.Require("dot_disable")});
  }
}

void PagingDots::CleanDots() {
  for (const DotData& data : dots) {
    if (data.dot) data.dot->DestroyNow();
  }
  dots.clear();
}

void PagingDots::SetIndex(int index) {
  // An index outside the row, such as -1, leaves every dot unmarked.
  for (int i = 0; i < std::ssize(dots); ++i) {
    dots[i].enableObj->SetActive(i == index);
    dots[i].disableObj->SetActive(i != index);
  }
}

}  // namespace App::Layer::Game::UI
