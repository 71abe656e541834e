// The look that every screen shares: canvases and their order, colours and text styles.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content::Theme {

// Reference sizes. The home and shop screens are composed on the first, the battle screens on the second.
inline constexpr Vec2 kPhoneCanvas{405, 720};
inline constexpr Vec2 kBattleCanvas{1080, 1920};

// What covers what, from the back. Cameras share this scale: the world's are negative, and a screen with a stage of
// its own gives that camera its order less one. The gaps are free for a screen's own layers.
namespace Order {
inline constexpr int kControls = 10;  // the drawing area, the stick and the battle's buttons
inline constexpr int kHome = 20;
inline constexpr int kFront = 30;  // banners, counters and results
inline constexpr int kKeyChests = 40;
inline constexpr int kPercentBonus = 50;
inline constexpr int kSelectGet = 60;
inline constexpr int kShop = 70;
inline constexpr int kPrizeReveal = 80;
inline constexpr int kCoinRain = 90;
inline constexpr int kPopup = 100;
inline constexpr int kScreenFade = 110;
inline constexpr int kDeveloper = 120;
inline constexpr int kAdBanner = 130;
inline constexpr int kSplash = 140;
inline constexpr int kSystemSheet = 150;  // consent, privacy, review and share
inline constexpr int kAdCard = 160;
}  // namespace Order

inline constexpr Color kPlayer = Color::Hex(0x2f7bff);
inline constexpr Color kOpponent = Color::Hex(0xf2434f);
inline constexpr Color kCoin = Color::Hex(0xffc928);
inline constexpr Color kGo = Color::Hex(0x47d35e);
inline constexpr Color kLevelUp = Color::Hex(0xffb020);
inline constexpr Color kShop = Color::Hex(0x9b6bff);
inline constexpr Color kInk = Color::Hex(0x1d2b53);  // outlines, and text on paper
inline constexpr Color kPaper = Color::Hex(0xf7faff);
inline constexpr Color kMist = Color::Hex(0xdde5f5);   // wells and tracks on paper
inline constexpr Color kSlate = Color::Hex(0x8493b8);  // quiet text on paper
inline constexpr Color kNight = Color::Hex(0x111a38);  // dimmed backdrops

// The colours of something chunky.
struct Swatch {
  Color face;
  Color lip;
  Color edge;  // around it, and around the text on it
};
inline constexpr Swatch kGreenSwatch{kGo, Color::Hex(0x27a043), Color::Hex(0x16662b)};
inline constexpr Swatch kOrangeSwatch{kLevelUp, Color::Hex(0xdb7d0b), Color::Hex(0x8a4a05)};
inline constexpr Swatch kPurpleSwatch{kShop, Color::Hex(0x6f42d6), Color::Hex(0x3f2390)};
inline constexpr Swatch kBlueSwatch{Color::Hex(0x3b97ff), Color::Hex(0x2162d6), Color::Hex(0x173c8f)};
inline constexpr Swatch kRedSwatch{kOpponent, Color::Hex(0xbd2338), Color::Hex(0x7a1226)};
inline constexpr Swatch kGoldSwatch{kCoin, Color::Hex(0xe59a0c), Color::Hex(0x8f5604)};
inline constexpr Swatch kWhiteSwatch{kWhite, Color::Hex(0xb9c6e4), kInk};
inline constexpr Swatch kGreySwatch{Color::Hex(0xaeb8cf), Color::Hex(0x8490ad), Color::Hex(0x56617f)};

// Widths are shares of the font size, so a style suits every size and canvas.
struct TextStyle {
  Color color;
  Color outline = kInk;
  float outlineWidth = 0;
  float shadowDrop = 0;

  constexpr TextStyle Colored(Color face) const { return {face, outline, outlineWidth, shadowDrop}; }
  constexpr TextStyle Edged(Color edge) const { return {color, edge, outlineWidth, shadowDrop}; }
};
inline constexpr TextStyle kOutlinedText{kWhite, kInk, 0.12f, 0.05f};
inline constexpr TextStyle kTitleText{kWhite, kInk, 0.12f, 0.1f};
inline constexpr TextStyle kCoinText = kOutlinedText.Colored(kCoin);
inline constexpr TextStyle kWhiteText{kWhite};
inline constexpr TextStyle kInkText{kInk};
inline constexpr TextStyle kQuietText{kSlate};

}  // namespace App::Content::Theme
