#pragma once

#include <optional>
#include <string_view>

#include "engine/core/Callback.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

namespace App::Services {

// A service's screen in front of the game, which stands still until it closes. It gives exactly one answer.
class ModalScreen : public Engine::Component {
 public:
  template <class Screen = ModalScreen>
  static Screen& Open(std::string_view templateName) {
    return Engine::Templates::Instantiate(templateName, Engine::Scenes::Persistent()).template Add<Screen>();
  }

  // The button at `path` closes the screen and runs `answer`.
  void AnswerWith(std::string_view path, const Engine::Action& answer);
  // The same, and the back key stands for this button whenever it is shown.
  void DismissWith(std::string_view path, const Engine::Action& answer);

 protected:
  void OnUpdate() override;
  bool IsOpen() const { return _hold.has_value(); }

 private:
  void OnCreate() override { _hold.emplace(GetNode()); }
  void Close(const Engine::Action& answer);

  std::optional<Engine::FrameHold> _hold;
  Engine::Ref<Engine::Node> _dismissButton;
  Engine::Action _onDismissed;
};

}  // namespace App::Services
