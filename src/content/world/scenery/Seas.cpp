/*
 * Models the sights of five seas and lays them out, each sea registered with LazyContent under a
 * name of its own. The model functions return single meshes. A Build function opens a Landscape on
 * its node, lays a plain of water, lava or cloud, then scatters the meshes over a near belt, a far
 * belt and a skyline. Four of the seas share AddWater and AddIslands and differ in colours, sights
 * and spacing, while the cloud sea lays its own belts.
 */
#include "content/world/scenery/Landscape.h"
#include "content/world/scenery/Props.h"
#include "content/world/scenery/Scenery.h"
#include "foundation/scene/LazyContent.h"

namespace App::Content {
namespace {

using namespace Props;

constexpr Color kSand = Rgb(0xffe9a8);

// A shore, in a halo of shallows or of glow.
MeshBuilder Shore(Color halo, Color land) {
  // The builder is returned unbuilt so that callers can go on adding to it. Its settings carry
  // over too: whoever calls Shore starts with 10 segments and a glow of 0.2 until they set their
  // own.
  MeshBuilder b;
  b.Segments(10).Paint(halo).Glow(0.8f).Disc({0, 0.02f, 0}, 1.35f);
  b.Paint(land).Glow(0.2f).Lathe({{1, 0}, {0.7f, 0.16f}, {0, 0.2f}});
  return b;
}

MeshPtr PalmIsland(Color shallows) {
  MeshBuilder b = Shore(shallows, kSand);
  b.Paint(Rgb(0x4cc85e), Rgb(0x8be870)).Segments(7).Lathe({{0.55f, 0.16f}, {0.35f, 0.34f}, {0, 0.4f}}, {0.1f, 0, 0});
  // Both palms start a little inside the green hill so that no gap shows under the trunks. At the
  // second one's place the hill is about 0.36 high and the palm starts at 0.3.
  b.At({-0.3f, 0.2f, 0.2f}, {0, 170, 0}, Vec3{0.75f}).Append(*Palm());
  return b.At({0.3f, 0.3f, -0.1f}, kZero, Vec3{0.95f}).Append(*Palm()).Build();
}

MeshPtr Lighthouse(Color shallows) {
  MeshBuilder b = Shore(shallows, Rgb(0xb4bdd6));
  b.Segments(7);
  for (int band = 0; band < 4; ++band) {
    // Each band starts where the last one ended. Band 0 runs from y 0.15 to 0.5 and narrows from
    // 0.32 to 0.29, which is the foot of band 1. Band 3 ends at y 1.55 with radius 0.2, exactly
    // where the lamp begins, so a change here must move the lamp and roof as well.
    const float y = 0.15f + 0.35f * band, radius = 0.32f - 0.03f * band;
    b.Paint(band % 2 ? kWhite : Rgb(0xf25a5a)).Lathe({{radius, y}, {radius - 0.03f, y + 0.35f}});
  }
  b.Paint(Rgb(0xffe45a)).Glow(1).Lathe({{0.2f, 1.55f}, {0.17f, 1.78f}});
  return b.Paint(Rgb(0xf25a5a)).Glow(0).Lathe({{0.27f, 1.76f}, {0, 2.05f}}).Build();
}

MeshPtr Sailboat(Color hull) {
  MeshBuilder b;
  // The wake widens towards -x, behind the stern, because the bow points along +x. It reaches x
  // -1.7, so a boat takes up more room than its hull.
  b.Paint(kWhite).Glow(0.8f).Polygon({{-0.5f, 0}, {-1.7f, 0.42f}, {0.75f, 0.1f}, {0.75f, -0.1f}, {-1.7f, -0.42f}},
                                     0.04f);
  b.Paint(hull).Glow(0.2f).Extrude({{0.7f, 0}, {0.25f, 0.24f}, {-0.55f, 0.2f}, {-0.55f, -0.2f}, {0.25f, -0.24f}}, 0,
                                   0.2f);
  // The lean of 12 degrees stays in force for the second sail below.
  b.Paint(kWhite).Glow(0.5f).At(kZero, {12, 0, 0}).Plate({{-0.5f, 0.3f}, {0.08f, 0.3f}, {0.08f, 1.35f}}, 0.03f);
  return b.Paint(Rgb(0xffd84d)).Plate({{0.15f, 0.3f}, {0.6f, 0.3f}, {0.15f, 1.1f}}, 0.03f).Build();
}

MeshPtr LilyPad(Color bloom) {
  MeshBuilder b;
  b.Paint(Rgb(0x7ee055)).Glow(0.3f);
  // The outline passes through the centre, between the points at z 0.25 and -0.25, and that cuts
  // the notch into the leaf.
  b.Polygon({{0, 0},
             {0.95f, 0.25f},
             {0.6f, 0.8f},
             {-0.1f, 1},
             {-0.75f, 0.65f},
             {-1, 0},
             {-0.75f, -0.65f},
             {-0.1f, -1},
             {0.6f, -0.8f},
             {0.95f, -0.25f}},
            0.05f);
  // The flower is one petal drawn six times round a centre that lies just above the pad, whose
  // thickness is 0.05.
  b.Paint(kWhite, bloom).Glow(0.6f).At({-0.3f, 0.08f, 0}).Radial(6, [&](int) {
    b.Quad(kZero, {-0.15f, 0.14f, 0.28f}, {0, 0.36f, 0.55f}, {0.15f, 0.14f, 0.28f});
  });
  return b.Build();
}

MeshPtr LavaRock(Color rock) {
  MeshBuilder b = Shore(Rgb(0xffc93a), rock);
  // The rocks keep the faint glow that Shore left set. The taller one starts at 0.1, below the top
  // of the shore, so that its foot is buried.
  b.Flat()
      .Segments(5)
      .Paint(rock, Mix(rock, kWhite, 0.2f))
      .Lathe({{0.55f, 0.1f}, {0.3f, 0.9f}, {0, 1.5f}}, {0.15f, 0, 0});
  return b.Lathe({{0.35f, 0.1f}, {0, 0.8f}}, {-0.45f, 0, 0.25f}).Build();
}

// The pattern drifts by exactly one tile, so that the loop cannot be seen.
void AddWater(Landscape& sea, Color color, std::string_view pattern, float glow = 0.6f) {
  // One constant feeds both the tile size and the drift, so the two stay equal when it is changed.
  constexpr float kTile = 14;
  Scroll(sea.Plain(color, pattern, kTile, glow), {kTile, 0, 0}, 28);
}

void AddIslands(Landscape& sea, const std::vector<MeshPtr>& islands, float spacing, const MeshPtr& skyline) {
  // The far belt is thinner but its islands are larger. A spacing of 11.5 becomes 18.4 there,
  // while the sizes go from 1.7 to 2.8 up to 3 to 4.5.
  sea.Scatter(Landscape::Near(spacing),
              [&](Vec3 place) { sea.Put(sea.Pick(islands), place, sea.Between(1.7f, 2.8f)); });
  sea.Scatter(Landscape::Far(spacing * 1.6f),
              [&](Vec3 place) { sea.Put(sea.Pick(islands), place, sea.Between(3, 4.5f)); });
  // The skyline mesh is stretched unevenly: 36 by 30 across with only the height varying, which
  // makes broad hills out of a model 1 tall.
  sea.Scatter(Landscape::Skyline(44), [&](Vec3 place) { sea.Put(skyline, place, {36, sea.Between(14, 27), 30}); });
}

// The colours come before the node so that bind_front can fix them and leave a function of the
// node alone.
void BuildOcean(Color water, Color shallows, Node& root) {
  Landscape sea(root, 21);
  AddWater(sea, water, "world/waves");
  const MeshPtr palms = PalmIsland(shallows);
  std::vector<MeshPtr> sights = InColors(Sailboat, {0xf25a5a, 0xff9f2e});
  // The palm island is listed three times to fill half of the six entries that Pick chooses from.
  // The entries share one mesh.
  sights.insert(sights.end(), {palms, palms, palms, Lighthouse(shallows)});
  AddIslands(sea, sights, 11.5f, Peak(Rgb(0x1fa5a0), Rgb(0x3fb860), Rgb(0x86e070)));
}

void BuildLagoon(Node& root) {
  Landscape sea(root, 22);
  AddWater(sea, Rgb(0x08bcc0), "world/waves");
  std::vector<MeshPtr> sights = InColors(LilyPad, {0xff6fae, 0xffd93b, 0xb98bff});
  sights.push_back(PalmIsland(Rgb(0x86f0d2)));
  AddIslands(sea, sights, 9.5f, Peak(Rgb(0x1f8f6a), Rgb(0x35b56a), Rgb(0x86e070)));
}

void BuildCloudSea(Node& root) {
  Landscape sea(root, 23);
  // This plain is not scrolled, unlike the ones that AddWater lays.
  sea.Plain(Rgb(0xa9c4fb), "", 1, 1);
  const MeshPtr cloud = Cloud();
  // Clouds grow to about the spacing of their belt, 13 against 12.5 here and 28 against 27 further
  // out, so that large neighbours close up.
  sea.Scatter(Landscape::Near(12.5f), [&](Vec3 place) { sea.Put(cloud, place, sea.Between(9, 13)); });
  sea.Scatter(Landscape::Far(27), [&](Vec3 place) { sea.Put(cloud, place, sea.Between(19, 28)); });
  const MeshPtr peak = Peak(Rgb(0xc5d2f7), Rgb(0x8b93d6), kWhite);
  sea.Scatter(Landscape::Skyline(40), [&](Vec3 place) { sea.Put(peak, place, sea.Between(24, 36)); });
  const std::vector<MeshPtr> balloons = InColors(HotAirBalloon, {0xff5d7a, 0xffb020, 0x35c3f5});
  // Balloons hang at heights from -16 to -9, so they are seen between the cloud floor and the
  // islands.
  sea.Scatter({12, 70, 24}, [&](Vec3 place) { sea.Float(sea.Pick(balloons), place, sea.Between(-16, -9), 2.8f); });
}

void BuildLavaSea(Node& root) {
  Landscape sea(root, 24);
  AddWater(sea, Rgb(0xffb22e), "world/lava", 1);
  AddIslands(sea, InColors(LavaRock, {0x4a3048, 0x63404f}), 10, Peak(Rgb(0x8a3a34), Rgb(0x43304a), Rgb(0xff8a1f)));
}

}  // namespace

void AddSeas(Node& parent) {
  LazyContent::AddChild(parent, "sea_blu", std::bind_front(BuildOcean, Rgb(0x1f9df0), Rgb(0x6fdcf5)));
  // For the sunset, whose haze turns blue water grey.
  LazyContent::AddChild(parent, "sea_ppl", std::bind_front(BuildOcean, Rgb(0x7c48f0), Rgb(0xf79ac8)));
  LazyContent::AddChild(parent, "sea_grn", BuildLagoon);
  LazyContent::AddChild(parent, "sea_wht", BuildCloudSea);
  LazyContent::AddChild(parent, "sea_red", BuildLavaSea);
}

}  // namespace App::Content
