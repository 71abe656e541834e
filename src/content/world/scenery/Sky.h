#pragma once

#include <optional>

#include "engine/render/Environment.h"
#include "engine/render/ParticleSettings.h"
#include "foundation/Prelude.h"

namespace App::Content {

// The air over a landscape: its colours and light, and what hangs in it.
struct Sky {
  static Sky Day();
  static Sky Dawn();
  static Sky Sunset();
  static Sky Night();

  // The same light and clouds under another gradient.
  Sky Repainted(uint32_t top, uint32_t middle, uint32_t bottom) const;
  // Adds it all to `root`.
  void Build(Node& root) const;

  Atmosphere atmosphere;
  Color clouds = kWhite;
  std::optional<Color> sun;  // or the moon
  bool stars = false;
};

// Fills the air round the platforms with things that sink (or, at a negative speed, rise): snow, leaves, embers.
void AddWeather(Node& root, std::string_view sprite, std::vector<Color> colors, float size, float sinkSpeed);

}  // namespace App::Content
