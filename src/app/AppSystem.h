#pragma once

#include "app/Startup.h"
#include "foundation/ISplashReady.h"
#include "foundation/system/GlobalSystemService.h"

namespace App {

// The root of the main scene and of the update tree: the back key first, then start-up and, after it, the game.
class AppSystem : public ManagedUpdaterRoot, public ISplashReady {
 public:
  bool IsReadyForSplash() const override { return _isReadyForSplash; }
  const Startup& GetStartup() const { return _startup; }

 private:
  void OnStart() override;
  void OnFinishedStartup();

  BackButtonManager _backButtonManager;
  // The back key ends here when no screen wants it: it never leaves the game.
  BackButtonManager::BackButtonTask _systemBackButtonTask{GlobalSystemService::AppRoot, 0, [] { return true; }};
  Startup _startup;
  bool _isReadyForSplash = false;
};

}  // namespace App
