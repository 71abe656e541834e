#include <vector>

#include "Frames.h"
#include "engine/physics/Collider.h"
#include "engine/platform/OffscreenView.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

// What a hidden object of a level carries: a model, a trigger and rules that would run every frame and step.
class Busy : public Component {
 public:
  int passes = 0;

 private:
  void OnUpdate() override { ++passes; }
  void OnLateUpdate() override { ++passes; }
  void OnFixedUpdate() override { ++passes; }
};

// The floor of EmptyFrame: one lit layer over the whole screen.
Node& AddFloor(Node& root) {
  root.AddChild("Camera").Add<Camera>();
  root.AddChild("Wall").Add<MeshRenderer>().Set(MeshBuilder{}.Box({0, 0, 2}, {4, 4, 1}).Build());
  return root;
}

// EmptyFrame with a level's worth of templates, pooled effects and spare pieces put away: they should cost nothing.
void HiddenFrame(benchmark::State& state) {
  constexpr int kGroups = 100, kPerGroup = 100;
  Runtime runtime{{}};
  Node& root = AddFloor(Scenes::Persistent());
  const MeshPtr piece = MeshBuilder{}.Capsule({0, -0.3f, 0}, {0, 0.3f, 0}, 0.2f).Build();
  std::vector<Node*> groups;
  for (int group = 0; group < kGroups; ++group) {
    Node& res = *groups.emplace_back(&root.AddChild("res"));
    for (int i = 0; i < kPerGroup; ++i) {
      Node& node = res.AddChild("Piece").SetLocalPosition({i % 10 * 0.3f, i / 10 * 0.3f, 3});
      node.Add<MeshRenderer>().Set(piece);
      node.Add<Collider>().SetCapsule(0.2f, 1);
      node.Add<BlobShadow>();
      node.Add<Busy>();
    }
  }
  // Shown once first, as pooled effects and spent pieces have been.
  runtime.RunFrame();
  for (Node* res : groups) res->SetActive(false);

  OffscreenView view;
  MeasureFrames(state, [&] {
    runtime.RunFrame();
    return view.Draw();
  });
}
REAL_TIME_BENCHMARK(HiddenFrame);

// EmptyFrame with 800 lit copies of one mesh in front of the wall: the counter draw_calls shows how few they take.
void CopiesFrame(benchmark::State& state) {
  constexpr int kCopies = 800, kPerRow = 40;
  Runtime runtime{{}};
  Node& root = AddFloor(Scenes::Persistent());
  const MeshPtr pebble = MeshBuilder{}.Sphere(kZero, 0.05f).Build();
  for (int i = 0; i < kCopies; ++i) {
    const Vec3 position{(i % kPerRow - kPerRow / 2) * 0.1f, (i / kPerRow - 10) * 0.1f, 1};
    root.AddChild("Pebble").SetLocalPosition(position).Add<MeshRenderer>().Set(pebble,
                                                                               FromHsv({i / float(kCopies), 0.6f, 1}));
  }

  OffscreenView view;
  MeasureFrames(state, [&] {
    runtime.RunFrame();
    return view.Draw();
  });
}
REAL_TIME_BENCHMARK(CopiesFrame);

}  // namespace
