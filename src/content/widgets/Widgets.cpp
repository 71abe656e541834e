#include "content/widgets/Widgets.h"

#include "engine/ui/Canvas.h"
#include "ui/common/AdNoThanksAnimation.h"
#include "ui/common/CoinUI.h"
#include "ui/common/ScreenFadeInAnimation.h"
#include "ui/common/ScreenFits.h"

namespace App::Content {

using namespace Layer::Game::UI;

Ui MakeSafeArea(Ui ui) { return ui.With<SimpeSafeArea>(); }

Ui MakeCoinCounter(Ui ui) { return MakeCoinPill(ui).With<CoinUI>(); }

Ui AddCoinCounter(Ui parent, std::string name) {
  const float unit = parent.Unit();
  return MakeCoinCounter(parent.Child(std::move(name), Anchor::kTopRight, Vec2{-74, -37} * unit, Vec2{124, 40} * unit));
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
  root.Add<ScreenFadeInAnimation>().cover = canvas.Child("Cover").Solid(Theme::kPaper).Group().Get<CanvasGroup>();
}

}  // namespace App::Content
