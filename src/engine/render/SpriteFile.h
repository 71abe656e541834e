// Turns SVG and PNG files into pixels.
#pragma once

#include <memory>
#include <string>

#include "engine/math/Math.h"
#include "engine/render/Texture.h"

// `asset` is a path below the assets folder, or an absolute one.
// Both calls throw a FatalError that names a file they cannot read.
namespace Engine::SpriteFile {

Vec2 Measure(const std::string& asset);
// The picture, which measures `size`, at `scale` pixels to a unit. A PNG is only ever halved, never enlarged.
std::shared_ptr<Texture> Rasterize(const std::string& asset, Vec2 size, float scale);

}  // namespace Engine::SpriteFile
