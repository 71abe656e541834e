// What a result pays: coins, keys, the roulette and the two video offers.
#include "content/battle/Dressing.h"
#include "content/battle/Sections.h"
#include "engine/ui/Image.h"
#include "ui/battle/result/LotteryPlate.h"
#include "ui/battle/result/ResultKeys.h"
#include "ui/common/CoinUI.h"

namespace App::Content {
namespace {

// Down the middle of the screen, from its centre.
constexpr float kRouletteY = -135;
// The column is packed tightly. The wheel ends at -425, the earned coins take -448 to -552, the
// main button -570 to -740 and the refusal -757 to -867, so the gaps are only 23, 18 and 17. Check
// the neighbours before changing a place or a size.
constexpr float kEarnedY = -500;
constexpr float kYesY = -655;
constexpr float kNoY = -812;

constexpr float kRouletteSize = 580;
constexpr float kSlotSize = 92;

// Every main button of the result screens gets this same place and size, so no two of them should
// be visible together.
Ui PlaceMainButton(Ui parent, std::string name) {
  return parent.Child(std::move(name), Anchor::kCenter, {0, kYesY}, {620, 170});
}

void AddNoThanks(Ui parent, const std::string& text) {
  MakeNoThanksButton(parent.Child("NoThanks", Anchor::kCenter, {0, kNoY}, {520, 110}), text);
}

// Keeps its node at the angle of another.
class TurnsWith : public Component {
 public:
  // Must be set before the first late update, which follows it without a check.
  Ref<Node> leader;

  auto Authored() { return std::tie(leader); }

