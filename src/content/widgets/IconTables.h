// The pictures of skins and prizes, by the keys that the rules use.
#pragma once

#include "data/StringSprites.h"

namespace App::Content {

// These two read the catalogues, which load after the scene is built: hand a screen the function, not its result.
// A skin that has no icon file gets no entry.
StringSprites ActorIcons();
StringSprites WeaponIcons();

// "coin_one", "coin_mid" and "coin_high".
StringSprites CoinIcons();

}  // namespace App::Content
