#pragma once

#include "content/Content.h"
#include "content/world/Maps.h"
#include "foundation/scene/Layers.h"
#include "map/Map.h"
#include "map/PtPMap.h"
#include "support/TestRun.h"

// A run with one of the game's maps, driven as a world would drive it.
class MapRun : public TestRun {
 protected:
  MapRun() { App::Content::Register(); }

  template <class MapType>
  MapType& AddMap(const Engine::Builder& builder) {
    MapType& map = *Engine::Build(Root(), "Map", builder).Get<MapType>();
    map.Init();
    Root().Add<App::ManagedUpdaterRoot>().Updater().Add(map);
    return map;
  }
  auto& AddPlatformMap() { return AddMap<App::Layer::Game::PtPMap>(App::Content::BuildPlatformMap); }
  auto& AddArenaMap() { return AddMap<App::Layer::Game::Map>(App::Content::BuildArenaMap); }

  // Stands in for a part of the player.
  Engine::Node& AddToucher(std::string name, Engine::Vec3 position) {
    Engine::Node& toucher = Root().AddChild(std::move(name));
    toucher.SetLayer(App::Layers::PcActorBodyOrWeapon).SetPosition(position);
    toucher.Add<Engine::Collider>().SetCapsule(0.2f, 1, {0, 0.5f, 0});
    return toucher;
  }
};
