#pragma once

#include "foundation/system/GlobalSystemService.h"

namespace App::DevTools {

// Serves the back key to the popups of a scene that has no application shell.
class BackKeyRoot : public ManagedUpdaterRoot {
 private:
  void OnStart() override {
    GlobalSystemService::SetSystem(_backButtonManager);
    _updater.Add(_backButtonManager);
  }

  BackButtonManager _backButtonManager;
};

}  // namespace App::DevTools
