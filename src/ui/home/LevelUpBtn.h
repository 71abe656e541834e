// The home screen's level-up buttons. Each kind has one that costs coins and, in the same place, a twin that costs a
// video. They show what they are told and play no sound.
#pragma once

#include <string>
#include <vector>

#include "ui/common/AnimationButtonAccess.h"
#include "ui/home/LevelUpButtonInnerAnimation.h"

namespace App::Layer::Game::UI::Home {

class LevelUpBtnBase : public Component {
 public:
  void Init(float animationDelaySec);
  virtual void SetLevel(int level, bool isMax);
  void SetEnable(bool enable);
  // Restarts or stops the loops of all three looks.
  void UpdateAnimation();

  Action OnClick;

 protected:
  using Rhythm = LevelUpButtonInnerAnimation::Rhythm;

  LevelUpBtnBase(std::string innerName, Rhythm rhythm) : _innerName(std::move(innerName)), _rhythm(rhythm) {}

  virtual bool IsLookAnimated(bool isDisabledLook) const = 0;
  bool IsInteractable() const;
  std::string InnerPath(const std::string& path) const { return _innerName + "/" + path; }

  AnimationButtonAccess _looks;

 private:
  struct Look {
    bool isDisabled;
    LevelUpButtonInnerAnimation animation;
  };

  ObjectItem<Button> _objBtn;
  std::string _innerName;
  Rhythm _rhythm;
  std::vector<Look> _animations;
};

class LevelUpBtn : public LevelUpBtnBase {
 public:
  explicit LevelUpBtn(Rhythm rhythm = LevelUpButtonInnerAnimation::kSplitRhythm)
      : LevelUpBtnBase("LevelUpButtonInner", rhythm) {}

  // At the highest level there is no price to show.
  void SetLevel(int level, bool isMax) override;
  void SetPrice(int price, bool canBuy);

 private:
  bool IsLookAnimated(bool /*isDisabledLook*/) const override { return IsInteractable(); }
};

class LevelUpAdBtn : public LevelUpBtnBase {
 public:
  explicit LevelUpAdBtn(Rhythm rhythm = LevelUpButtonInnerAnimation::kSplitRhythm)
      : LevelUpBtnBase("LevelUpAdButtonInner", rhythm) {}

 private:
  bool IsLookAnimated(bool isDisabledLook) const override { return !isDisabledLook; }
};

// The platform mode's single pair beats faster.
class TotalLevelUpBtn : public LevelUpBtn {
 public:
  TotalLevelUpBtn() : LevelUpBtn(LevelUpButtonInnerAnimation::kTotalRhythm) {}
};

class TotalLevelUpAdBtn : public LevelUpAdBtn {
 public:
  TotalLevelUpAdBtn() : LevelUpAdBtn(LevelUpButtonInnerAnimation::kTotalRhythm) {}
};

}  // namespace App::Layer::Game::UI::Home
