/*
 * Spreads the shop's items over as many cloned pages as they need and shows one page at a time.
 * ReCreate fills _pages and _cells together, and the marking methods find a cell by its key to
 * change its look and turn to its page.
 */
#include "ui/home/shop/ShopPages.h"

#include <algorithm>

#include "ui/home/shop/SelectIcon.h"

namespace App::Layer::Game::UI::AvatarSelect {

void ShopPages::ReCreate(const Look& look, const std::vector<ShopStock::Item>& items, std::string_view equippedKey) {
  Clear();
  std::vector<ShopSelectIcon*> slots = AddPage(look);
  size_t usedSlots = 0;
  for (const ShopStock::Item& item : items) {
    // With 9 slots to a page, the tenth item opens a second page, takes its slot 0 and records
    // page 1. An empty list still leaves one page, with its cells hidden.
    if (usedSlots == slots.size()) {
      slots = AddPage(look);
      usedSlots = 0;
    }
    ShopSelectIcon& icon = *slots.at(usedSlots++);
    icon.SetActiveIcon(true);
    icon.SetImage(look.sprites.Get(item.key));
    icon.SetActiveFrame(item.key == equippedKey);
    icon.SetActiveMask(!item.isOwned);
    icon.SetActiveLockIcon(!item.isOwned && look.useLockIcon);
    icon.SetActiveAd(item.isOfferedForAd);
    // The key is copied, because the item list may be gone when the tap comes.
    icon.onClick = [this, key = item.key] { onClick(key); };
    _updater.Add(icon);
    _cells.push_back({item.key, icon, PageLength() - 1});
  }
  SelectPage(0);
}

void ShopPages::Clear() {
  // The updater drops the destroyed cells by itself.
  for (const Ref<Node>& page : _pages) page->DestroyNow();
  _pages.clear();
  _cells.clear();
}

std::vector<ShopSelectIcon*> ShopPages::AddPage(const Look& look) {
  Node& page = look.pageResource.Clone(look.parent);
  // Named by its place, so that each cell has a path of its own.
  page.SetName(fmt::format("Page{}", PageLength()));
  _pages.emplace_back(page);

  std::vector<ShopSelectIcon*> slots;
  for (const Node* child : page.Children()) {
    auto* icon = child->Get<ShopSelectIcon>();
    if (!icon) continue;
    icon->Init();
    // ReCreate shows only the cells it fills, so spare ones on the last page stay hidden.
    icon->SetActiveIcon(false);
    slots.push_back(icon);
  }
  return slots;
}

void ShopPages::SelectPage(int index) {
  // With 3 pages, 7 becomes 2 and -1 becomes 0. The inner max keeps the upper bound at 0 when
  // there are no pages.
  _currentIndex = std::clamp(index, 0, std::max(PageLength() - 1, 0));
  for (int page = 0; page < PageLength(); ++page) _pages[page]->SetActive(page == _currentIndex);
}

void ShopPages::SelectPageOf(std::string_view key) {
  if (const Cell* cell = Find(key)) SelectPage(cell->page);
}

void ShopPages::MarkEquipped(std::string_view key) {
  // An unknown key gives null, which matches no cell: every frame goes off and the page stays.
  const Cell* marked = Find(key);
  for (const Cell& cell : _cells) {
    cell.icon->SetActiveFrame(&cell == marked);
    cell.icon->SetActiveSubFrame(false);
  }
  SelectPageOf(key);
}

void ShopPages::MarkPreviewed(std::string_view key) {
  const Cell* marked = Find(key);
  for (const Cell& cell : _cells) cell.icon->SetActiveSubFrame(&cell == marked);
  SelectPageOf(key);
}

void ShopPages::MarkOwned(std::string_view key) {
  const Cell* cell = Find(key);
  if (!cell) return;
  cell->icon->SetActiveMask(false);
  cell->icon->SetActiveLockIcon(false);
  cell->icon->SetActiveAd(false);
}

// The result points into _cells and is valid only until they are next rebuilt.
const ShopPages::Cell* ShopPages::Find(std::string_view key) const {
  const auto found = std::ranges::find(_cells, key, &Cell::key);
  return found == _cells.end() ? nullptr : &*found;
}

}  // namespace App::Layer::Game::UI::AvatarSelect
