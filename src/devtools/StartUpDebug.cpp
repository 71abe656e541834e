/*
 * Binds the mode popup's buttons each time it opens, and looks up the application shell in the
 * loaded scenes.
 */
#include "devtools/StartUpDebug.h"

#include "app/AppSystem.h"
#include "devtools/OnClick.h"
#include "engine/scene/Scenes.h"

namespace App::DevTools {

void DebugTarvexModeSelect::Open(const Callback<void(int)>& onSelectResult, Action onClosed) {
  constexpr auto kAboveEveryScreen = static_cast<GlobalSystemService::eBackButtonLayer>(10000);
  for (int index = 0; index < kModeCount; ++index) {
    // Button names count from 1 and results from 0: Select1Button reports 0. OnClick replaces the
    // earlier listener, so a reopened popup reports to the latest callback alone.
    OnClick(this, fmt::format("SafeArea/Pop/Select{}Button", index + 1), [this, onSelectResult, index] {
      onSelectResult(index);
      InnerClose();
    });
  }
  InnerOpen(kAboveEveryScreen, 0, std::move(onClosed));
}

AppSystem* StartUpDebug::TryFindAppSystem() {
  const Node* system = Scenes::Find("System");
  return system ? system->Get<AppSystem>() : nullptr;
}

}  // namespace App::DevTools
