// What the shop shows, read from the catalogues and the save.
#pragma once

#include <string>
#include <vector>

#include "ui/home/shop/SkinSelectMode.h"

namespace App::Layer::Game::UI::AvatarSelect::ShopStock {

struct Item {
  std::string key;
  bool isOwned = false;
  bool isOfferedForAd = false;
};

// In table order.
std::vector<Item> ItemsOf(eSkinSelectMode tab);
const std::string& EquippedKey(eSkinKind kind);
bool IsOwned(eSkinKind kind, const std::string& key);
// A prize whose gauge was filled but which was not claimed: a video still unlocks it.
bool IsOfferedForAd(eSkinKind kind, const std::string& key);

int RandomUnlockPrice(eSkinKind kind);
bool HasRandomItemsLeft(eSkinKind kind);
bool CanUnlockRandom(eSkinKind kind);

}  // namespace App::Layer::Game::UI::AvatarSelect::ShopStock
