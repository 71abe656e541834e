/*
 * Draws small scenes into an offscreen view and reads pixels or frame counts back. The fixture
 * sets a 100 by 100 screen and adds cameras and cubes to the root. ColorAt draws the current scene
 * and reads one pixel; SeenAt first projects a world point through the main camera, so a test can
 * say what should be visible at a place in the world. The last tests cover sprites and their atlas
 * without drawing a scene.
 */
#include "engine/core/Assets.h"
#include "engine/platform/OffscreenView.h"
#include "engine/platform/Screen.h"
#include "engine/render/BlobShadow.h"
#include "engine/render/Camera.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/SpriteAtlas.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/TestRun.h"

using namespace Engine;

namespace {

constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};

MATCHER_P(LooksLike, color, "") {
  return glm::distance(Vec4(arg.r, arg.g, arg.b, arg.a), Vec4(color.r, color.g, color.b, color.a)) < 0.03f;
}

class Rendering : public TestRun {
 protected:
  Rendering() { Screen::Resize(100, 100); }

  // At z = -10, seeing one layer on black.
  Camera& AddCamera(int layer = 0, int depth = -10) {
    Camera& camera = Root().AddChild("Camera").SetLocalPosition({0, 0, -10}).Add<Camera>();
    camera.cullingMask = MaskOf(layer);
    camera.depth = depth;
    camera.clear = Camera::Clear::Color;
    return camera;
  }
  Node& AddCube(Vec3 position, Color color, int layer = 0, Material material = Material::Unlit()) {
    Node& node = Root().AddChild("Cube").SetLayer(layer).SetLocalPosition(position);
    node.Add<MeshRenderer>().Set(_cube, color, material);
    return node;
  }
  Color ColorAt(Vec2 pixel) {
    // Draws anew on each call, so a test can change the scene between two looks without running
    // frames.
    _view.Draw();
    return _view.ReadPixels().At(pixel.x, pixel.y);
  }
  Color SeenAt(Vec3 world) { return ColorAt(Camera::Main()->WorldToScreenPoint(world)); }

  MeshPtr _cube = MeshBuilder{}.Box(kZero, Vec3{2}).Build();
  OffscreenView _view;
};

TEST_F(Rendering, ThingsAppearWhereTheCameraSaysTheyDo) {
  Camera& camera = AddCamera();
  AddCube({3, 2, 0}, kRed);
  for (bool orthographic : {false, true}) {
    camera.orthographic = orthographic;
    const Vec3 point = camera.WorldToScreenPoint({3, 2, 0});
    // Three right and two up: unequal offsets reveal swapped axes, and the black point on the
    // other side reveals a mirrored picture.
    EXPECT_GT(point.x, point.y);
    EXPECT_GT(point.y, 60);
    EXPECT_FLOAT_EQ(point.z, 10);
    EXPECT_THAT(ColorAt(point), LooksLike(kRed));
    EXPECT_THAT(SeenAt({-3, 2, 0}), LooksLike(kBlack));
  }
  EXPECT_LT(camera.WorldToScreenPoint({0, 0, -11}).z, 0);
}

TEST_F(Rendering, CopiesShareADrawCallAndWhatCannotBeSeenIsNotDrawn) {
  AddCamera();
  for (int i = 0; i < 800; ++i) {
    // Each copy has its own colour and place, and neither may split the shared draw call.
    AddCube({i % 8, i / 100, 10}, {i / 800.f, 1, 1}).SetLocalScale(0.3f);
    AddCube(kZero, kRed).SetActive(false);
  }
  // This cube is behind the camera, the next far to the side and the third on a layer the camera
  // does not see.
  AddCube({0, 0, -20}, kRed);
  AddCube({40, 0, 0}, kRed);
  AddCube(kZero, kRed, 1);
  // Its sphere reaches into the view; the beam itself passes over it.
  AddCube({0, 8, 0}, kRed).SetLocalScale({20, 0.1f, 0.1f});

  const FrameStats stats = _view.Draw();
  EXPECT_EQ(stats.drawCalls, 1);
  EXPECT_EQ(stats.triangles, 800 * 12);
}

