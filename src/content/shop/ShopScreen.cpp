/*
 * Lays out the skin and weapon shop: a frame at the bottom of the safe area, four tabs above it, a
 * grid of cells inside it and two offers in a footer. One table drives the tab edges, raised tabs,
 * titles and buttons, and one helper places all the tab shapes, so they stay lined up. The frame
 * must be built before the pages and the pages before the tabs, because later siblings draw on top
 * and a raised tab would otherwise cover its button.
 */
#include "content/shop/ShopScreen.h"

#include <array>

#include "content/kit/Icons.h"
#include "content/kit/Motions.h"
#include "content/shop/ShopCell.h"
#include "content/widgets/Widgets.h"
#include "ui/common/PagingDots.h"
#include "ui/home/shop/ShopButtons.h"
#include "ui/home/shop/SkinSelectUI.h"

namespace App::Content {
namespace {

using namespace Layer::Game::UI;

// Both button and pages become node names. The position in kTabs sets the place in the row, so
// reordering the table moves the tabs.
struct Tab {
  const char* button;
  const char* pages;
  const char* title;
  const char* sprite;
  bool isSpecial;
  Color color;
};

constexpr std::array kTabs{
    Tab{"Button", "Skin", "FIGHTERS", "ui/shop", false, Color::Hex(0x3b8cf5)},
    Tab{"Button (1)", "Weapon", "WEAPONS", "ui/sword", false, Color::Hex(0x14b0ad)},
    Tab{"Button (2)", "SPSkin", "FIGHTERS WON AS PRIZES", "ui/shop", true, Color::Hex(0xea5a9b)},
    Tab{"Button (3)", "SPWeapon", "WEAPONS WON AS PRIZES", "ui/sword", true, Color::Hex(0xf28a30)},
};

// Heights are from the bottom of the safe area.
constexpr float kFrameTop = 296;
// The height of the grid's centre. The bands leave little room between them: the footer covers 10
// to 76, the dots 78 to 100, the grid 103 to 265 and the title 267 to 291, under the frame's top
// at 296. A change to the cell size, the gap or the row count means moving the others.
constexpr float kGridHeight = 184;
constexpr float kEdge = 2.5f;
constexpr Vec2 kTabSize{80, 40};
constexpr int kColumns = 4;
constexpr int kRows = 2;
constexpr float kCellGap = 6;

Ui AddOverFrame(Ui parent, std::string name, int tab, float height, Vec2 size) {
  constexpr float kTabPitch = 94;
  // This centres the row: with four tabs the offsets are -1.5, -0.5, 0.5 and 1.5 pitches, so x is
  // -141, -47, 47 and 141.
  const float x = (static_cast<float>(tab) - (kTabs.size() - 1) / 2.f) * kTabPitch;
  return parent.Child(std::move(name), Anchor::kBottom, {x, kFrameTop + height}, size);
}

void AddFrame(Ui area) {
  constexpr float kRadius = 22;
  // It runs on under the banner, and stays whole while the panel slides in from below.
  constexpr float kOverhang = 200;
  // The frame is anchored to the bottom edge and stretched by negative insets: kOverhang below
  // that edge, kFrameTop above it and kEdge past each side.
  const Ui frame = area.Child("FrameBG").Span({0, 0}, {1, 0}).Inset(-kEdge, -kOverhang, -kEdge, -kFrameTop);
  frame.Round(Theme::kInk, kRadius).TakeHits();
  frame.Child("FrameBG").Inset(kEdge).Round(kWhite, kRadius - kEdge);
  frame.Child("Shade")
      .Inset(kEdge, 0, kEdge, 40)
      .Solid(Theme::kNight)
      .Gradient(kWhite.WithAlpha(0), kWhite.WithAlpha(0.6f));
  for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
    AddOverFrame(area, "TabEdge", tab, 26, kTabSize + 2 * kEdge).Round(Theme::kInk, 14);
  }
}

// It shows with its tab's pages, and joins that tab's button to the frame.
void AddRaisedTab(Ui pages, int tab) {
  const Color color = kTabs.at(tab).color;
  // The mask ends at 294, just below the frame's top, and the rounded box runs 20 further down.
  // Its lower corners are therefore cut off, and only the upper ones show as round.
  AddOverFrame(pages, "RaisedEdge", tab, 27, {93, 58}).Mask().Child("Edge").Inset(0, -20, 0, 0).Round(Theme::kInk, 18);
  // This spans 276.5 to 349.5, so it covers the ink line along the frame's top and opens the tab
  // into the frame. It stops 2.5 short of the piece behind it at the top and on both sides, which
  // leaves an ink outline as wide as kEdge.
  AddOverFrame(pages, "Raised", tab, 17, {88, 73}).Round(color, 18 - kEdge);
}

void AddTabs(Ui area) {
  const Ui tabs = area.Child("Tabs");
  for (int index = 0; index < std::ssize(kTabs); ++index) {
    const Tab& tab = kTabs.at(index);
    const Ui button = AddOverFrame(tabs, tab.button, index, 26, kTabSize).Round(tab.color, 14 - kEdge);
    button.Add<Button>().tinted = button.Child("Icon", {36, 36}).Picture(tab.sprite).Get<Graphic>();
    if (tab.isSpecial) {
      button.Child("Star", Anchor::kCenter, {20, -7}, {22, 22}).Picture("ui/star");
    } else {
      button.Child("Badge", Anchor::kTopRight, {-4, 0}, {24, 24}).Picture("ui/badge");
    }
  }
}

void AddPagingDots(Ui select) {
  const Ui dots =
      select.Child("PagingArea", Anchor::kBottom, {0, 89}, {240, 22}).Child("PagingDots").With<PagingDots>();
  dots.Child("List").Row();
  const Ui dot = dots.Child("Resource").Hidden().Child("dot", {24, 22}).With<Button>();
  dot.Child("dot_disable", {9, 9}).Round(Theme::kNight.WithAlpha(0.45f));
  dot.Child("dot_enable", {18, 10}).Round(kWhite);
}

void AddSelect(Ui area) {
  const Ui select = area.Child("Select");
  const Ui selectArea = select.Child("SelectArea");
  for (int tab = 0; tab < std::ssize(kTabs); ++tab) {
    const Ui pages = selectArea.Child(kTabs.at(tab).pages);
    AddRaisedTab(pages, tab);
    pages.Child("Title", Anchor::kBottom, {0, kFrameTop - 17}, {300, 24}).Label(kTabs.at(tab).title, 17);
  }
  for (float side : {-1.f, 1.f}) {
    // The arrows begin at 182 - 20 = 162 from the middle and the outermost cells end at 123 + 38 =
    // 161, so the two do not overlap.
    const Ui arrow =
        selectArea.Child(side < 0 ? "PrevButton" : "NextButton", Anchor::kBottom, {side * 182, kGridHeight}, {40, 96});
    const Ui icon = arrow.Child("Icon", {34, 34}).Picture(side < 0 ? "ui/arrow_left" : "ui/arrow_right");
    arrow.Add<Button>().tinted = icon.Get<Graphic>();
  }
  AddPagingDots(select);

  const Vec2 pitch = kShopCellSize + kCellGap;
  const Ui page = select.Child("Resource").Hidden().Child("SelectOncePage", Anchor::kBottom, {0, kGridHeight}, {0, 0});
  for (int cell = 0; cell < kColumns * kRows; ++cell) {
    const int column = cell % kColumns, row = cell / kColumns;
    // Rows count downwards while y grows upwards, hence the minus on row. With a pitch of 82 by
    // 84, cell 0 lies at (-123, 42) and cell 7 at (123, -42).
    const Vec2 place{column - (kColumns - 1) / 2.f, (kRows - 1) / 2.f - row};
    BuildShopCell(page.Child(fmt::format("Cell{}", cell), Anchor::kCenter, place * pitch, kShopCellSize));
  }
}

// An icon at the left, and beside it a caption over an amount of coins.
Ui AddOfferInner(const ButtonLook& look, std::string name, std::string_view sprite, const std::string& caption) {
  const Ui inner = look.obj.Child(std::move(name));
  inner.Child("Icon", Anchor::kLeft, {31, 0}, {44, 44}).Picture(sprite);
  inner.Child("Caption", Anchor::kTopRight, {-63, -14}, {112, 20}).Label(caption, 15, look.text);
  return inner;
}

Ui AddOfferPrice(Ui inner) { return inner.Child("Price", Anchor::kBottomRight, {-63, 17}, {104, 25}); }

void AddFooter(Ui area) {
  constexpr Vec2 kOfferSize{180, 66};
  // Two offers of 180 and the gap of 12 take 372 of the 390.
  const Ui footer = area.Child("Footer", Anchor::kBottom, {0, 43}, {390, kOfferSize.y}).Row(12);
  MakeButton(footer.Child("RandomUnLockButton", kOfferSize).With<RandomUnlockBtn>(), Theme::kOrangeSwatch,
             [](const ButtonLook& look) {
               const Ui inner = AddOfferInner(look, "RandomUnlockButtonInner", "shop/dice", "RANDOM");
               // The price is red exactly when the button is disabled, and red needs white behind it.
               if (look.state == Button::State::Disabled) {
                 MakePrice(AddOfferPrice(inner).Round(kWhite), "0", Theme::kWhiteText);
               } else {
                 MakePrice(AddOfferPrice(inner), "0", look.text);
               }
               MakeBadge(inner.Child("Badge", Anchor::kTopLeft, {4, -1}, {26, 26}));
             });
  MakeButton(
      footer.Child("GetCoinButton", kOfferSize).With<GetCoinBtn>(), Theme::kGreenSwatch, [](const ButtonLook& look) {
        MakePrice(AddOfferPrice(AddOfferInner(look, "GetCoinButtonInner", "ui/video", "FREE COINS")), "0", look.text);
      });
}

}  // namespace

void BuildSkinSelectUI(Node& root) {
  root.SetActive(false).Add<AvatarSelect::SkinSelectUI>();
  const Ui panel = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kShop).Child("SkinSelectPanel");
  auto& rules = panel.Add<AvatarSelect::SkinSelectPanel>();
  rules.ActorStringSprites = ActorIcons();
  rules.WeaponStringSprites = WeaponIcons();

  const Ui area = MakeSafeArea(panel.Child("SafeArea")).Group();
  AddFrame(area);
  AddSelect(area);
  AddTabs(area);
  AddFooter(area);
  PopWhenShown(area.Child("Lock", Anchor::kCenter, {122, 160}, {60, 60}).Picture("ui/lock"));
  PopWhenShown(
      MakeIconButton(area.Child("BackButton", Anchor::kTopLeft, {40, -38}, {56, 48}), Theme::kRedSwatch, "ui/back"));
  PopWhenShown(AddCoinCounter(area, "Coin"));
}

}  // namespace App::Content
