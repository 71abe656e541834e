// What the local ad network puts on the screen.
#pragma once

#include "services/local/ModalScreen.h"

namespace App::Services {

// A full-screen ad with a countdown.
class AdCard : public ModalScreen {
 public:
  struct Showing {
    // How many ads came before; it picks the product.
    int turn = 0;
    float seconds = 0;
    bool canCloseEarly = false;
    Engine::Action onWatched;
    Engine::Action onClosed;
  };

  void Play(Showing showing);

 private:
  void OnUpdate() override;
  void Refresh();

  Showing _showing;
  float _secondsLeft = 0;
};

// The strip at the bottom. It keeps the screen's safe area clear of itself, and changes its product now and then.
class AdBanner : public Engine::Component {
 private:
  void OnUpdate() override;
  void OnDisable() override;
};

}  // namespace App::Services