TEST_F(Rendering, AMeshIsDrawnAsItsCoarserVersionsWhereItIsSmallOnScreen) {
  constexpr float kCoarserPixels = 20, kCoarsestPixels = 5;
  const auto ball = [](int segments) { return MeshBuilder{}.Segments(segments).Sphere(kZero, 1).Build(); };
  const MeshPtr coarsest = ball(4), coarser = Mesh::WithCoarser(*ball(6), coarsest, kCoarsestPixels);
  const MeshPtr detailed = Mesh::WithCoarser(*ball(12), coarser, kCoarserPixels);
  AddCamera();
  Node& node = Root().AddChild("Ball");
  node.Add<MeshRenderer>().Set(detailed);

  // The sphere round its bounds is 1.7 in radius: 150 pixels one unit away on this screen.
  struct Case {
    float distance, scale;
    const MeshPtr& drawn;
  };
  // 150 / 7 is 21 pixels, still above 20, and 150 / 8 is 19; 150 / 29 and 150 / 31 lie either side
  // of 5. Ten times the size at 30 away gives 50.
  for (const auto& [distance, scale, drawn] : {Case{2, 1, detailed}, Case{7, 1, detailed}, Case{8, 1, coarser},
                                               Case{29, 1, coarser}, Case{31, 1, coarsest}, Case{30, 10, detailed}}) {
    node.SetLocalPosition({0, 0, distance - 10}).SetLocalScale(scale);
    const FrameStats stats = _view.Draw();
    EXPECT_EQ(stats.triangles, drawn->TriangleCount()) << distance << " away at scale " << scale;
  }
  EXPECT_EQ(&detailed->ForRadius(0), coarsest.get());
  EXPECT_EQ(detailed->Corners(), ball(12)->Corners());
}

TEST_F(Rendering, CamerasAndCanvasesArePaintedInOneOrder) {
  const Camera& world = AddCamera();
  Node& canvas = Root().AddChild("Canvas");
  canvas.Add<Canvas>().SetOverlay({100, 100}, 0);
  Image& cover = canvas.Add<Image>();
  cover.solid = true;
  cover.color = kGreen;
  // Depth 5 puts this camera above the canvas at 0, which in turn covers the world camera at -10.
  // Clearing only depth keeps the green around the cube.
  Camera& stage = AddCamera(1, 5);
  stage.clear = Camera::Clear::DepthOnly;
  AddCube(kZero, kRed, 1);
  RunFrames(1);

  EXPECT_EQ(Camera::Main(), &world);
  EXPECT_THAT(ColorAt({50, 50}), LooksLike(kRed));
  EXPECT_THAT(ColorAt({5, 5}), LooksLike(kGreen));
  stage.depth = -5;
  EXPECT_THAT(ColorAt({50, 50}), LooksLike(kGreen));
  stage.clear = Camera::Clear::Color;
  // Clearing the whole screen to a colour hides whatever the world camera would paint, so that one
  // is skipped.
  EXPECT_EQ(_view.Draw().cameras, 1);
}

