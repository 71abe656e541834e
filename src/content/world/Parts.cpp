/*
 * Adds child nodes that carry a mesh or particles and returns them, so that the caller can go on
 * placing them, and sets existing nodes in endless motion through an Animator with a looping clip.
 */
#include "content/world/Parts.h"

#include "engine/anim/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace App::Content {
namespace {

Clip Looping(float seconds) { return {.seconds = seconds, .loop = true}; }

}  // namespace

Node& AddMesh(Node& parent, std::string name, MeshPtr mesh, Color tint, Material material) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<MeshRenderer>().Set(std::move(mesh), tint, std::move(material));
  return node;
}

Node& AddParticles(Node& parent, std::string name, ParticleSettings settings) {
  Node& node = parent.AddChild(std::move(name));
  node.Add<ParticleSystem>().Set(std::move(settings));
  return node;
}

Node& AddTemplates(Node& parent, std::string name) { return parent.AddChild(std::move(name)).SetActive(false); }

// The angle climbs evenly and drops back to zero when the clip starts over, so only whole turns,
// such as 360 degrees about one axis, run without a jump.
void Turn(Node& node, Vec3 degrees, float seconds) {
  node.Add<Animator>().SetClip(Looping(seconds).Rotate("", {{0, kZero}, {seconds, degrees, EaseType::Linear}}));
}

void Sway(Node& node, Vec3 offset, float seconds) {
  node.Add<Animator>().SetClip(Looping(seconds).Move("", {{0, kZero}, {seconds / 2, offset}, {seconds, kZero}}));
}

void Scroll(Node& node, Vec3 offset, float seconds) {
  node.Add<Animator>().SetClip(Looping(seconds).Move("", {{0, kZero}, {seconds, offset, EaseType::Linear}}));
}

}  // namespace App::Content
