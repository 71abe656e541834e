/*
 * Builds the stage where keys open chests: a best prize at the top, a grid of three columns below
 * it and a row of keys. Chests, prizes and boards stand in the scene, while buttons and keys lie
 * on an overlay canvas; both take their spots in canvas units, which OnStage turns into world
 * units. BuildStage has to come first, since it hides the root and gives it the camera. Each chest
 * is a Box and a hidden Result in one cell, and its button shares its index and spot. Clips and
 * lookups find nodes by name, so a name and its path must change together.
 */
#include "content/effects/Coins.h"
#include "content/kit/Icons.h"
#include "content/rewards/Chest.h"
#include "content/rewards/RewardScreens.h"
#include "content/rewards/Stage.h"
#include "content/widgets/Widgets.h"
#include "engine/anim/Animator.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"
#include "foundation/scene/Layers.h"
#include "ui/reward/Bonus.h"
#include "ui/reward/chests/Siblings.h"

namespace App::Content {
namespace {

using namespace Rewards;
using Layer::Game::Bonus;
using Layer::Game::KeySlots;
using Layer::Game::SiblingName;

constexpr Vec2 kBestPrizeSpot{0, 272};
constexpr Vec2 kGridSpot{0, 22};
constexpr Vec2 kCellPitch{116, 100};
constexpr Vec2 kTileSize{108, 92};
constexpr Vec2 kKeysSpot{0, -160};
constexpr float kKeyPitch = 62;

// From the back.
constexpr float kBoardDepth = 3, kTileDepth = 2, kPrizeDepth = -1, kCountDepth = -1.2f, kCoinsDepth = -5;
// Each row stands before the one above it, so that a lid opens in front of its neighbour.
constexpr float kRowDepth = -0.7f;

// Index 0 is the top left cell and 4 the middle one. For 0, {-1, 1} times the pitch is {-116,
// 100}, and the grid's middle at y 22 makes that {-116, 122}; 8 gives {116, -78}. The row relies
// on integer division.
Vec2 CellSpot(int index) { return kGridSpot + Vec2{index % 3 - 1, 1 - index / 3} * kCellPitch; }
// Index 1 is the middle key, with 0 at x -62 and 2 at x 62, so the row is centred for a count of
// three.
Vec2 KeySpot(int index) { return kKeysSpot + Vec2{kKeyPitch * static_cast<float>(index - 1), 0}; }

// Sizes come in canvas units, so 96 becomes 0.96 in the world. Just the size is set here, not the
// sprite.
void AddPrizeIcon(Node& parent, Vec2 spot, float size) {
  Node& icon = parent.AddChild("IconImg").SetLocalPosition(OnStage(spot, kPrizeDepth));
  icon.Add<SpriteRenderer>().size = Vec2{size * kWorldPerUnit};
}

void AddPrizeCount(Node& parent, Vec2 spot) {
  Node& count = parent.AddChild("CountTexts").SetLocalPosition(OnStage(spot, kCountDepth));
  AddWorldText(count, "Main", "", 23 * kWorldPerUnit).Hidden();
}

void BuildBoard(Node& anchor) {
  const Ui board = AddBoard(anchor, "Board", {0, 0}, Theme::kPhoneCanvas, kBoardDepth);
  const Theme::Swatch velvet{Color::Hex(0x4d2ba6), Color::Hex(0x321a7a), Color::Hex(0x1f1052)};
  MakePanel(board.Child("Panel", Anchor::kCenter, kGridSpot + Vec2{0, -8}, {372, 348}), velvet);
  for (int i = 0; i < Bonus::kChestCount; ++i) {
    const Ui tile = board.Child("Tile", Anchor::kCenter, CellSpot(i), kTileSize);
    tile.Round(kWhite, 16).Gradient(Color::Hex(0x7551dc), Color::Hex(0xa07ff5));
  }

  // The medal reaches down to 272 - 62 = 210 and the ribbon up to 198 + 21 = 219, so the ribbon,
  // made after it, laps over its foot.
  const Ui medal = board.Child("Medal", Anchor::kCenter, kBestPrizeSpot, Vec2{124});
  MakeSunburst(medal.Child("Halo", Vec2{250}), Theme::kCoin);
  medal.Child("Frame").Picture("rewards/medallion");
  MakeRibbon(board.Child("Ribbon", Anchor::kCenter, {0, 198}, {236, 42}), Theme::kRedSwatch, "BEST PRIZE");
}

void BuildBestPrize(Node& target) {
  target.SetLocalPosition(OnStage(kBestPrizeSpot));
  // The sway belongs to this node in between, so the count, which hangs from the target itself,
  // stays level.
  Node& icon = target.AddChild("Icon");
  AddPrizeIcon(icon, {0, 2}, 96);
  AddPrizeCount(target, {0, -36});

  // The first and last keys agree, so the loop has no jump. The icon swells twice in each sway,
  // halfway between one tilt and the other.
  Clip sway{.seconds = 2.4f, .loop = true};
  sway.Rotate("", {{0, {0, 0, -4}}, {1.2f, {0, 0, 4}}, {2.4f, {0, 0, -4}}});
  icon.Add<Animator>().SetClip(sway.Grow("", {{0, 1}, {0.6f, 1.07f}, {1.2f, 1}, {1.8f, 1.07f}, {2.4f, 1}}));
}

// Turned so that the head-on camera sees the front, the top and one side.
Node& AddChestStand(Node& parent, std::string name) {
  Node& stand = parent.AddChild(std::move(name)).SetLocalPosition(OnStage({0, -28})).SetLocalScale(0.76f);
  return stand.SetLocalRotation(Euler(-17, 0, 0) * Euler(0, 20, 0));
}

void BuildBox(Node& box, int index) {
  constexpr float kLandingsApartSeconds = 0.07f;
  AddBoard(box, "Shadow", {0, -30}, {116, 34}, kTileDepth).Backdrop("ui/glow", Theme::kNight.WithAlpha(0.6f));
  Node& chest = AddChestStand(box, "Item_tresure_bonus").AddChild("src").AddChild("Treasure_Chest_re");
  // The landings run in a wave from the top left to the bottom right. Index 2 gives 0 + 2 and
  // index 3 gives 2 + 0, so both wait 0.14 seconds; index 8 gives 4 + 2 and waits 0.42.
  const int row = index / 3, landing = row * 2 + index % 3;
  BuildClosedChest(chest, kLandingsApartSeconds * static_cast<float>(landing));
}

// It takes over from the opened chest: the prize leaps out, the chest shrinks away and the tile turns to gold.
void BuildResult(Node& result) {
  const Ui tile = AddBoard(result, "Tile", {0, 0}, kTileSize, kTileDepth).Group();
  tile.Child("Edge").Round(Theme::kGoldSwatch.lip, 16);
  tile.Child("Face").Inset(3).Round(kWhite, 13).Gradient(Color::Hex(0xfff6cf), Color::Hex(0xffd45c));
  tile.Child("Rays", Vec2{104}).Picture("ui/sunburst").Spin(14);

  // The same stand as the closed chest has, so the swap from one to the other shows no shift.
  BuildOpenChest(AddChestStand(result, "Emptied"));
  AddPrizeIcon(result, {0, 4}, 78);
  AddPrizeCount(result, {0, -29});
  // The depth comes to about -0.83, which puts the flash just behind the prize at -1.
  Node& flash = result.AddChild("Flash").SetLocalPosition(OnStage({0, 8}, kPrizeDepth / 1.2f));
  flash.Add<SpriteRenderer>().Set(Sprite::Load("ui/glow"), Vec2{2.2f}, Color::Hex(0xfff3a8));
  result.AddChild("Stars").Add<ParticleSystem>().Set(StarBurst(20, 6.5f));

  // The parts overlap in time: the prize is highest and largest at 0.28, just after the chest
  // begins to shrink at 0.25. The chest is gone by 0.55, and the count grows in from 0.45 while
  // the prize is still settling.
  Clip reveal{.seconds = 0.75f};
  reveal.Fade("Tile", {{0.1f, 0}, {0.45f, 1}});
  reveal.Grow("Emptied", {{0.25f, 1}, {0.55f, 0, EaseType::InBack}}).Show("Emptied", {{0, true}, {0.55f, false}});
  reveal.Grow("Flash", {{0, 0.3f}, {0.2f, 1, EaseType::OutQuad}}).Fade("Flash", {{0.05f, 1}, {0.45f, 0}});
  reveal.Grow("IconImg", {{0, 0.2f}, {0.28f, 1.25f, EaseType::OutQuad}, {0.65f, 1}});
  reveal.Move("IconImg", {{0, kZero}, {0.28f, kUp * 0.42f, EaseType::OutQuad}, {0.75f, kZero, EaseType::OutBounce}});
  reveal.Grow("CountTexts", {{0.45f, 0}, {0.75f, 1, EaseType::OutBack}});
  result.SetActive(false).Add<Animator>().SetClip(reveal);
}

void BuildChests(Node& list, Ui buttons) {
  for (int i = 0; i < Bonus::kChestCount; ++i) {
    const int row = i / 3;
    // The depth moves the whole cell: row 2 is at -1.4, so its result tile is at 2 - 1.4 = 0.6 and
    // its prize at -2.4.
    Node& cell = list.AddChild(SiblingName("Icon", i))
                     .SetLocalPosition(OnStage(CellSpot(i), kRowDepth * static_cast<float>(row)));
    BuildBox(cell.AddChild("Box"), i);
    BuildResult(cell.AddChild("Result"));
    // The button is as large as the pitch, not the tile, so the touch areas meet without gaps.
    buttons.Child(SiblingName("Button", i), Anchor::kCenter, CellSpot(i), kCellPitch).With<Button>();
  }
}

// The hint is placed from the first key, at x -62, so one key pitch to the right brings it to x 0,
// under the middle of the tray.
void AddKeys(Ui canvas) {
  const Ui tray = canvas.Child("KeyTray", Anchor::kCenter, kKeysSpot, {204, 58}).Round(Theme::kGoldSwatch.edge);
  tray.Child("Rim").Inset(2).Round(Theme::kCoin).Child("Well").Inset(3).Round(Color::Hex(0x1f1052));

  // The glows come before the keys so that they lie beneath them.
  const Ui glows = canvas.Child("EffList");
  const Ui keys = canvas.Child("KeyList");
  for (int i = 0; i < KeySlots::kCount; ++i) {
    glows.Child(SiblingName("Eff", i), Anchor::kCenter, KeySpot(i), Vec2{56})
        .Picture("ui/glow", Theme::kCoin)
        .Group()
        .Hidden();
    const Ui cell = keys.Child(SiblingName("Cell", i), Anchor::kCenter, KeySpot(i), Vec2{44});
    cell.Child("Disable").Picture("rewards/key_spent");
    cell.Child("Enable").Picture("ui/key");
  }
  // It hangs from the first key, and so shows for as long as any is left.
  keys.At("Cell/Enable")
      .Child("Hint", Anchor::kCenter, {kKeyPitch, -70}, {200, 40})
      .Label("Pick a chest!", 27)
      .Pulse(1.05f, 1.4f);
}

}  // namespace

void BuildKeyChests(Node& root) {
  BuildStage(root, Layers::KeyChests, Theme::Order::kKeyChests, Color::Hex(0x8a55f0));
  auto& screen = root.Add<Bonus>();
  screen.actorSprites = ActorIcons();
  screen.weaponSprites = WeaponIcons();
  screen.coinSprites = CoinIcons();
  screen.AdButtonTextTemplate = "Get +{0}";

  Node& anchor = root.AddChild("Anchor");
  BuildRays(anchor.AddChild("BG"), kBestPrizeSpot);
  AddVignette(anchor, Color::Hex(0x2a1170));
  AddGlitter(anchor);
  BuildBoard(anchor);
  BuildBestPrize(anchor.AddChild("TargetItem"));
  // At depth -5 the coins pass in front of the chests and prizes, yet stay within view of the
  // camera at -10.
  BuildBonusCoinBurst(
      root.AddChild("BonusCoinEff").SetLocalPosition(OnStage({0, -40}, kCoinsDepth)).SetLocalScale(0.72f));

  const Ui canvas = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kKeyChests);
  BuildChests(anchor.AddChild("CellList"), canvas.Child("SelectList"));
  AddCoinCounter(canvas.Child("Size"), "Coin");
  AddKeys(canvas);
  // The next two buttons share one spot, so they can't both be shown without overlapping.
  AddPlainButton(canvas, "NextButton", "Next");
  AddAdButton(canvas, "AdButton", "BonusAdBtnInner", "", "ui/key");
  AddNoThanksButton(canvas, "NoThanksButton");
}

}  // namespace App::Content
