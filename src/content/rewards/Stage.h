// The pieces that the reward stages are made of.
#pragma once

#include "content/kit/Kit.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSettings.h"

namespace App::Content::Rewards {

// A stage is composed like a phone canvas and seen head-on, so one spot serves both: the origin is the middle of the
// screen, and a canvas unit is this long in the world.
inline constexpr float kWorldPerUnit = 0.01f;

// `depth` is in world units, away from the viewer.
inline Vec3 OnStage(Vec2 spot, float depth = 0) { return {spot * kWorldPerUnit, depth}; }

// Puts `root` on its own layer, lights it, and gives its "Camera", which paints just below the canvas of that order.
Camera& BuildStage(Node& root, int layer, int order, Color background);
// Fills a node with rays that fan out behind everything else, over a glow. They suit any background colour.
void BuildRays(Node& rays, Vec2 spot);
// Darkens the top and the foot of the screen, behind everything but the rays.
void AddVignette(Node& stage, Color shade);
// Sparkles that come and go all over the stage, behind what is on it.
void AddGlitter(Node& stage);
// A canvas that stands in the scene.
Ui AddBoard(Node& parent, std::string name, Vec2 spot, Vec2 size, float depth);

// Bursts, in world units, that play when their node is shown.
ParticleSettings StarBurst(int count, float speed);
ParticleSettings Confetti();

// The buttons under every stage. All start hidden, and all stay clear of the ad banner.
void AddPlainButton(Ui canvas, std::string name, const std::string& label);
// Each look holds its label at "<innerName>/ContentText", between the video mark and `sprite`, if there is one.
void AddAdButton(Ui canvas, std::string name, const std::string& innerName, const std::string& label,
                 std::string_view sprite = {});
void AddNoThanksButton(Ui canvas, std::string name);

}  // namespace App::Content::Rewards
