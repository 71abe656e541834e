// Opens one developer scene, or lists them all. See docs/developer-scenes.md.
#include <cstdlib>

#include "content/Content.h"
#include "content/dev/DevScenes.h"
#include "engine/platform/Application.h"

using App::Content::DevScene;

namespace {

// The game itself uses the same folder name as the main program, while the other scenes share one
// subfolder beneath it.
int Run(const DevScene& scene) {
  const Engine::ApplicationOptions options{
      .folderName = scene.IsTheGame() ? "inkwhirl" : fmt::format("inkwhirl/{}", DevScene::kOwnFolder),
      .window = {fmt::format("Inkwhirl: {}", scene.name), scene.width, scene.height, /*sideBars=*/scene.IsTheGame()}};
  return Engine::RunApplication(options, [&scene] {
    // Content is registered before the scene opens, so that the scene finds it in place.
    App::Content::Register();
    scene.Open();
  });
}

}  // namespace

int main(int argc, char** argv) {
  // argc counts the program's own name: 1 means that no scene was given and 2 that one was. Bad
  // usage and unknown names go to stderr with a failing exit code.
  if (argc == 1) {
    for (const DevScene& scene : App::Content::DevScenes()) fmt::print("{}\n", scene.name);
    return EXIT_SUCCESS;
  }
  if (argc > 2) {
    fmt::print(stderr, "usage: inkwhirl-dev [SCENE]\n");
    return EXIT_FAILURE;
  }
  if (const DevScene* scene = App::Content::FindDevScene(argv[1])) return Run(*scene);
  fmt::print(stderr, "There is no developer scene \"{}\". Run inkwhirl-dev alone to list them.\n", argv[1]);
  return EXIT_FAILURE;
}
