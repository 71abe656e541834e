/*
 * Starts the game: registers its content, then loads the splash scene.
 */
#include "content/Content.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"

int main() {
  return Engine::RunApplication({.folderName = "inkwhirl", .window = {.title = "Inkwhirl"}}, [] {
    App::Content::Register();
    Engine::Scenes::Load("VeskSplash");
  });
}
