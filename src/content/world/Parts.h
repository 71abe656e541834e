// The few pieces that the worlds and their effects are put together from.
#pragma once

#include <string>

#include "engine/anim/Clip.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSettings.h"
#include "foundation/Prelude.h"

namespace App::Content {

// How far a flat picture floats above a ground so as not to flicker into it.
inline constexpr float kDecalHeight = 0.012f;

Node& AddMesh(Node& parent, std::string name, MeshPtr mesh, Color tint = kWhite, Material material = {});
Node& AddParticles(Node& parent, std::string name, ParticleSettings settings);
// The hidden parent of a family of templates, which are active themselves.
Node& AddTemplates(Node& parent, std::string name = "res");

// Endless motions. A node takes only one.
void Turn(Node& node, Vec3 degrees, float seconds);
// Out to the offset and back.
void Sway(Node& node, Vec3 offset, float seconds);
// To the offset, and again from the start: for what repeats at that distance.
void Scroll(Node& node, Vec3 offset, float seconds);

}  // namespace App::Content
