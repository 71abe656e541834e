// The paint box of the fighters and their weapons. Plain red is kept for opponents.
#pragma once

#include "content/kit/Theme.h"

namespace App::Content::Paints {

// The colours set from Theme change with it. The hex ones below, kFoeDark included, do not, so a
// new theme colour may need its companions here matched by hand.
inline constexpr Color kInk = Theme::kInk;
inline constexpr Color kBlue = Theme::kPlayer;
inline constexpr Color kGold = Theme::kCoin;
inline constexpr Color kFoe = Theme::kOpponent;
inline constexpr Color kFoeDark = Color::Hex(0xa81e3c);
inline constexpr Color kWine = Color::Hex(0x5c1233);

inline constexpr Color kSnow = Color::Hex(0xfafcff);
inline constexpr Color kIvory = Color::Hex(0xfff1d2);
inline constexpr Color kSteel = Color::Hex(0xc9d6ea);
inline constexpr Color kIron = Color::Hex(0x7785a6);
inline constexpr Color kCoal = Color::Hex(0x30344f);
inline constexpr Color kNavy = Color::Hex(0x27428f);
inline constexpr Color kSky = Color::Hex(0x7cc8ff);
inline constexpr Color kCyan = Color::Hex(0x2fdcff);
inline constexpr Color kIce = Color::Hex(0xc8f3ff);
inline constexpr Color kTeal = Color::Hex(0x14bfae);
inline constexpr Color kLeaf = Color::Hex(0x3fc552);
inline constexpr Color kMoss = Color::Hex(0x238a48);
inline constexpr Color kLime = Color::Hex(0xa5e84a);
inline constexpr Color kLemon = Color::Hex(0xffe94d);
inline constexpr Color kOrange = Color::Hex(0xff8f26);
// With green at 77 and blue at 106 under a full red, this leans to pink and stays apart from the
// red of kFoe.
inline constexpr Color kCherry = Color::Hex(0xff4d6a);
inline constexpr Color kPink = Color::Hex(0xff94bf);
inline constexpr Color kViolet = Color::Hex(0x8a5cf5);
inline constexpr Color kPlum = Color::Hex(0x4f33a8);
inline constexpr Color kStraw = Color::Hex(0xf0cd82);
inline constexpr Color kLeather = Color::Hex(0xc07c3e);
inline constexpr Color kBark = Color::Hex(0x74452a);

inline constexpr Color kPeach = Color::Hex(0xffd3ad);
inline constexpr Color kTan = Color::Hex(0xe8a872);
inline constexpr Color kCocoa = Color::Hex(0xb5764a);

inline constexpr Color kRainbow[] = {kCherry, kOrange, kLemon, kLeaf, kCyan, kViolet};

// Gives a new colour and leaves the one passed in as it is. Being constexpr, it can also define
// further constants.
constexpr Color Lighter(Color color, float amount = 0.3f) { return Mix(color, kWhite, amount); }
// Shades go towards kInk and not towards a black of their own, so they follow the theme when its
// ink changes.
constexpr Color Darker(Color color, float amount = 0.25f) { return Mix(color, kInk, amount); }

}  // namespace App::Content::Paints
