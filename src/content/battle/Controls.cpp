// The stick, the buttons and the arrows of the control layer.
#include <cmath>

#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"
#include "content/kit/Icons.h"
#include "engine/ui/Image.h"
#include "engine/ui/Pointer.h"
#include "ui/battle/controls/GameWeaponIcon.h"
#include "ui/battle/controls/JoyStick.h"

namespace App::Content {
namespace {

// With these sizes a tile stands 26 above the pad: its centre is 120 over the pad's top edge and
// half its height is 94. Its outer edge is 54 from the side, 142 less half the width of 176.
constexpr Vec2 kTileButton{176, 188};
// The buttons that go with the drawing pad stand in a row on top of it.
constexpr Vec2 kAbovePadLeft{142, kDrawingPadTop + 120};
// Meant for a right-hand anchor, where a negative x leads inwards, so this mirrors the left place.
constexpr Vec2 kAbovePadRight{-kAbovePadLeft.x, kAbovePadLeft.y};

void MakeSteeringHint(Ui hint) {
  hint.Child("Text", Anchor::kTop, {0, 62}, {700, 90}).Label("Drag to move!", 58);
  MakePointingHand(hint.Child("Hand", Vec2{0}));

  // The hand's path is sampled into 25 keys over two seconds. At i = 3 it is near {88, 55} and at
  // i = 6, half a second in, at {125, 0}: y runs through two waves while x runs through one, which
  // makes the eight. Counting up to kSteps inclusive brings the last key back to the start, so the
  // loop has no jump.
  constexpr int kSteps = 24;
  Clip figureOfEight{.seconds = 2, .loop = true};
  std::vector<Clip::Key<Vec3>> path;
  for (int i = 0; i <= kSteps; ++i) {
    const float angle = 2 * kPi * i / kSteps;
    path.push_back(
        {figureOfEight.seconds * i / kSteps, {125 * std::sin(angle), 55 * std::sin(2 * angle), 0}, EaseType::Linear});
  }
  PlayWhenShown(hint, figureOfEight.Move("Hand", path));
}

void AddCaption(const ButtonLook& look, const std::string& caption) {
  look.obj.Child("Caption", Anchor::kBottom, {0, 30}, {160, 52}).Label(caption, 36, look.text);
}

// On a face 188 high the icon takes 10 to 118 from the top and the caption starts at 132, so the
// two leave a gap of 14. Change either place together with the other.
Ui PlaceTileIcon(Ui parent, std::string name) {
  return parent.Child(std::move(name), Anchor::kTop, {0, -64}, Vec2{108});
}

// The callback captures its arguments by reference, so it relies on MakeButton running it before
// returning.
Ui MakeTileButton(Ui ui, const Theme::Swatch& swatch, std::string_view sprite, const std::string& caption) {
  return MakeButton(ui, swatch, [&](const ButtonLook& look) {
    PlaceTileIcon(look.obj, "Icon").Picture(sprite);
    AddCaption(look, caption);
  });
}

// The two buttons are alternatives: "Draw" stands beside the stick and "Move" above the drawing
// pad, each next to the control that it replaces. Both start hidden.
void AddInputModeButtons(Ui modes) {
  const Ui buttons = modes.Child("BtnWrap");
  const Vec2 besideStick{-142, 260};
  const Ui toDraw = buttons.Child("ToDrawButton", Anchor::kBottomRight, besideStick, kTileButton).Hidden();
  PopWhenShown(MakeTileButton(toDraw, Theme::kBlueSwatch, "battle/pencil", "Draw"));
  const Ui toStick = buttons.Child("ToJoyStickButton", Anchor::kBottomRight, kAbovePadRight, kTileButton).Hidden();
  PopWhenShown(MakeTileButton(toStick, Theme::kBlueSwatch, "battle/stick_icon", "Move"));

  // The hint's centre is 18 to the left of the "Draw" button's, and its tail is 18 to the right of
  // the hint's, so the tail stands exactly over the button at x = -142. Moving one offset needs
  // the other.
  const Ui hint = modes.Child("Tutorial", Anchor::kBottomRight, besideStick + Vec2{-18, 215}, {270, 140}).Hidden();
  // Added before the bubble, which covers the upper part of this turned square and leaves only its
  // corner sticking out below.
  hint.Child("Tail", Anchor::kBottom, {18, 4}, Vec2{46}).Rotate(45).Round(kWhite, 8);
  hint.Child("Bubble").Round(kWhite, 36).Child("Text").Inset(14).Label("Tap to\nredraw!", 42, Theme::kInkText);
  PlayWhenShown(hint, Clip{.seconds = 0.9f, .loop = true}.Move("", {{0, kZero}, {0.45f, {0, 18, 0}}, {0.9f, kZero}}));
}

void AddShopButtons(Ui size) {
  const Ui skin = size.Child("SkinButton", Anchor::kBottomLeft, kAbovePadLeft, kTileButton).Hidden();
  PopWhenShown(MakeButton(skin, Theme::kPurpleSwatch, [](const ButtonLook& look) {
    PlaceTileIcon(look.obj, "Icon").Picture("ui/shop");
    AddCaption(look, "Skins");
    MakeBadge(look.obj.Child("Badge", Anchor::kTopRight, {-8, -8}, Vec2{68})).Hidden();
  }));

  // This is the very place of "ToJoyStickButton", so showing both at once would stack them.
  const Ui weapon = size.Child("WeaponIconButton", Anchor::kBottomRight, kAbovePadRight, kTileButton).Hidden();
  PopWhenShown(MakeButton(weapon, Theme::kOrangeSwatch, [](const ButtonLook& look) { AddCaption(look, "Weapon"); }));
  // Looks up the "Button" child that MakeButton has just made, so it has to follow that call. The
  // icon is built out here, not in the callback, because its rule component needs the weapon
  // sprites as well.
  const Ui icon = PlaceTileIcon(weapon.At("Button"), "GameWeaponIcon").Shift({0, -8});
  icon.Child("Icon").Inset(-6).Picture();
  icon.Add<Rules::Game::GameWeaponIcon>().WeaponSprites = WeaponIcons();
}

void AddBuyFriendButton(Ui size) {
  // The outer "BuyFriend" stays active and only the inner one is hidden. At 300 wide and 62
  // further in, the button keeps the left edge of the "Skins" tile, 54 from the side, and so
  // covers the same spot.
  const Ui button =
      size.Child("BuyFriend").Child("BuyFriend", Anchor::kBottomLeft, kAbovePadLeft + Vec2{62, 0}, {300, 188});
  MakeButton(button.Hidden(), Theme::kGreenSwatch, [](const ButtonLook& look) {
    const Ui inner = look.obj.Child("BuyFriendInner");
    inner.Child("Icon", Anchor::kLeft, {76, 0}, Vec2{124}).Picture("battle/ally");
    // Both sides start at 140 from the left because the icon reaches 138, its centre at 76 plus
    // half of 124. "Full" starts hidden and "NotFull" visible, in the same area.
    const auto addSide = [&](std::string name) { return inner.Child(std::move(name)).Inset(140, 0, 12, 0); };
    addSide("Full").Label("FULL", 48, look.text).Hidden();
    const Ui offer = addSide("NotFull");
    offer.Child("Caption", Anchor::kTop, {0, -44}, {136, 60}).Label("Ally", 48, look.text);
    offer.Child("Ad", Anchor::kBottom, {0, 52}, Vec2{84}).Picture("ui/video");
    // Takes the place of the "Ad" picture at the foot of the button, so one of the two has to be
    // hidden whenever the other is shown. The video is the one visible at first.
    MakePrice(offer.Child("Coin").Hidden().Child("Price", Anchor::kBottom, {0, 52}, {140, 50}), "0", look.text);
  });
  PopWhenShown(button);
}

void AddRushButton(Ui size) {
  const Ui rush = size.Child("Attack", Anchor::kBottomLeft, {142, 260}, Vec2{176}).Hidden();
  MakeIconButton(rush.Child("ButtonAttack"), Theme::kRedSwatch, "ui/sword", kFullyRound);
  // Lies over the button as a dark, half-clear disc, since it is added after it. The radial fill
  // lets the rule uncover the button like a clock hand.
  const Ui progress = rush.Child("CoolDown_ButtonAttack").Child("Area").Child("Progress");
  progress.Picture("ui/disc", Theme::kNight.WithAlpha(0.5f)).Get<Image>().fill = Image::Fill::Radial;
}

}  // namespace

void AddJoyStick(Ui size) {
  // A finger anywhere steers, so that one which misses the pad is not ignored.
  const Ui stick = size.Child("JoyStick").TakeHits().With<PointerHooks>().With<Rules::Game::JoyStick>().Hidden();
  const Ui wrap = stick.Child("PadWrap", Anchor::kBottom, {0, 270}, Vec2{370});
  const Ui pad = wrap.Child("Pad", Vec2{260});
  // Wider than its pad by 55 on each side. The pop is put on the base alone, so the thumb, a
  // sibling added later and drawn on top, is not moved by it.
  PopWhenShown(pad.Child("Base", Vec2{370}).Picture("battle/stick_base"));
  pad.Child("Thumb", Vec2{176}).Picture("battle/stick_thumb");
  MakeSteeringHint(wrap.Child("Tutorial").Hidden());
}

void AddBattleButtons(Ui size) {
  AddInputModeButtons(size.Child("ChangeInputMode"));
  AddMenuButtons(size);
  // AddMenuButtons has to run first, as At looks these two up by name among the children already
  // there.
  size.At("OptionButton").Hidden();
  size.At("SoundButtons").Hidden();
  AddShopButtons(size);
  AddBuyFriendButton(size);
  AddRushButton(size);
}

void AddEnemyArrows(Ui canvas) {
  // The zero pivot and the bottom-left anchor below make an arrow's position count from the lower
  // left corner of the area.
  const Ui area = MakeSafeArea(canvas.Child("EnemyDirection").Child("SafeArea").Pivot({0, 0}).Span({0, 0}, {1, 1}));
  const Ui arrow = area.Child("src").Hidden().Child("Direction", Anchor::kBottomLeft, {0, 0}, Vec2{92});
  arrow.Child("Picture").Picture("battle/arrow");
  // The bob moves "Picture" inside "Direction", so it leaves the position of "Direction" to the
  // rule and follows whatever way that node is turned.
  PlayWhenShown(arrow,
                Clip{.seconds = 0.6f, .loop = true}.Move("Picture", {{0, kZero}, {0.3f, {-14, 0, 0}}, {0.6f, kZero}}));
}

}  // namespace App::Content
