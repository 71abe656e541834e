/*
 * Applies level, price and animation to all the looks of a level-up button, so that they agree
 * whichever one is showing. Init must run first, because it collects the animations that
 * UpdateAnimation later restarts or stops.
 */
#include "ui/home/LevelUpBtn.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/common/Amounts.h"

namespace App::Layer::Game::UI::Home {
namespace {

constexpr std::string_view kLevelTemplate = "<size=11>Lv</size><size=2> </size>{0}";

}  // namespace

void LevelUpBtnBase::Init(float animationDelaySec) {
  // Reads the OnClick member at the time of the click, so it can be assigned after Init.
  _objBtn.Require(this).OnClick.Add([this] { OnClick(); });
  _looks.Init(this);
  const Node* disabledInner = _looks.DisableGet<Node>(_innerName);
  _looks.ForEach<Node>(_innerName, [&](Node& inner) {
    // Marks the disabled look by comparing node addresses; the video button uses the mark to keep
    // that look still while the others move.
    _animations.push_back({&inner == disabledInner, {inner, _rhythm, animationDelaySec}});
  });
}

void LevelUpBtnBase::SetLevel(int level, bool isMax) {
  _looks.ForEach<Text>(InnerPath("Lv"), [&](Text& label) {
    // At the highest level the word "Max" takes the number's place, in red.
    label.text = fmt::format(kLevelTemplate, isMax ? "Max" : GroupThousands(level));
    label.color = isMax ? kRed : kWhite;
  });
}

void LevelUpBtnBase::SetEnable(bool enable) { _objBtn.Require(this).interactable = enable; }

bool LevelUpBtnBase::IsInteractable() const { return _objBtn.Require(this).interactable; }

void LevelUpBtnBase::UpdateAnimation() {
  for (Look& look : _animations) look.animation.ResetAnimation(IsLookAnimated(look.isDisabled));
}

void LevelUpBtn::SetLevel(int level, bool isMax) {
  LevelUpBtnBase::SetLevel(level, isMax);
  // Set on each call, so the price returns if a later level is below the highest.
  _looks.SetActive(InnerPath("Price"), !isMax);
}

void LevelUpBtn::SetPrice(int price, bool canBuy) {
  _looks.ForEach<Text>(InnerPath("Price/Count"), [&](Text& label) { ShowPrice(label, price, canBuy); });
}

}  // namespace App::Layer::Game::UI::Home
