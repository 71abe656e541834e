#pragma once

#include <string>

#include "effect/ICoinEffectShot.h"
#include "foundation/update/ManagedUpdater.h"
#include "ui/home/shop/SkinSelectMode.h"

namespace App::Layer::Game {

class AvatarShowRoom;

namespace UI::AvatarSelect {

class SkinSelectPanel;
class SkinSelectUI;

// Drives the shop's panel and its turntable together. It decides nothing about ownership or coins: its owner hears the
// taps, does the work and reports back. The owner keeps it in an updater for the whole run.
class AvatarSelectManager : public ManagedBaseWithUpdater {
 public:
  // Without a coin effect, coins for a video count up at once.
  void Init(AvatarShowRoom& avatarShowRoom, SkinSelectUI& skinSelectUI, Ref<ICoinEffectShot> coinEffectShot,
            int extraCoin, bool useLockIcon);
  void Open(eSkinSelectMode selectState);

  // Shows an item that is not owned.
  void Preview(eSkinKind kind, const std::string& key);
  // The item has been equipped.
  void Select(eSkinKind kind, const std::string& key);
  // The item is owned now.
  void Bought(eSkinKind kind, const std::string& key);
  // The coin video has ended. The save already holds the coins of a successful one.
  void FinishAddExtraCoin(bool success);

  // After the shop has hidden itself.
  Action OnCloseSkinWindow;
  Callback<void(eSkinKind, const std::string& key)> OnSelectSkin;
  Callback<void(eSkinKind)> OnRequestBuyRandom;
  Action OnRequestGetExtraCoin;
  // The panel slides in when it opens.
  bool IsEnabledAdditionAnimation = false;

 private:
  SkinSelectPanel& Panel() const;
  void SetShown(bool shown);
  void Dress(eSkinKind kind, const std::string& key);
  void OnClickClose();
  void OnChangeSkinSelectMode(eSkinKind kind, const std::string& key);

  Ref<AvatarShowRoom> _avatarShowRoom;
  Ref<SkinSelectUI> _skinSelectUI;
  Ref<ICoinEffectShot> _coinEffectShot;
};

}  // namespace UI::AvatarSelect
}  // namespace App::Layer::Game
