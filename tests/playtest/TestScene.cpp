/*
 * Gathers scenes by name while file-scope objects are constructed, for registration with each run.
 */
#include "playtest/TestScene.h"

#include <map>

namespace {

// Built on first use, so the initialisation order between files does not matter.
std::map<std::string, Engine::Builder>& All() {
  static std::map<std::string, Engine::Builder> scenes;
  return scenes;
}

}  // namespace

TestScene::TestScene(std::string name, Engine::Builder builder) { All()[std::move(name)] = std::move(builder); }

void TestScene::RegisterAll() {
  for (const auto& [name, builder] : All()) Engine::Scenes::Register(name, builder);
}
