#pragma once

#include <string>
#include <vector>

#include "app/Startup.h"
#include "foundation/system/BackButtonManager.h"
#include "ui/home/HomeUI.h"
#include "ui/home/shop/AvatarSelectManager.h"

// The scene "home": the home screen, the shop and the reveals over the real services and save, with no world behind
// them. It grants whatever is asked for, without videos. services.json chooses the mode, as it does in the game.
class HomeAndShop : public App::ManagedUpdaterRoot {
 public:
  using eSkinKind = App::Layer::Game::UI::AvatarSelect::eSkinKind;

  App::Layer::Game::UI::Home::HomeUI& Home() const;
  void Reveal(eSkinKind kind, const std::string& key, bool isGrayoutVersion = false);

  App::Layer::Game::UI::AvatarSelect::AvatarSelectManager shop;
  // Changes the save before the screens first read it.
  Engine::Action prepareSave;
  // What the screens have asked for, and "back" for each back key that none of them took.
  std::vector<std::string> requests;

 private:
  void OnStart() override;
  void WireHome();
  void WireShop();
  void WireReveals();
  void LevelUp(App::Layer::Game::eLevelUpKind kind, bool byAd);
  void Select(eSkinKind kind, const std::string& key);
  void Unlock(eSkinKind kind);
  void Refresh() const;
  template <class T>
  T& Find(const std::string& path) const {
    return App::ObjectItem<T>(path).Require(this);
  }

  App::Startup _startup;
  App::BackButtonManager _backKey;
  App::BackButtonManager::BackButtonTask _unclaimedBackKey;
  Engine::Action _onShopClosed;
};
