#pragma once

#include "engine/scene/Node.h"
#include "services/IAdNetwork.h"

namespace App::Services {

// Shows the game's own cards for invented products. The setting "ads" decides whether they load and show.
class LocalAdNetwork : public IAdNetwork {
 public:
  void LoadRewarded() override;
  void ShowRewarded(std::string_view placement) override;
  void LoadInterstitial() override;
  void ShowInterstitial() override;
  void LoadBanner() override;
  void HideBanner() override;

 private:
  void ShowBanner();

  int _cardsShown = 0;
  Engine::Ref<Engine::Node> _bannerView;
};

}  // namespace App::Services
