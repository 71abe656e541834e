#pragma once

#include <string>

#include "engine/scene/Scenes.h"

// A scene that only the tests and `playtest --scene NAME` know: a gallery or a fixture. Define one at file scope:
//
//   const TestScene kScene("showcase", [](Node& root) { ... });
class TestScene {
 public:
  TestScene(std::string name, Engine::Builder builder);

  // Makes them all loadable in the current run.
  static void RegisterAll();
};
