#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/StringSprites.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/home/shop/ShopStock.h"

namespace App::Layer::Game::UI::AvatarSelect {

class ShopSelectIcon;

// The pages of one tab, of which one shows at a time. Any key may be passed: one that the tab lacks marks no cell.
class ShopPages : public ManagedBaseWithUpdater {
 public:
  struct Look {
    Node& parent;
    // Its children are the cells. It needs at least one.
    const Node& pageResource;
    const StringSprites& sprites;
    bool useLockIcon;
  };

  // Replaces every page and shows the first. A tab without items still has one.
  void ReCreate(const Look& look, const std::vector<ShopStock::Item>& items, std::string_view equippedKey);

  int PageLength() const { return static_cast<int>(_pages.size()); }
  int CurrentIndex() const { return _currentIndex; }
  // Clamped to the pages that there are.
  void SelectPage(int index);
  void SelectPageOf(std::string_view key);

  // Each moves its frame to the item and turns to its page. Equipping also ends the preview.
  void MarkEquipped(std::string_view key);
  void MarkPreviewed(std::string_view key);
  // Takes the shade, the lock and the video badge off the item.
  void MarkOwned(std::string_view key);

  Callback<void(const std::string& key)> onClick;

 private:
  struct Cell {
    std::string key;
    Ref<ShopSelectIcon> icon;
    int page = 0;
  };

  void Clear();
  // Its cells, all hidden.
  std::vector<ShopSelectIcon*> AddPage(const Look& look);
  const Cell* Find(std::string_view key) const;

  std::vector<Ref<Node>> _pages;
  std::vector<Cell> _cells;
  int _currentIndex = 0;
};

}  // namespace App::Layer::Game::UI::AvatarSelect
