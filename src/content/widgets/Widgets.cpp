/*
 * Attaches the game's components to the kit's plain pieces. The Make functions return the node
 * they were handed, so they nest, as MakeCoinCounter does inside AddCoinCounter. Places and sizes
 * in the Add functions are multiplied by the parent's Unit.
 */
#include "content/widgets/Widgets.h"

#include "engine/ui/Canvas.h"
#include "ui/common/AdNoThanksAnimation.h"
#include "ui/common/CoinUI.h"
#include "ui/common/ScreenFadeInAnimation.h"
#include "ui/common/ScreenFits.h"
#include "ui/home/SoundButtons.h"

namespace App::Content {

using namespace Layer::Game::UI;

Ui MakeSafeArea(Ui ui) { return ui.With<SimpeSafeArea>(); }

Ui MakeCoinCounter(Ui ui) { return MakeCoinPill(ui).With<CoinUI>(); }

Ui AddCoinCounter(Ui parent, std::string name) {
  // The offset runs to the counter's middle: 74 from the right less half the width, 62, leaves a
  // margin of 12 units.
  const float unit = parent.Unit();
  return MakeCoinCounter(parent.Child(std::move(name), Anchor::kTopRight, Vec2{-74, -37} * unit, Vec2{124, 40} * unit));
}

void AddMenuButtons(Ui parent) {
  const auto place = [&](std::string name, float x) {
    return parent.Child(std::move(name), Anchor::kTopLeft, Vec2{x, -38} * parent.Unit(), Vec2{46, 48} * parent.Unit());
  };
  MakeIconButton(place("OptionButton", 35), Theme::kBlueSwatch, "ui/gear");
  // Both sound buttons share this one slot.
  const Ui sound = place("SoundButtons", 89).With<Home::SoundButtons>();
  MakeIconButton(sound.Child("SoundDisableButton"), Theme::kBlueSwatch, "ui/sound_on");
  MakeIconButton(sound.Child("SoundEnableButton"), Theme::kGreySwatch, "ui/sound_off");
}

Ui MakeAdOfferButton(Ui ui, const std::string& text, const Theme::Swatch& swatch) {
  return MakeIconTextButton(ui, swatch, "ui/video", text);
}

Ui MakeNoThanksButton(Ui ui, const std::string& text) {
  return MakeLinkButton(ui, text).Group().With<AdNoThanksAnimation>();
}

void BuildScreenFadeIn(Node& root) {
  root.SetActive(false);
  const Ui canvas = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kScreenFade);
  // Group has to come before Get, which fetches the CanvasGroup that Group put on the cover.
  root.Add<ScreenFadeInAnimation>().cover = canvas.Child("Cover").Solid(Theme::kPaper).Group().Get<CanvasGroup>();
}

}  // namespace App::Content
