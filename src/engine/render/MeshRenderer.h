/*
 * Holds what is needed to draw a mesh: the mesh, its material and an inherited colour.
 */
#pragma once

#include "engine/render/Listed.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Tinted.h"

namespace Engine {

// Draws a mesh at its node's pose.
class MeshRenderer : public Listed<MeshRenderer>, public Tinted {
 public:
  MeshPtr mesh;
  Material material;

  // Replaces all three; a colour or material left out returns to its default.
  MeshRenderer& Set(MeshPtr newMesh, Color newColor = kWhite, Material newMaterial = {}) {
    mesh = std::move(newMesh);
    color = newColor;
    material = std::move(newMaterial);
    return *this;
  }

  auto Authored() { return std::tie(mesh, color, material); }
};

}  // namespace Engine