TEST_F(Rendering, ARenderTargetIsUprightAndKeepsItsTransparency) {
  AddCamera().backgroundColor = kBlue;
  Camera& stage = AddCamera(1);
  stage.clear = Camera::Clear::Transparent;
  stage.target = std::make_shared<Texture>(64, 64, true);
  AddCube({3, 3, 0}, kRed, 1);
  // The picture about fills the view at this distance, so the cube should land where the stage
  // camera saw it. Upside down it would be at (3, -3), where the blue must show through instead.
  Root().AddChild("Picture").Add<SpriteRenderer>().Set(Sprite{stage.target}, {11.5f, 11.5f});

  EXPECT_THAT(SeenAt({3, 3, 0}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({3, -3, 0}), LooksLike(kBlue));
}

TEST_F(Rendering, ATextureLeavesMainMemoryOnceDrawnAndLaterWritesArePatchedIn) {
  AddCamera();
  const auto patch = [](glm::ivec2 corner, glm::ivec2 size, Color color) {
    Texture::Patch patch{corner, size, {}};
    for (int i = 0; i < size.x * size.y; ++i) {
      for (float channel : {color.r, color.g, color.b, color.a}) patch.pixels.push_back(uint8_t(channel * 255));
    }
    return patch;
  };
  auto texture = std::make_shared<Texture>(64, 64);
  texture->Write(patch({0, 0}, {64, 64}, kRed));
  texture->Write(patch({48, 0}, {16, 16}, kBlue));
  // Not drawn yet, so the pixels are still here.
  EXPECT_EQ(texture->Pixels().at((5 * 64 + 50) * 4 + 2), 255);
  // Four bytes a pixel, row by row: byte 2 is the blue of pixel (40, 5), left of the patch that
  // starts at x = 48 and covers (50, 5).
  EXPECT_EQ(texture->Pixels().at((5 * 64 + 40) * 4 + 2), 0);
  Root().AddChild("Picture").Add<SpriteRenderer>().Set(Sprite{texture}, {6, 6});

  // The picture is 6 wide, so this is 5.25 / 6 * 64 = 56 pixels from the left and 8 from the top,
  // inside the blue patch.
  EXPECT_THAT(SeenAt({2.25f, 2.25f, 0}), LooksLike(kBlue));
  EXPECT_TRUE(texture->Pixels().empty());
  EXPECT_FALSE(texture->HasUpload());
  // The pixels have left main memory, so this part has to go up alone, and the red and blue
  // outside it must survive.
  texture->Write(patch({0, 0}, {32, 64}, kGreen));
  EXPECT_TRUE(texture->HasUpload());
  EXPECT_THAT(SeenAt({-1.5f, -1.5f, 0}), LooksLike(kGreen));
  EXPECT_THAT(SeenAt({1.5f, -1.5f, 0}), LooksLike(kRed));
  EXPECT_THAT(SeenAt({2.25f, 2.25f, 0}), LooksLike(kBlue));
  EXPECT_TRUE(texture->Pixels().empty());
  // With nothing left to copy, an atlas leaves the picture on its own.
  EXPECT_EQ(SpriteAtlas{}.Add(texture).page, texture);
}

TEST_F(Rendering, AMirroredMeshStillShowsItsLitOutside) {
  AddCamera();
  Node& cube = AddCube(kZero, kWhite, 0, Material::Matte());
  // Mirroring reverses the triangles. If that turned the cube inside out, this smaller red one
  // would show through its front.
  AddCube(kZero, kRed).SetLocalScale(0.5f);
  const Color plain = SeenAt(kZero);
  cube.SetLocalScale({-1, 1, 1});
  EXPECT_THAT(SeenAt(kZero), LooksLike(plain));
}

TEST_F(Rendering, SeeThroughThingsBlendFromFarToNear) {
  AddCamera();
  AddCube({0, 0, -3}, kRed.WithAlpha(0.5f), 0, Material::Transparent());
  AddCube({0, 0, 3}, kGreen, 0, Material::Transparent());
  AddCube({0, 0, 0}, kBlue, 0, Material::Additive());
  // Green and then additive blue give (0, 1, 1), and half red over that gives grey. The cubes are
  // added out of order, so they have to be sorted across materials.
  EXPECT_THAT(SeenAt(kZero), LooksLike(Color(0.5f, 0.5f, 0.5f)));
}

TEST_F(Rendering, AShadowEndsAtTheRimOfItsGround) {
  Camera& camera = AddCamera();
  camera.backgroundColor = kWhite;
  camera.GetNode().SetPosition({0, 4, -4}).LookAt(kZero);
  AddCube({0, -1, 0}, kWhite);
  // The ground's top spans -1 to 1 and the fighter stands on its corner, so much of the shadow's
  // disc reaches past the rim.
  BlobShadow& shadow = Root().AddChild("Fighter").SetLocalPosition({1, 0, -1}).Add<BlobShadow>();
  shadow.radius = 1.5f;

  EXPECT_LT(SeenAt({0.7f, 0, -0.7f}).r, 0.8f);
  EXPECT_THAT(SeenAt({1.4f, 0, -0.7f}), LooksLike(kWhite)) << "in the air";
  EXPECT_THAT(SeenAt({0.7f, -0.4f, -1}), LooksLike(kWhite)) << "on the cliff";
  // Now below the top, the fighter must not cast a shadow up onto it.
  shadow.GetNode().SetPosition({1, -1, -1});
  EXPECT_THAT(SeenAt({0.7f, 0, -0.7f}), LooksLike(kWhite)) << "after a fall";
}

TEST_F(Rendering, TheEnvironmentShownLastBringsItsSkyAndFog) {
  AddCamera().clear = Camera::Clear::Sky;
  AddCube(kZero, kWhite);
  const auto addSky = [&](Color color, int layer) -> Node& {
    Node& node = Root().AddChild("Sky").SetLayer(layer);
    node.Add<Environment>().atmosphere = {color, color, color, Atmosphere::Fade{0, 18}};
    return node;
  };
  addSky(kRed, 0);
  Node& later = addSky(kGreen, 0);
  // Added last of all, but on a layer the camera does not see, so it must not count.
  addSky(kBlue, 1);

  EXPECT_THAT(ColorAt({5, 5}), LooksLike(kGreen));
  // The cube's front is 9 from the camera, half of the fade from 0 to 18, so half of its white
  // turns to sky.
  EXPECT_THAT(SeenAt(kZero), LooksLike(Mix(kWhite, kGreen, 0.5f)));
  later.DestroyNow();
  EXPECT_THAT(ColorAt({5, 95}), LooksLike(kRed));
}

TEST_F(Rendering, OneViewServesManyRunsAndSizes) {
  for (Color color : {kRed, kGreen}) {
    // The scene starts over while the view lives on, so nothing kept from the red run may appear
    // in the green one.
    Restart();
    Screen::Resize(color == kRed ? 40 : 80, 60);
    _cube = MeshBuilder{}.Paint(color).Box(kZero, Vec3{2}).Build();
    AddCamera();
    AddCube(kZero, kWhite);
    EXPECT_THAT(SeenAt(kZero), LooksLike(color));
    EXPECT_EQ(_view.ReadPixels().width, Screen::Width());
  }
}

TEST_F(Rendering, IconsHaveNoBackground) {
  AddCamera().clear = Camera::Clear::Sky;
  AddCube(kZero, kRed.WithAlpha(0.5f), 0, Material::Transparent());
  const Picture icon = OffscreenView{OffscreenView::Background::Transparent}.ReadPixels();
  // The red must come back at full strength beside its alpha, not multiplied by it.
  EXPECT_THAT(icon.At(50, 50), LooksLike(kRed.WithAlpha(0.5f)));
  EXPECT_THAT(icon.At(5, 5), LooksLike(kClear));
}

TEST_F(Rendering, ACaptureIsWrittenOrItsFailureLogged) {
  ScreenCapture::Request(Home() / "new/folder/map.png");
  // This path uses the file requested above as a folder, so it must fail, with one logged error
  // and no exception.
  ScreenCapture::Request(Home() / "new/folder/map.png/impossible.png");
  _view.Draw();
  EXPECT_GT(std::filesystem::file_size(Home() / "new/folder/map.png"), 0u);
  EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

using Sprites = TestRun;

TEST_F(Sprites, AreDrawnAsFinelyAsTheyAreShownAndShareAPage) {
  const Sprite coin = Sprite::Load("ui/coin");
  for (float pixels : {20.f, 150.f, 900.f}) {
    const Sprite::Region region = coin.GetRegion(pixels / coin.Size().x);
    const float drawn = (region.uvBottomRight.x - region.uvTopLeft.x) * region.texture->Width();
    // A sprite may be drawn slightly coarser than it is shown, but not at twice the size or more.
    EXPECT_THAT(drawn / pixels, testing::AllOf(testing::Gt(0.9f), testing::Lt(2)));
  }
  EXPECT_EQ(coin.GetRegion(0.5f).texture, Sprite::Load("ui/gear").GetRegion(0.5f).texture);
  EXPECT_THAT([] { Sprite::Load("ui/nothing"); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr("ui/nothing")));
}

TEST_F(Sprites, NeverOverwriteEachOtherInTheAtlas) {
  SpriteAtlas atlas;
  std::vector<SpriteAtlas::Entry> entries;
  for (int i = 1; i < 100; ++i) {
    // Sides run from 1 to 390 pixels, and each picture is filled with its own number, which stays
    // below 100 and so fits a byte.
    auto picture = std::make_shared<Texture>(1 + i * 37 % 390, 1 + i * 91 % 390);
    std::ranges::fill(picture->Pixels(), i);
    entries.push_back(atlas.Add(picture));
  }
  for (size_t i = 0; i < entries.size(); ++i) {
    const auto& [page, region] = entries[i];
    // The pixels just outside count too: filtering reads them.
    const glm::ivec2 first = region.uvTopLeft * float(page->Width()) - 1.f,
                     last = region.uvBottomRight * float(page->Width());
    // Entry i holds picture i + 1. The page's width serves both axes, so the page is taken to be
    // square.
    for (glm::ivec2 at : {first, last}) EXPECT_EQ(page->Pixels().at((at.y * page->Width() + at.x) * 4), i + 1);
  }
}

}  // namespace
