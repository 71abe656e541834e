// The platform mode's win ribbon with its area strip, and the popup that announces the next area.
#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"
#include "content/kit/Icons.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "ui/battle/result/GameEndLevelWinUI.h"
#include "ui/battle/result/GameEndNewArea.h"

namespace App::Content {
namespace {

// The cells fit between the two medals. Those are 170 wide and centred at -400 and 400, so their
// inner edges lie at -315 and 315, while the cells reach from -310 to 310.
constexpr float kCellsWidth = 620;
constexpr float kAreaImageX = 400;

void MakeCell(Ui cell) {
  const Ui wrap = cell.Child("wrap").Group();
  MakeBar(wrap.Child("slider").Inset(4, 0, 4, 0), Theme::kGo);
  // This path leads into the bar, so MakeBar has to run first.
  wrap.At("slider/Background").Child("Well").Inset(7).Round(Color::Hex(0x5d6c9c));
  const auto addMarker = [&](std::string name, std::string_view sprite) {
    wrap.Child(std::move(name), Anchor::kCenter, {0, 6}, Vec2{80}).Picture(sprite).Hidden();
  };
  addMarker("Key", "ui/key");
  addMarker("Bonus", "battle/gift");
  addMarker("IconAreaWrap", "battle/boss");
}

void MakePin(Ui pin) {
  // With its pivot at the bottom, the pin stands on its parent's position instead of being centred
  // on it.
  const Ui avatar = pin.Group().Child("Avatar", {116, 140}).Pivot(Anchor::kBottom).Picture("battle/pin");
  avatar.Child("AvatarImage", Anchor::kTop, {0, -57}, Vec2{98}).Picture();
}

void MakeAreaStrip(Ui strip) {
  // The strip is 800 wide and so ends at the centres of the medals, which cover its corners. The
  // inset leaves a dark border of 7 around the pale face.
  strip.Child("BG", {2 * kAreaImageX, 96}).Round(Theme::kInk).Child("Face").Inset(7).Round(Theme::kPaper);
  // This cell sits under a hidden node outside CellList, so it neither shows nor takes up room in
  // the row, which starts empty.
  MakeCell(strip.Child("res").Hidden().Child("cell", {100, 48}));
  strip.Child("CellList", {kCellsWidth, 48}).Row().Get<HorizontalLayout>().shareLength = true;

  const Ui images = strip.Child("AreaImages");
  MakeMedal(images.Child("CurrentArea", Anchor::kCenter, {-kAreaImageX, 0}, Vec2{170}).Child("wrap"));
  MakeMedal(images.Child("NextArea", Anchor::kCenter, {kAreaImageX, 0}, Vec2{170}).Child("wrap"));
  AddLevelNumbers(strip.Child("Levels", Anchor::kCenter, {0, -100}, {0, 0}), 0, 60);
  // The pin hops through half of this height.
  MakePin(strip.Child("PlayerIconMoveArea", Anchor::kCenter, {0, 22}, {kCellsWidth, 90}).Child("Pin", Vec2{0}));
}

void MakeNewAreaCard(Ui pop) {
  MakeSunburst(pop.Child("Rays", Anchor::kCenter, {0, 30}, Vec2{1700}), Color::Hex(0x9fd8ff));
  const Ui frame = pop.Child("AreaImage", Anchor::kCenter, {0, 20}, Vec2{780}).Round(Theme::kInk);
  // Each inset leaves a border: the frame of 780 holds a panel of 756, and that holds a picture of
  // 728.
  frame.Child("AreaImageInner").Inset(12).Round(Theme::kCoin).Child("Image").Inset(14).Picture();
  MakeTwinkles(frame.Child("Twinkles"));
  // The frame reaches from -370 to 410 in height. The ribbon's lower edge is at 458 and the
  // button's upper edge at -435, so both stay clear of it. Changing the frame's size or place
  // means moving them too.
  MakeRibbon(pop.Child("Title", Anchor::kCenter, {0, 550}, {900, 184}), Theme::kPurpleSwatch, "NEW AREA!");
  MakeTextButton(pop.Child("Button", Anchor::kCenter, {0, -520}, {560, 170}), Theme::kGreenSwatch, "LET'S GO");
}

}  // namespace

Ui AddLevelWinRibbon(Ui size) {
  const Ui screen = size.Child("GameEndLevelWin").Hidden();
  auto& rule = screen.Add<Rules::GameEndLevelWinUI>();
  rule.avatarSps = ActorIcons();
  rule.fieldIconSps = AreaIcons();
  MakeResultShade(screen.Child("BG"), kVictoryShade);

  const Ui wrap = screen.Child("Wrap");
  // The three layers share one place and size but have separate groups, so each can be faded or
  // moved without the others. Rays, confetti and ribbon are added in that order, from back to
  // front.
  const auto addLayer = [&](std::string name) {
    return wrap.Child(std::move(name), Anchor::kCenter, {0, 620}, {940, 176}).Child("Wrap").Group();
  };
  addLayer("RibbonBack").Child("BG", Vec2{1080}).Picture("ui/sunburst", kRayLight);
  MakeConfetti(addLayer("Confetti"));
  const Ui ribbon = MakeRibbon(addLayer("RibbonFront").Child("Ribbon"), Theme::kGoldSwatch, "VICTORY!");
  // Cloning the finished title gives the bonus label the same style and place. It starts inactive,
  // so the two words do not overlap.
  Node& bonusLabel = ribbon.At("Text").GetNode().Clone(ribbon).SetActive(false);
  bonusLabel.SetName("BonusText");
  Ui(bonusLabel).Get<Text>().text = "BONUS CLEAR!";
  MakeTwinkles(ribbon.Child("Twinkles"));
  MakeAreaStrip(wrap.Child("StageIndex", Anchor::kCenter, {0, 350}, {0, 0}));
  return screen;
}

void AddNewAreaPopup(Ui size) {
  // Unlike the win ribbon, the popup's own node is left active. Its parts are hidden, transparent
  // or scaled to zero instead, so nothing shows at first.
  const Ui popup = size.Child("GameEndNewArea");
  popup.Add<Rules::GameEndNewArea>().FieldIconSps = AreaIcons();
  CoverScreen(popup.Child("InputHider")).TakeHits().Hidden();
  CoverScreen(popup.Child("BG")).Solid(kWhite).Gradient(Color::Hex(0x2f6bf0), Color::Hex(0x3a2bb0)).Group(0);
  const Ui pop = popup.Child("Pop").Group(0).Scale(0);
  // Keeps the button from being pressed until the group is made interactable.
  pop.Get<CanvasGroup>().interactable = false;
  MakeNewAreaCard(pop);
}

}  // namespace App::Content
