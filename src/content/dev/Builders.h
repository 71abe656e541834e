#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

// Adds "Debug" with the developer panels, and the tab that folds them away, to the game's "LayerGame" object.
void AddDebugPanels(Node& layer);

// Each fills a scene.
void BuildRibbonPreview(Node& root);
void BuildSoundCheck(Node& root);
void BuildStartUpDebug(Node& root);
void BuildMowingSandBox(Node& root);
void BuildPrisonSandBox(Node& root);
void BuildWorldEditor(Node& root);
void BuildMapPhotographer(Node& root);

}  // namespace App::Content
