#pragma once

#include "data/catalogue/MapModel.h"
#include "foundation/Prelude.h"
#include "foundation/scene/ObjectItem.h"

namespace App::DevTools {

// Shows each arena map that has the round, middle-sized ground, and saves a picture of it as
// "IMGs/FieldIcons/<map key>.png" in the data folder. The first error ends the run.
class Field_thumbnail : public Component {
 public:
  static constexpr int thumbnailWidth = 250;
  static constexpr int thumbnailHeight = 250;

  // Logs an error when it is not.
  static bool IsValidScreenSize();
  void StartCaptures();
  void StopCaptures();
  bool AllCapture() const { return allCapture; }

  // Shown between runs only, to keep out of the pictures.
  Ref<Node> controls;
  std::vector<Layer::Game::Data::MapData> filteredMaps;

 private:
  void OnStart() override;
  void OnUpdate() override;
  void CaptureStep();
  void Photograph(const Layer::Game::Data::MapData& map);
  void HideModels();
  void NextMap();
  void Fail(std::string_view error);
  std::string Progress() const { return fmt::format("({}/{})", index + 1, filteredMaps.size()); }

  ObjectItem<Node> sky{"Sky"};
  ObjectItem<Node> sea{"Sea"};
  ObjectItem<Node> ground{"Ground"};
  bool allCapture = false;
  int cnt = 0;     // frames of this run
  int index = -1;  // the map
  int subCnt = 0;  // frames of this map
};

}  // namespace App::DevTools
