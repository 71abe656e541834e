/*
 * Turns keys from the data tables into sprites. Four of the sets hold a function that makes a path
 * under "icons/" from the key, while the coin set is a fixed table whose sprites are loaded as it
 * is built.
 */
#include "content/kit/Icons.h"

#include <algorithm>

#include "data/GlobalModel.h"
#include "foundation/Prelude.h"

namespace App::Content {
namespace {

Sprite Icon(std::string_view folder, std::string_view name) {
  const std::string path = fmt::format("icons/{}/{}", folder, name);
  return Sprite::Exists(path) ? Sprite::Load(path) : Sprite();
}

}  // namespace

StringSprites ActorIcons() {
  return {.lookUp = [](std::string_view key) {
    // The picture is filed under the skin's avatar, not its key, so the record has to be found
    // first.
    const auto* skin = GlobalModel::AvatarListModel().GetAvatar(key);
    return skin ? Icon("actor", skin->avatar) : Sprite();
  }};
}

StringSprites WeaponIcons() {
  return {.lookUp = [](std::string_view key) { return Icon("weapon", key); }};
}

StringSprites MapIcons() {
  return {.lookUp = [](std::string_view key) {
    const auto& maps = GlobalModel::MapModel().MapDataDef;
    const auto map = std::ranges::find(maps, key, &Data::MapData::spName);
    // A key that matches no spName is tried as the picture's own name.
    return Icon("map", map == maps.end() ? key : map->mapKey);
  }};
}

StringSprites AreaIcons() {
  return {.lookUp = [](std::string_view key) { return Icon("area", key); }};
}

StringSprites CoinIcons() {
  return {{{"coin_one", Sprite::Load("ui/coin")},
           {"coin_mid", Sprite::Load("prize/coin_mid")},
           {"coin_high", Sprite::Load("prize/coin_high")}}};
}

}  // namespace App::Content
