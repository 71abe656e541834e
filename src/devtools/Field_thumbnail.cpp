/*
 * Photographs a filtered list of maps, one small step per frame. OnStart builds the list,
 * StartCaptures resets the counters and raises allCapture, and from then on OnUpdate calls
 * CaptureStep until the list ends or something fails. `index` picks the map and `subCnt` is its
 * clock: Photograph shows the models, requests the picture and hides them again at fixed counts.
 * Exceptions and capture errors both end in Fail, which lowers allCapture.
 */
#include "devtools/Field_thumbnail.h"

#include "data/table/Tables.h"
#include "engine/platform/Screen.h"
#include "engine/render/ScreenCapture.h"
#include "foundation/save/LocalSaveData.h"
#include "foundation/util/Text.h"

namespace App::DevTools {
namespace {

using Layer::Game::Data::MapData;

constexpr const char* kFolder = "IMGs/FieldIcons";
// The frames of one map.
constexpr int kShowFrame = 0;
// Later than the show frame, so the models have been up for some frames when the picture is
// requested.
constexpr int kShotFrame = 5;
constexpr int kHideFrame = 30;
// The count runs from 0 to 35, so a map takes 36 frames, the last few with its models hidden.
constexpr int kLastFrame = 35;

}  // namespace

bool Field_thumbnail::IsValidScreenSize() {
  if (Screen::Width() == thumbnailWidth && Screen::Height() == thumbnailHeight) return true;
  Log::Error("画面解像度が設定と一致しません。要求解像度: W{} x H{} 現在解像度: W{} x H{} ", thumbnailWidth,
             thumbnailHeight, Screen::Width(), Screen::Height());
  return false;
}

void Field_thumbnail::StartCaptures() {
  if (!IsValidScreenSize()) return;
  cnt = index = subCnt = 0;
  allCapture = true;
}

void Field_thumbnail::StopCaptures() {
  allCapture = false;
  cnt = index = subCnt = 0;
}

void Field_thumbnail::OnStart() {
  Layer::Game::Data::Tables tables;
  Layer::Game::Data::MapModel mapModel;
  mapModel.Init(tables);
  // Both ends of the key must match: "ground_A_00_m" is kept, while "ground_A_00_m_city" is left
  // out.
  std::ranges::copy_if(mapModel.MapDataDef, std::back_inserter(filteredMaps), [](const MapData& map) {
    return map.groundKey.starts_with("ground_A_") && map.groundKey.ends_with("_m");
  });
  // Only logs a mismatch early; StartCaptures checks again and refuses to run.
  IsValidScreenSize();
}

void Field_thumbnail::OnUpdate() {
  try {
    if (allCapture) CaptureStep();
  } catch (const std::exception& error) {
    Fail(error.what());
  }
  // Set after the step, so the controls return in the same frame in which a run ends.
  if (controls) controls->SetActive(!allCapture);
}

void Field_thumbnail::CaptureStep() {
  // The first frame only clears the stage, so that models left visible in the scene do not get
  // into the first picture.
  if (cnt++ == 0) return HideModels();
  // Tested before the list is indexed, so an empty list simply ends the run here.
  if (index >= std::ssize(filteredMaps)) {
    allCapture = false;
    return Log::Info("全マップのスクリーンショット完了");
  }

  Log::Info("スクリーンショット開始{}", Progress());
  const MapData& map = filteredMaps[index];
  if (IsBlank(map.mapKey) || IsBlank(map.groundKey) || IsBlank(map.skyKey) || IsBlank(map.seaKey)) {
    Log::Info("データ異常のためスクリーンショットスキップ{}", Progress());
    return NextMap();
  }
  Photograph(map);
  // Compares the count before raising it: 0 to 34 return here, and 35 goes on to the next map.
  if (subCnt++ < kLastFrame) return;
  Log::Info("スクリーンショット完了{}", Progress());
  NextMap();
}

void Field_thumbnail::Photograph(const MapData& map) {
  Log::Info("mapKey:{} skyKey:{} seaKey:{} groundKey:{}", map.mapKey, map.skyKey, map.seaKey, map.groundKey);
  if (subCnt == kShowFrame) {
    sky.Require(this).Require(map.skyKey).SetActive(true);
    sea.Require(this).Require(map.seaKey).SetActive(true);
    ground.Require(this).Require(map.groundKey).SetActive(true);
  } else if (subCnt == kShotFrame) {
    ScreenCapture::Request(LocalSaveData::PersistentDataPath() / kFolder / (map.mapKey + ".png"),
                           [self = Ref(this)](std::string_view error) { self->Fail(error); });
  } else if (subCnt == kHideFrame) {
    // A request still waiting this long after the shot frame means that no picture was taken. The
    // throw reaches OnUpdate, which stops the run.
    if (!ScreenCapture::TakeRequests().empty()) throw std::runtime_error("Nothing was drawn while the map was shown");
    HideModels();
  }
}

void Field_thumbnail::HideModels() {
  for (const ObjectItem<Node>* holder : {&sky, &ground, &sea}) {
    for (Node* model : holder->Require(this).Children()) model->SetActive(false);
  }
}

void Field_thumbnail::NextMap() {
  ++index;
  subCnt = 0;
}

// Leaves `index` as it is, so that Progress names the map at which the run stopped. StartCaptures
// resets it.
void Field_thumbnail::Fail(std::string_view error) {
  Log::Error("Exceptionのためスクリーンショット停止{}", Progress());
  Log::Error("{}", error);
  allCapture = false;
}

}  // namespace App::DevTools
