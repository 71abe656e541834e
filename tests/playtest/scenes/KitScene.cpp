// Galleries of the content kit: "kit" on the phone canvas, "kit-forms" on the battle canvas, "kit-world" in the scene.

#include "content/kit/Kit.h"
#include "engine/render/Camera.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "playtest/TestScene.h"

namespace App::Content {
namespace {

using namespace Theme;

// The sky is added before the canvas is handed back, so it is the first child and whatever a scene
// adds comes after it.
Ui AddSky(Node& root, Vec2 referenceSize) {
  const Ui canvas = Ui::Overlay(root, "Canvas", referenceSize, Order::kHome);
  canvas.Child("Sky").Solid(kWhite).Gradient(Color::Hex(0xc2e9ff), Color::Hex(0x4aa3f0));
  return canvas;
}

void AddIcons(const Ui& grid) {
  // Eight columns of 36 with gaps of 5 take 323 of the 340 units that the gallery gives, and the
  // 24 icons make three rows, 118 of 124 high. A 25th icon would start a fourth row and run out of
  // the space.
  grid.Grid({36, 36}, {5, 5}, 8);
  for (const char* name :
       {"coin",       "gear",          "video",    "key",   "lock",  "check", "close",    "plus",
        "arrow_left", "arrow_right",   "arrow_up", "back",  "play",  "star",  "sound_on", "sound_off",
        "vibration",  "vibration_off", "shop",     "crown", "skull", "sword", "badge"}) {
    // One string serves as node name and as picture name, so a new icon needs only its name in the
    // list.
    grid.Child(name).Picture(std::string("ui/") + name);
  }
  // The sparkle stays out of the loop because it is the one icon here that gets a tint.
  grid.Child("sparkle").Picture("ui/sparkle", kCoin);
}

// The three buttons share the bottom edge: START reaches 88 to each side of the middle and its
// neighbours begin at 98, which leaves gaps of 10.
void AddHomeButtons(const Ui& canvas) {
  // The contents are added to look.obj inside the callback and take their text colour from the
  // look, so they follow the swatch.
  const Ui shop =
      MakeButton(canvas.Child("Shop", Anchor::kBottom, {-142, 66}, {88, 96}), kPurpleSwatch, [](auto& look) {
        look.obj.Child("Icon", Anchor::kCenter, {0, 12}, {52, 52}).Picture("ui/shop");
        look.obj.Child("Text", Anchor::kBottom, {0, 18}, {76, 24}).Label("Shop", 18, look.text);
      });
  MakeBadge(shop.Child("Badge", Anchor::kTopRight, {-5, -5}, {27, 27}));
  MakeTextButton(canvas.Child("Start", Anchor::kBottom, {0, 62}, {176, 84}), kGreenSwatch, "START");
  MakeButton(canvas.Child("LevelUp", Anchor::kBottom, {142, 66}, {88, 96}), kOrangeSwatch, [](auto& look) {
    look.obj.Child("Icon", Anchor::kTop, {0, -23}, {36, 36}).Picture("ui/arrow_up");
    // The size tags put a small "Lv" and a very narrow space in front of the number within one
    // label, so the two stay together when the label is centred.
    look.obj.Child("Lv", Anchor::kCenter, {0, -6}, {76, 24})
        .Label("<size=11>Lv</size><size=2> </size>4", 18, look.text);
    MakePrice(look.obj.Child("Price", Anchor::kBottom, {0, 16}, {76, 22}), "250", look.text);
  });
}

const TestScene kGallery("kit", [](Node& root) {
  const Ui canvas = AddSky(root, kPhoneCanvas);
  MakeSunburst(canvas.Child("Sunburst", Anchor::kTop, {0, -130}, {420, 420}));
  MakeIconButton(canvas.Child("Options", Anchor::kTopLeft, {38, -40}, {48, 52}), kWhiteSwatch, "ui/gear");
  // The pill brings its own counter text, which is found by its child name and overwritten.
  MakeCoinPill(canvas.Child("Coins", Anchor::kTopRight, {-72, -38}, {120, 38})).At("Count").Get<Text>().text = "1,250";
  MakePill(canvas.Child("Left", Anchor::kTop, {-16, -38}, {104, 38}), "ui/skull", "4 / 5");
  canvas.Child("Level", Anchor::kTop, {0, -104}, {300, 60}).Label("Level 7", 48, kTitleText);

  const Ui panel = MakePanel(canvas.Child("Panel", Anchor::kCenter, {0, 42}, {366, 270}));
  // With no offset the ribbon is centred on the panel's upper edge, so half of its 54 units stand
  // out above it.
  MakeRibbon(panel.Child("Ribbon", Anchor::kTop, {0, 0}, {300, 54}), kRedSwatch, "BOSS");
  AddIcons(panel.Child("Icons", Anchor::kTop, {0, -108}, {340, 124}));
  // Latin and Japanese stand in one label, so missing glyphs and wrapping of either script show up
  // here.
  panel.Child("Help", Anchor::kBottom, {0, 72}, {320, 44})
      .Label("Draw a line and it becomes your weapon. 線を描いて武器にしよう！", 17, kQuietText)
      .Wrap();
  MakeBar(panel.Child("Bar", Anchor::kBottom, {0, 34}, {300, 20}), kGo, 0.65f);

  MakeIconTextButton(canvas.Child("Ad", Anchor::kBottom, {-102, 214}, {168, 60}), kBlueSwatch, "ui/video", "Get x3");
  // Switching the button off after it is made shows how the green swatch looks when it cannot be
  // pressed.
  MakeTextButton(canvas.Child("Off", Anchor::kBottom, {56, 214}, {128, 60}), kGreenSwatch, "Locked")
      .Get<Button>()
      .interactable = false;
  MakeIconButton(canvas.Child("Close", Anchor::kBottom, {158, 214}, {54, 58}), kRedSwatch, "ui/close", kFullyRound);
  MakeLinkButton(canvas.Child("No", Anchor::kBottom, {-102, 152}, {160, 40}), "No thanks");
  // Ten digits with separators show whether a very large gain still fits its box.
  canvas.Child("Gain", Anchor::kBottom, {90, 152}, {150, 40}).Label("+1,000,000,000", 30, kCoinText);
  AddHomeButtons(canvas);
});

const TestScene kForms("kit-forms", [](Node& root) {
  const Ui canvas = AddSky(root, kBattleCanvas);
  MakeDimmer(canvas.Child("Dimmer"));
  const Ui panel = MakePanel(canvas.Child("Panel", Anchor::kCenter, {0, 60}, {920, 1300}));
  MakeRibbon(panel.Child("Ribbon", Anchor::kTop, {0, 0}, {860, 160}), kGoldSwatch, "LEVEL CLEAR!");
  MakeToggle(panel.Child("Toggle", Anchor::kTop, {-190, -210}, {420, 84}), "Gimmicks", true);
  MakeInputField(panel.Child("Field", Anchor::kTop, {220, -210}, {360, 96}), "1250");
  MakeSlider(panel.Child("Slider", Anchor::kTop, {-110, -360}, {580, 48}), 0.4f);

  // The dial is two rings on top of each other: a pale one as the track and a coloured one that is
  // filled radially. The label is plain text, so it has to be changed together with fillAmount.
  const Ui dial = panel.Child("Dial", Anchor::kTop, {320, -366}, {150, 150}).Picture("ui/ring", kMist);
  auto& arc = dial.Child("Arc").Picture("ui/ring", kShop).Get<Image>();
  arc.fill = Image::Fill::Radial;
  arc.fillAmount = 0.7f;
  dial.Child("Share").Label("70%", 38, kInkText);

  const Ui list = MakeScrollList(panel.Child("List", Anchor::kBottom, {0, 440}, {800, 760}));
  // Twenty rows of 100 need at least 2000 units in a list 760 high, so there is something to
  // scroll.
  for (int i = 1; i <= 20; ++i) MakeFlatButton(list.Child(fmt::format("Row{}", i), {0, 100}), fmt::format("Row {}", i));
  MakeTextButton(canvas.Child("Next", Anchor::kBottom, {0, 230}, {520, 190}), kGreenSwatch, "NEXT");
});

const TestScene kWorld("kit-world", [](Node& root) {
  root.AddChild("Camera").SetLocalPosition({0, 0, -4}).Add<Camera>();
  for (int row = 0; row < 5; ++row) {
    // Height and depth grow with the square of the row, so the plates spread out towards the back:
    // the depths are 0, 1.5, 6, 13.5 and 24, which is 4 to 28 units from the camera.
    Node& plate = root.AddChild("Plate").SetLocalPosition({0, -1.5f + row * row * 0.45f, row * row * 1.5f});
    AddWorldText(plate, "Name", "Player 1", 0.4f);
    // At a scale of 0.012 the bar is 1.2 units wide in the world. The fill drops from 1 through
    // 0.76, 0.52 and 0.28 to 0.04, so the last row shows a nearly empty bar.
    MakeBar(Ui::World(plate, "Health", {100, 18}, 0.012f).Shift({0, -0.4f}), kGo, 1 - row * 0.24f);
  }
});

}  // namespace
}  // namespace App::Content
