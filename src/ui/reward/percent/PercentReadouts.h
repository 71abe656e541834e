// The two ways of showing how full the prize gauge is. A part that the scene lacks is skipped.
#pragma once

#include "engine/tween/Tween.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/common/UiTypes.h"

namespace App::Layer::Game {

// 0.375 as 37, and 53 / 100.f as 53 although the float falls just short of it.
int WholePercent(float fraction);

class PercentReadout {
 public:
  virtual ~PercentReadout() = default;

  virtual void Init(Node& root) { _root = root; }
  void SetActive(bool isActive) { _root->SetActive(isActive); }

  virtual void SetPercent(float normalize) = 0;
  // Grows in from nothing.
  virtual Sequence PlayShowAnimation() = 0;
  // The celebration of a full gauge, and its undoing for the next prize.
  virtual void PlayMaxPercentEffect() {}
  virtual void OnChangedPrize() {}

 protected:
  Ref<Node> _root;
};

// A ring that closes, and a number.
class PercentBonusCirclePercent : public PercentReadout {
 public:
  void SetPercent(float normalize) override;
  Sequence PlayShowAnimation() override;

 private:
  ObjectItem<Image> _objPercentCircleImage{"PercentImg"};
  ObjectItem<Text> _objPercentCircleText{"PercentTextArea/PercentText"};
};

// A slider behind the prize, whose number gives way to a word once it is full.
class PercentBonusBgSliderPercent : public PercentReadout {
 public:
  // The scale that `back` has now is the one that it grows to.
  void Init(Node& back) override;
  void SetPercent(float normalize) override;
  Sequence PlayShowAnimation() override;
  void PlayMaxPercentEffect() override;
  void OnChangedPrize() override { ShowComplete(false); }

 private:
  void ShowComplete(bool complete);

  ObjectItem<Slider> _objPercentSlider{"Slider"};
  ObjectItem<Text> _objPercentText{"PercentText"};
  ObjectItem<Text> _objCompleteText{"CompleteText"};
  ObjectItem<Text> _objCompleteTextEffect{"CompleteTextEffect"};

  Vec3 _localScaleBack{1};
  Sequence _echo;
};

}  // namespace App::Layer::Game