 private:
  // Copies the angle in the late update, after the ordinary updates of the frame. Local angles are
  // enough as long as both nodes have the same parent, as the seam and the sectors do.
  void OnLateUpdate() override { GetNode().SetLocalRotation(leader->LocalRotation()); }
};

void AddSpoke(Ui disc) {
  // The anchors form a line of no width from the centre to the top edge, and the negative insets
  // widen it to 16.
  disc.Child("Spoke").Span({0.5f, 0.5f}, {0.5f, 1}).Inset(-8, 0, -8, 0).Backdrop("battle/spoke");
}

void MakeSector(Ui sector) {
  sector.Picture("ui/disc").Get<Image>().fill = Image::Fill::Radial;
  AddSpoke(sector);
  sector.Child("Text", {150, 100}).Label("x1", 68);
  // Puts the label about 165 above the wheel's centre. The wheel's radius is about 255 after its
  // inset, so the label sits some two thirds of the way out.
  sector.Add<Rules::LotteryPlateCell>().labelRelativePos = {0, kRouletteSize * 0.285f, 0};
}

// Stacks the wheel from back to front: shadow, sectors, seam, rim, lights, hub, pointer. The only
// sector built here is the model under the hidden "res"; the sibling "src" starts empty and is the
// node whose turning the seam copies.
void MakeRoulette(Ui roulette) {
  const Ui plate = roulette.With<Rules::LotteryPlate>().Child("Plate");
  plate.Child("Shadow").Inset(-24).Shift({0, -16}).Soft(Theme::kNight.WithAlpha(0.45f));
  const Ui wheel = plate.Child("Lottery").Inset(kRouletteSize * 0.06f);
  MakeSector(wheel.Child("res").Hidden().Child("src"));
  const Ui sectors = wheel.Child("src");
  // The last sector covers half of the first one's spoke.
  const Ui seam = wheel.Child("Seam");
  seam.Add<TurnsWith>().leader = sectors.GetNode();
  AddSpoke(seam);
  plate.Child("Rim").Picture("battle/wheel_rim");
  // Every other bulb is lit, and they swap over.
  PlayWhenShown(plate.Child("Lights").Picture("battle/wheel_lights"),
                Clip{.seconds = 0.5f, .loop = true}.Rotate("", {{0.249f, kZero}, {0.25f, {0, 0, 20}}}));
  MakeCoin(plate.Child("Hub", Vec2{136}).Round(Theme::kInk).Child("Coin").Inset(4));
  plate.Child("Pointer", Anchor::kTop, {0, -34}, {104, 134}).Picture("battle/wheel_pointer");
}

void AddWinOffer(Ui size) {
  const Ui root = size.Child("GameWinCoinAd").Hidden().Child("root");
  const Ui lottery = root.Child("Lottery");
  MakeRoulette(lottery.Child("LotteryPlate", Anchor::kCenter, {0, kRouletteY}, Vec2{kRouletteSize}));
  // Hidden on its own while the wheel around it is visible, so the wheel can be seen before it can
  // be stopped.
  PopWhenShown(MakeTextButton(PlaceMainButton(lottery, "ButtonStop"), Theme::kRedSwatch, "STOP!").Hidden());

  // Shares the root with the wheel but starts hidden, as its green button lies exactly where
  // "STOP!" is.
  const Ui choice = root.Child("Ad").Hidden();
  MakeButton(PlaceMainButton(choice, "ButtonContinue"), Theme::kGreenSwatch, [](const ButtonLook& look) {
    const Ui row = look.obj.Child("List").Inset(30, 0, 30, 0).Row();
    row.Child("Video", Vec2{112}).Picture("ui/video");
    row.Child("Text", Vec2{130}).Label(" +0 ", 80, look.text);
    MakeCoin(row.Child("Coin", Vec2{92}));
  });
  AddNoThanks(choice, "No thanks");
}

void AddLoseOffer(Ui size) {
  const Ui root = size.Child("GameLoseSkipAd").Hidden().Child("root");
  MakeAdOfferButton(PlaceMainButton(root, "ButtonSkip"), "Skip level");
  AddNoThanks(root, "Try again");
}

// The flying key shows off, larger than life and in a blaze, until it sets out for its slot.
void MakePrizeKey(Ui key, float showSeconds) {
  MakeSunburst(key.Child("Blaze", Vec2{760}), kRayLight);
  key.Child("Picture").Picture("ui/key");
  // The flight takes the last 0.3 s, so a show of 0.35 s gives a clip of 0.65 s and one of 1 s a
  // clip of 1.3 s. Keep showSeconds above 0.25, when the key reaches its full 1.7, or the keys of
  // the clip fall out of order.
  const float landed = showSeconds + 0.3f;
  PlayWhenShown(key, Clip{.seconds = landed}
                         .Grow("Blaze", {{0, 0}, {0.2f, 1}, {showSeconds, 1}, {landed, 0}})
                         .Grow("Picture", {{0, 0}, {0.25f, 1.7f, EaseType::OutBack}, {showSeconds, 1.7f}, {landed, 1}})
                         .Rotate("Picture", {{0, {0, 0, 50}}, {showSeconds, kZero, EaseType::OutBack}}));
}

// The slots, the ring and the flying key, which lands at `landedScale` of its size.
void MakeKeyWidget(Ui widget, float landedScale, float showSeconds) {
  constexpr Vec2 kShowAt{0, 60};
  const Ui stack = widget.Child("Stack", Anchor::kTopLeft, {206, -100}, {330, 104}).Round(Theme::kInk.WithAlpha(0.62f));
  // The three slots are centred at -96, 0 and 96, so keys 92 wide are 4 apart.
  float x = -96;
  for (const char* name : {"Key", "Key (1)", "Key (2)"}) {
    // A fainter, smaller key behind each real one, which marks the slot while the real one is
    // hidden. All three sockets have the same name, so they can't be told apart by it.
    stack.Child("Socket", Anchor::kCenter, {x, 0}, Vec2{kSlotSize * 0.85f}).Picture("ui/key", kWhite.WithAlpha(0.25f));
    stack.Child(name, Anchor::kCenter, {x, 0}, Vec2{kSlotSize}).Picture("ui/key");
    x += 96;
  }
  const Ui ring = widget.Child("Eff", Anchor::kCenter, kShowAt, {0, 0}).Child("Ring", Vec2{260}).Group();
  ring.Picture("battle/ring", kRayLight);
  const Ui move = widget.Child("Move", Anchor::kCenter, kShowAt, {0, 0});
  move.Child("Anchor");
  // Dividing by landedScale cancels the shrinking on the way: at 0.5 the key is built 184 wide and
  // lands at 92, the size of a slot. While it shows off it is 1.7 times as large, about 313.
  MakePrizeKey(move.Child("Key", Vec2{kSlotSize / landedScale}), showSeconds);
}

}  // namespace

void AddOffers(Ui size) {
  AddWinOffer(size);
  AddLoseOffer(size);
  // The plain ways onwards, without an offer. Each sits under its own hidden node, so one can be
  // shown without the other.
  MakeTextButton(PlaceMainButton(size.Child("CommmonNext").Hidden().Child("root"), "ButtonContinue"),
                 Theme::kGreenSwatch, "NEXT");
  MakeTextButton(PlaceMainButton(size.Child("CommmonRetry").Hidden().Child("root"), "ButtonRetry"), Theme::kGreenSwatch,
                 "RETRY");
}

void AddResultCoins(Ui size) {
  PopWhenShown(AddCoinCounter(size.Child("GameEndCoin").Hidden(), "Coin"));

  const Ui earned = size.Child("GameEndCoinAdd", Anchor::kCenter, {0, kEarnedY}, {420, 104}).Hidden();
  PopWhenShown(earned).Round(Theme::kInk.WithAlpha(0.62f));
  // The count sits in a row with CoinUI on it, one level below the node that is hidden and popped.
  const Ui row = earned.Child("CoinAdd").Inset(24, 0, 24, 0).Row(4).With<Rules::CoinUI>();
  MakeCoin(row.Child("Coin", Vec2{84}));
  row.Child("Plus", Vec2{100}).Label("+", 68, Theme::kCoinText);
  row.Child("Count", Vec2{100}).Label("0", 68, Theme::kCoinText);
}

void AddKeyWidgets(Ui size) {
  MakeKeyWidget(size.Child("GameEndKey").With<Rules::ResultKeyUI>().Hidden(), 0.5f, 0.35f);

  const Ui level = size.Child("GameEndKeyLevel").Hidden();
  level.Add<Rules::ResultKeyUILevel>().showKeyScaleStart = 0;
  // Goes in before the widget so that, once shown, it lies behind the slots and the flying key.
  CoverScreen(level.Child("Bg")).Solid(Theme::kNight).Hidden();
  // The smaller landing scale makes this key 230 wide at first, against 184 in the other widget,
  // and it shows off for longer.
  MakeKeyWidget(level, 0.4f, 1);
}

}  // namespace App::Content
