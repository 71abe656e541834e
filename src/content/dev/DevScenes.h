#pragma once

#include <span>
#include <string_view>

#include "foundation/Prelude.h"

// The developer scenes. Only inkwhirl-dev and the playtest driver refer to them, so the game links none of this.
namespace App::Content {

struct DevScene {
  // The folder below the data folder in which a scene without the game keeps its files. Loading a save in the wrong
  // battle mode would refund and rewrite it.
  static constexpr const char* kOwnFolder = "sandbox";

  bool IsTheGame() const { return build == nullptr; }
  // After Content::Register, in place of the first scene.
  void Open() const;

  std::string_view name;
  void (*build)(Node& root) = nullptr;
  int width = 540;
  int height = 960;
};

std::span<const DevScene> DevScenes();
// Null for an unknown name.
const DevScene* FindDevScene(std::string_view name);

}  // namespace App::Content
