/*
 * Holds the table of developer scenes, finds one by its exact name and opens it. The entry without
 * a build function stands for the game, which starts through its splash scene and has the debug
 * panels added to its main scene. The others are built directly below the scene root. Pointers and
 * spans handed out refer to the constant table, so they stay good for the whole run.
 */
#include "content/dev/DevScenes.h"

#include <algorithm>

#include "content/MainScene.h"
#include "content/Sounds.h"
#include "content/dev/Builders.h"
#include "devtools/Field_thumbnail.h"
#include "engine/scene/Scenes.h"
#include "foundation/sound/SoundIF.h"

namespace App::Content {
namespace {

using DevTools::Field_thumbnail;

// An entry without a size takes the 540 by 960 of DevScene.
constexpr DevScene kScenes[] = {
    {"game"},
    {"ribbons", BuildRibbonPreview},
    {"sounds", BuildSoundCheck},
    {"startup", BuildStartUpDebug},
    {"mowing-sandbox", BuildMowingSandBox},
    {"prison-sandbox", BuildPrisonSandBox},
    {"world-editor", BuildWorldEditor, 720, 720},
    {"map-photographer", BuildMapPhotographer, Field_thumbnail::thumbnailWidth, Field_thumbnail::thumbnailHeight},
};

void OpenGameWithPanels() {
  Scenes::Register("MainScene", [](Node& root) {
    // The panels hang on a node that BuildMainScene makes, so they have to come second.
    BuildMainScene(root);
    AddDebugPanels(root.Require("System/App/LayerGame"));
  });
  Scenes::Load("VeskSplash");
}

}  // namespace

void DevScene::Open() const {
  if (IsTheGame()) return OpenGameWithPanels();
  // No game runs here to say whether sound is wanted, so the answer is fixed to yes.
  SoundIF::SetSoundSwitch([] { return true; });
  // The sound goes below the persistent node and is built ahead of the scene that may use it.
  Build(Scenes::Persistent(), "Sound", BuildSound);
  Build(Scenes::Root(), std::string(name), build);
}

std::span<const DevScene> DevScenes() { return kScenes; }

const DevScene* FindDevScene(std::string_view name) {
  const DevScene* found = std::ranges::find(kScenes, name, &DevScene::name);
  return found == std::end(kScenes) ? nullptr : found;
}

}  // namespace App::Content
