#include "Frames.h"
#include "engine/platform/OffscreenView.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Runtime.h"
#include "engine/scene/Scenes.h"

using namespace Engine;

namespace {

// One lit layer over the whole screen: the least that any frame of the game can cost on this machine.
void EmptyFrame(benchmark::State& state) {
  Runtime runtime{{}};
  Node& root = Scenes::Persistent();
  root.AddChild("Camera").Add<Camera>();
  root.AddChild("Wall").Add<MeshRenderer>().Set(MeshBuilder{}.Box({0, 0, 2}, {4, 4, 1}).Build());

  OffscreenView view;
  MeasureFrames(state, [&] {
    runtime.RunFrame();
    return view.Draw();
  });
}
REAL_TIME_BENCHMARK(EmptyFrame);

}  // namespace
