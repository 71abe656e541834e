// The two pictures that go out with a share. To take them again, with LANGUAGE "en" or "jp":
//
//   printf 'frames 1\nshot assets/sprites/Share/ShareTexture_Template_LANGUAGE.png\n' |
//     playtest --size 760x400 --scene share-LANGUAGE
#include "content/kit/Kit.h"
#include "playtest/TestScene.h"

namespace App::Content {
namespace {

void BuildPicture(Node& root, const std::string& motto, const std::string& invitation) {
  const Ui card = Ui::Overlay(root, "Canvas", {405, 213}, 0);
  card.Child("Sky").Solid(kWhite).Gradient(Color::Hex(0x6cc8ff), Theme::kPlayer);
  card.Child("Rays", Anchor::kLeft, {92, 0}, {700, 700}).Picture("ui/sunburst", kWhite.WithAlpha(0.3f));
  card.Child("Splat", Anchor::kLeft, {92, 0}, {180, 180}).Picture("splash/splat");
  card.Child("Whirl", Anchor::kLeft, {92, 0}, {156, 156}).Picture("splash/whirl");
  card.Child("Name", Anchor::kRight, {-116, 44}, {216, 64}).Picture("splash/name");
  card.Child("Motto", Anchor::kRight, {-116, -6}, {210, 26}).Label(motto, 16);
  MakeRibbon(card.Child("Invitation", Anchor::kRight, {-116, -54}, {200, 40}), Theme::kOrangeSwatch, invitation);
}

const TestScene kEnglish("share-en", [](Node& root) { BuildPicture(root, "Draw it. Spin it. Win it!", "Play free!"); });
const TestScene kJapanese("share-jp",
                          [](Node& root) { BuildPicture(root, "描いて、回して、ふっとばせ！", "無料で遊ぼう！"); });

}  // namespace
}  // namespace App::Content
