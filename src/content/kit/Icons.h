// The pictures of the game's things, by the keys that the tables use. A key without a picture gives an empty sprite.
#pragma once

#include "data/StringSprites.h"

namespace App::Content {

// By character skin key, bosses included.
StringSprites ActorIcons();
// By weapon skin key.
StringSprites WeaponIcons();
// By the icon key of an arena map.
StringSprites MapIcons();
// By "<style>_<colour code>".
StringSprites AreaIcons();
// "coin_one", "coin_mid" and "coin_high".
StringSprites CoinIcons();

}  // namespace App::Content
