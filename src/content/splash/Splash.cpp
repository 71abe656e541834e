/*
 * Builds the opening screen as one cover with a sky, rays and two groups laid over each other: the
 * logos, which play an entrance, and the loading view with its whirl and bar. Both groups are
 * returned to the builder, which hands them to VeskSplash along with the cover's own group and the
 * slider. The loading group starts transparent, so at first only the logos show.
 */
#include "content/splash/Splash.h"

#include "app/splash/VeskSplash.h"
#include "app/splash/VeskSplash_RotationTween.h"
#include "content/kit/Pieces.h"
#include "engine/anim/Animator.h"

namespace App::Content {
namespace {

using VeskCollecting::VeskSplash;
using VeskCollecting::VeskSplash_RotationTween;

constexpr Color kSkyTop = Color::Hex(0x6cc8ff);
constexpr Color kSkyBottom = Color::Hex(0x2f6bf0);

// The ink lands, the whirl spins in, the name springs up.
Clip LogoEntrance() {
  using enum EaseType;
  // The tracks are addressed by the node names given in AddLogos, so the two have to change
  // together. The whirl makes one and a half turns, from 540 degrees to upright; it reaches full
  // size at 0.6 seconds but goes on turning until 1.3.
  Clip clip{.seconds = 1.4f};
  clip.Grow("Splat", {{0.1f, 0}, {0.45f, 1, OutBack}})
      .Grow("Whirl", {{0.15f, 0}, {0.6f, 1, OutBack}})
      .Rotate("Whirl", {{0.15f, {0, 0, 540}}, {1.3f, kZero, OutCubic}})
      .Grow("Name", {{0.35f, 0}, {0.7f, 1, OutBack}})
      .Fade("Motto", {{0.6f, 0}, {0.9f, 1}});
  return clip;
}

CanvasGroup& AddLogos(const Ui& cover) {
  const Ui logos = cover.Child("Logos").Group();
  logos.Child("Splat", Anchor::kCenter, {0, 90}, {290, 290}).Picture("splash/splat");
  logos.Child("Whirl", Anchor::kCenter, {0, 90}, {250, 250}).Picture("splash/whirl");
  logos.Child("Name", Anchor::kCenter, {0, -84}, {350, 104}).Picture("splash/name");
  logos.Child("Motto", Anchor::kCenter, {0, -152}, {320, 28}).Label("Draw it. Spin it. Win it!", 20);
  logos.Add<Animator>().SetClip(LogoEntrance());
  return logos.Get<CanvasGroup>();
}

CanvasGroup& AddLoading(const Ui& cover) {
  const Ui loading = cover.Child("Loading").Group(0);
  auto& spin = loading.Child("Icon", Anchor::kCenter, {0, 90}, {190, 190})
                   .Picture("splash/whirl")
                   .Add<VeskSplash_RotationTween>();
  // Unscaled time keeps the whirl turning even while the game's time scale is zero.
  spin.updateMode = VeskSplash_RotationTween::eUpdateMode::UnScaledTime;
  spin.speed = {0, 0, -420};
  loading.Child("Name", Anchor::kCenter, {0, -66}, {260, 78}).Picture("splash/name");
  // An empty track that reads as one, rather than a dark stripe, until the coin-gold fills it.
  MakeBar(loading.Child("Slider", Anchor::kCenter, {0, -140}, {240, 22}), Theme::kCoin)
      .At("Background")
      .Child("Well")
      .Inset(3.5f)
      .Round(Color::Hex(0x5d6c9c));
  return loading.Get<CanvasGroup>();
}

}  // namespace

void BuildSplash(Node& root) {
  const Ui cover = Ui::Overlay(root, "Splash", Theme::kPhoneCanvas, Theme::Order::kSplash).Group();
  cover.Child("Sky").Solid(kWhite).Gradient(kSkyTop, kSkyBottom).TakeHits();
  MakeSunburst(cover.Child("Sunburst", Anchor::kCenter, {0, 90}, {900, 900}), kWhite.WithAlpha(0.3f));

  auto& splash = cover.Add<VeskSplash>();
  splash.canvasGroup = cover.Get<CanvasGroup>();
  splash.logosCanvasGroup = AddLogos(cover);
  splash.loadIcon = AddLoading(cover);
  // This path exists only once AddLoading has run.
  splash.loadSlider = cover.At("Loading/Slider").Get<Slider>();
}

}  // namespace App::Content
