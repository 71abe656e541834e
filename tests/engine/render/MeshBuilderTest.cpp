/*
 * Measures built meshes instead of comparing vertex lists: a solid by its signed volume and its
 * normals, a flat outline by its area. That leaves the triangulation free to change as long as
 * surfaces stay closed, face outwards and cover what they should. Groups are checked through the
 * bounds and vertex colours they leave behind.
 */
#include "engine/render/MeshBuilder.h"
#include "engine/render/Outline.h"
#include "support/TestRun.h"

using namespace Engine;

namespace {

// Comes out right only for a closed surface whose every triangle faces outwards.
float Volume(const Mesh& mesh) {
  // Each triangle adds the signed tetrahedron it spans with this point. On a closed surface the
  // choice of point cancels out; with a point off the origin, a missing cap is less likely to go
  // unnoticed because it would have added nothing.
  const Vec3 anywhere{3, -2, 1};
  const std::vector<Vec3> corners = mesh.Corners();
  float volume = 0;
  for (size_t i = 0; i < corners.size(); i += 3) {
    volume += Dot(corners[i] - anywhere, Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i])) / 6;
  }
  return volume;
}

bool NormalsFollowFaces(const Mesh& mesh) {
  const std::vector<Vec3> corners = mesh.Corners();
  for (size_t i = 0; i < corners.size(); ++i) {
    const Vec3* face = &corners[i - i % 3];
    const Vec3 normal = mesh.Vertices()[mesh.Indices()[i]].normal;
    // A triangle without area fails too, since its cross product is zero.
    if (std::abs(Length(normal) - 1) > 1e-3f || Dot(normal, Cross(face[1] - face[0], face[2] - face[0])) <= 0)
      return false;
  }
  return true;
}

// Area 5, with a notch and a point in the middle of an edge.
const std::vector<Vec2> kHorseshoe{{0, 0}, {1.5f, 0}, {3, 0}, {3, 2}, {2, 2}, {2, 1}, {1, 1}, {1, 2}, {0, 2}};

TEST(MeshBuilder, SolidsAreClosedAndFaceOutwardsHoweverTheyArePlaced) {
  constexpr float kBall = 4 * kPi / 3;
  using B = MeshBuilder;
  const struct {
    const char* name;
    std::function<void(B&)> add;
    float volume;
  } solids[] = {
      {"box",
       [](B& b) {
         b.Box(kUp, {1, 2, 3});
       },
       6},
      {"rounded box",
       [](B& b) {
         // The straight blocks make 1 + 6 * 0.5 = 4, the twelve quarter cylinders 3 * 0.25 * pi,
         // and the eight corners one ball of half radius, kBall / 8.
         b.RoundedBox(kUp, {2, 2, 2}, 0.5f, 8);
       },
       4 + 0.75f * kPi + kBall / 8},
      {"ellipsoid",
       [](B& b) {
         b.Ellipsoid(kUp, {1, 2, 1});
       },
       2 * kBall},
      {"faceted dome", [](B& b) { b.Flat().Dome(kUp, 1); }, kBall / 2},
      {"capsule pointing down", [](B& b) { b.Capsule(kUp, -kUp, 1); }, kBall + 2 * kPi},
      {"cylinder",
       [](B& b) {
         b.Cylinder(kZero, {3, 4, 0}, 1);
       },
       5 * kPi},
      {"cone",
       [](B& b) {
         b.Cone(kZero, {0, 0, 3}, 1);
       },
       kPi},
      {"torus", [](B& b) { b.Torus(kUp, 2, 1, 48); }, 4 * kPi * kPi},
      {"tube",
       [](B& b) {
         b.Tube({{0, 0, 0}, {1, 0, 0}, {2, 0, 0}}, 1);
       },
       2.4f * kPi},
      {"extrusion", [](B& b) { b.Extrude(kHorseshoe, -1, 1); }, 10},
      {"clockwise plate",
       [](B& b) {
         b.Plate({kHorseshoe.rbegin(), kHorseshoe.rend()}, 1);
       },
       5},
  };
  for (const auto& [name, add, volume] : solids) {
    SCOPED_TRACE(name);
    MeshBuilder b;
    // The scale 1 * 0.5 * 2 leaves the volume unchanged and mirroring doubles it. Reflection
    // reverses triangles, so the copy's have to be turned back for the two volumes to add up
    // rather than cancel.
    b.Segments(48).Mirrored([&] { add(b.At({1, 2, 3}, {20, 30, 40}, {1, 0.5f, 2})); });
    EXPECT_NEAR(Volume(*b.Build()), 2 * volume, 0.03f * volume);
    EXPECT_TRUE(NormalsFollowFaces(*b.Build()));
  }
}

TEST(MeshBuilder, ConcaveOutlinesAreFilledExactly) {
  std::vector<Vec2> closedTwice = kHorseshoe;
  closedTwice.push_back(closedTwice.front());
  for (const auto& outline : {kHorseshoe, closedTwice, Outline::Star(7, 2, 0.3f)}) {
    const std::vector<Vec3> corners = MeshBuilder{}.Polygon(outline).Build()->Corners();
    float area = 0;
    for (size_t i = 0; i < corners.size(); i += 3) {
      // Signed, so a triangle facing down fails at once instead of quietly reducing the sum.
      const float upward = Cross(corners[i + 1] - corners[i], corners[i + 2] - corners[i]).y / 2;
      EXPECT_GT(upward, 0);
      area += upward;
    }
    EXPECT_NEAR(area, Outline::SignedArea(outline), 1e-4f);
  }
}

TEST(MeshBuilder, GroupsNestAndRestoreWhatTheyChanged) {
  MeshBuilder b;
  // The yaw turns the inner 2 forward into 2 to the right, so the red box is centred at x = 12.
  // The white one after the group is back at 10.
  b.At({10, 0, 0}, {0, 90, 0}).Group([&] { b.Paint(kRed).At({0, 0, 2}).Box(kZero, kOne); });
  const MeshPtr mesh = b.Box(kZero, kOne).Build();

  EXPECT_THAT(mesh->BoundsMin(), IsNear(Vec3(9.5f, -0.5f, -0.5f), 1e-4f));
  EXPECT_THAT(mesh->BoundsMax(), IsNear(Vec3(12.5f, 0.5f, 0.5f), 1e-4f));
  EXPECT_EQ(mesh->Vertices().front().color, kRed);
  EXPECT_EQ(mesh->Vertices().back().color, kWhite);
}

}  // namespace
