/*
 * Photographs platform backgrounds and arena maps as round icons. Each family sets up one map and
 * one fixed camera, then changes the scenery on that same map between shots, so whatever a shot
 * leaves behind is there for the next. AsPorthole cuts out each picture before it is saved.
 */
#include "Families.h"
#include "Studio.h"
#include "content/world/Maps.h"
#include "data/GlobalModel.h"
#include "data/ground/GroundUtil.h"
#include "engine/scene/Scenes.h"
#include "map/Map.h"
#include "map/PtPMap.h"

namespace App::Icons {
namespace {

using namespace Layer::Game;

// Long enough for snow to fall and smoke to rise.
constexpr int kSettleFrames = 150;

// The camera backs away from the point at aimHeight along its own line of sight, so that point
// stays in the centre at any pitch. Distance 15, pitch 19 and height 0.4 put it about 5.3 up and
// 14.2 back.
template <class MapType>
MapType& SetUp(Studio& studio, const Builder& builder, float distance, float pitch, float aimHeight) {
  const Quat tilt = Euler(pitch, 0, 0);
  studio.GetCamera().fieldOfView = 50;
  studio.GetCamera().GetNode().SetRotation(tilt).SetPosition(kUp * aimHeight - tilt * kForward * distance);
  MapType& map = *Build(studio.Stage(), "Map", builder).Get<MapType>();
  map.Init();
  return map;
}

// Cuts the picture into a disc with a white border.
Picture AsPorthole(Picture picture) {
  const float radius = static_cast<float>(picture.width) / 2;
  for (int pixel = 0; pixel < picture.width * picture.height; ++pixel) {
    const Vec2 place = Vec2{pixel % picture.width, pixel / picture.width} + 0.5f;
    // Pixels from the rim, negative outside the disc.
    const float inside = radius - Length(place - radius);
    // White for the outer twentieth of the radius, blending over one pixel: at radius 256 it is
    // full up to 11.8 pixels inside and gone from 12.8.
    const float border = Clamp01(radius * 0.05f - inside);
    uint8_t* rgba = &picture.rgba[4 * pixel];
    for (int channel = 0; channel < 3; ++channel)
      rgba[channel] = static_cast<uint8_t>(Lerp(rgba[channel], 255, border));
    rgba[3] = static_cast<uint8_t>(255 * Clamp01(inside));
  }
  return picture;
}

}  // namespace

void MakeAreaIcons() {
  Studio studio("area", 512, OffscreenView::Background::AsInGame);
  auto& map = SetUp<PtPMap>(studio, Content::BuildPlatformMap, 15, 19, 0.4f);
  const auto shoot = [&](const BgInfo& area, eMapColor groundColor) {
    map.SelectBg(area.BgName);
    map.DestroyAllGrounds();
    map.CreateGround({GroundUtil::BuildGroundName(eGroundShape::Cylinder, groundColor, "", eGroundSize::Small,
                                                  area.StyleName, false)});
    studio.Save(AsPorthole(studio.Shoot(kSettleFrames)),
                fmt::format("{}_{}", area.StyleName, GroundUtil::ColorToStr(area.Color, false)));
  };

  for (const Node* background : map.GetNode().Require("MapBG/BG").Children()) {
    const BgInfo area = PtPMapBackGround::BgNameParser::TryParse(background->Name()).value();
    shoot(area, area.Color);
  }
  // The open sea comes after the loop, so that this sky and sea stay out of the pictures of the
  // backgrounds.
  map.CreateSky("sky_blu");
  map.CreateSea("sea_blu");
  shoot({.Color = eMapColor::gray}, eMapColor::orange);
}

void MakeMapIcons() {
  Studio studio("map", 256, OffscreenView::Background::AsInGame);
  auto& map = SetUp<Map>(studio, Content::BuildArenaMap, 13.5f, 32, -0.8f);
  for (const Data::MapData& row : GlobalModel::MapModel().MapDataDef) {
    map.CreateGround(row.groundKey);
    map.CreateSky(row.skyKey);
    map.CreateSea(row.seaKey);
    studio.Save(AsPorthole(studio.Shoot(kSettleFrames)), row.mapKey);
  }
}

}  // namespace App::Icons
