/*
 * Draws the faces, hair and garments that the figures share. Each function adds shapes to the
 * builders of the Figure it is given, and those that hang something behind the body use its tail
 * builder. Face strokes pass through Draw or DrawPair, which give them a common glow and a group
 * of their own, and numbered decal layers decide what covers what. Wings and rump tails also move
 * the tail's pivot, so a figure can have only one of these.
 */
#include "content/fighters/skins/Features.h"

#include <cmath>

namespace App::Content::Features {
namespace {

using namespace Modelling;
using namespace Paints;

constexpr float kEyeX = 0.074f;
constexpr Color kMouth = Color::Hex(0x4a1430);

// Features keep most of their colour on the shaded side of a face.
void Draw(MeshBuilder& b, const std::function<void()>& strokes) {
  // The group keeps the placement and glow chosen here, and whatever the strokes set, away from
  // the caller's later shapes. A stroke may still choose its own glow, as Blush does.
  b.Group([&] {
    b.At().Glow(0.7f);
    strokes();
  });
}

// Strokes describe the side with positive x only; mirroring supplies the other.
void DrawPair(MeshBuilder& b, const std::function<void()>& strokes) {
  Draw(b, [&] { b.Mirrored(strokes); });
}

// The light catches both eyes on the same side.
void Glints(Figure& f, float eyeX, Vec2 offset, float radius) {
  Draw(f.eyes, [&] {
    // A loop replaces mirroring because the offset must keep its sign. With eyes at 0.074 and an
    // offset of 0.008 the glints fall at 0.082 and -0.066. Layer 3 puts them above irises on layer
    // 2.
    for (float x : {eyeX, -eyeX}) Decal(f.eyes.Paint(kWhite).Glow(1), Vec2{x, 0} + offset, Oval(radius, radius, 6), 3);
  });
}

}  // namespace

void WideEyes(Figure& f, Color iris) {
  // Pupils sit 0.008 nearer the nose than the whites, and the glints follow the pupils.
  constexpr float kPupilX = kEyeX - 0.008f;
  DrawPair(f.eyes, [&] {
    Decal(f.eyes.Paint(kWhite), {kEyeX, 0.008f}, Oval(0.048f, 0.06f, 14), 1);
    Decal(f.eyes.Paint(iris, kInk), {kPupilX, 0.004f}, Oval(0.03f, 0.041f, 12), 2);
  });
  Glints(f, kPupilX, {0.01f, 0.02f}, 0.012f);
}

// Size scales the eye and its glint but not the distance between the eyes.
void BeadEyes(Figure& f, float size) {
  DrawPair(f.eyes, [&] { Decal(f.eyes.Paint(kNavy, kInk), {kEyeX, 0}, Oval(0.027f * size, 0.039f * size, 12), 2); });
  Glints(f, kEyeX, Vec2{0.008f, 0.015f} * size, 0.011f * size);
}

void SweetEyes(Figure& f) {
  BeadEyes(f, 1.15f);
  DrawPair(f.eyes, [&] {
    Line(f.eyes.Paint(kInk), Bow({0.095f, 0.018f}, {0.112f, 0.012f}, {0.126f, 0.022f}, 3), 0.012f, 2);
  });
  Blush(f);
}

void FierceEyes(Figure& f, Color white, Color brows) {
  DrawPair(f.eyes, [&] {
    Decal(f.eyes.Paint(white), {kEyeX, 0.005f},
          {{-0.045f, 0.012f},
           {-0.04f, -0.022f},
           {-0.016f, -0.042f},
           {0.016f, -0.042f},
           {0.04f, -0.022f},
           {0.048f, 0.012f},
           {0.034f, 0.042f}},
          2);
    Decal(f.eyes.Paint(kInk), {kEyeX - 0.008f, 0}, Oval(0.021f, 0.026f, 8), 3);
    // The brow has the highest layer, so it cuts across the top of the white and pupil. It rises
    // from 0.018 near the nose to 0.066 outside, which gives the angry slant.
    Line(f.eyes.Paint(brows), {{0.018f, 0.018f}, {kEyeX, 0.044f}, {0.128f, 0.066f}}, 0.028f, 4);
  });
}

void Smile(Figure& f, float y) {
  Draw(f.head, [&] { Line(f.head.Paint(kMouth), Bow({-0.04f, y}, {0, y - 0.042f}, {0.04f, y}, 6), 0.014f, 2); });
}

void Grin(Figure& f) {
  Draw(f.head, [&] {
    Decal(f.head.Paint(kMouth), {0, -0.09f},
          {{-0.05f, 0.02f},
           {-0.04f, -0.008f},
           {-0.018f, -0.028f},
           {0.018f, -0.028f},
           {0.04f, -0.008f},
           {0.05f, 0.02f},
           {0, 0.014f}},
          1);
    Decal(f.head.Paint(kPink), {0, -0.105f}, Oval(0.024f, 0.012f, 8), 2);
  });
}

void Scowl(Figure& f) {
  // The middle point is above the ends, the reverse of Smile, so the corners turn down.
  Draw(f.head, [&] { Line(f.head.Paint(kMouth), Bow({-0.042f, -0.1f}, {0, -0.062f}, {0.042f, -0.1f}), 0.017f, 1); });
}

void Snarl(Figure& f) {
  // One outline at two sizes: the white copy is smaller than the dark one and leaves a rim as
  // lips. Three dark lines on the next layer then split the white into four teeth.
  const auto mouth = [](float x, float y) {
    return Points{{-x, y}, {-x * 0.7f, -y}, {0, -y * 1.3f}, {x * 0.7f, -y}, {x, y}, {0, y * 0.6f}};
  };
  Draw(f.head, [&] {
    Decal(f.head.Paint(kMouth), {0, -0.09f}, mouth(0.078f, 0.024f), 1);
    Decal(f.head.Paint(kWhite), {0, -0.09f}, mouth(0.064f, 0.015f), 2);
    for (float x : {-0.028f, 0.f, 0.028f}) Line(f.head.Paint(kMouth), {{x, -0.076f}, {x, -0.11f}}, 0.008f, 3);
  });
}

void Blush(Figure& f) {
  DrawPair(f.head, [&] { Decal(f.head.Paint(kPink).Glow(0.3f), {0.112f, -0.058f}, Oval(0.026f, 0.018f, 8), 1); });
}

void Nose(Figure& f, Color color, float radius) {
  f.head.Group([&] { f.head.Paint(color).Segments(7).Sphere({0, -0.035f, kBall}, radius); });
}

void FacePatch(Figure& f, Color skin) {
  f.head.Group([&] { Decal(f.head.Paint(skin).Glow(0.15f), {0, -0.025f}, Oval(0.152f, 0.122f, 14)); });
}

void Hair(Figure& f, Color color) {
  f.head.Group([&] {
    Band(f.head.Paint(color, Lighter(color, 0.15f)).Segments(14).At(kZero, {-42, 0, 0}), -8, 90, 0.222f);
  });
}

void Nape(Figure& f, Color color) {
  // The zone's pole points backward and a little down. Its radius of 0.21 is below the 0.222 of
  // Hair, so it stays underneath where both are worn.
  f.head.Group([&] { Zone(f.head.Paint(color).Segments(12).At(kZero, {-102, 0, 0}), 22, 90, 0.21f); });
}

void Belt(Figure& f, Color strap, std::optional<Color> buckle) {
  f.OnTorso([&](MeshBuilder& b) {
    // The strap is a slice of a ball slightly larger than kBall, so it stands clear of a body of
    // that radius. Passing std::nullopt leaves the strap plain.
    Zone(b.Paint(strap).Segments(12), -28, -13, kBall * 1.06f);
    if (buckle) b.Paint(*buckle).Box({0, -0.072f, 0.2f}, {0.09f, 0.065f, 0.04f});
  });
}

void Bib(Figure& f, Color color) {
  f.OnTorso([&](MeshBuilder& b) { Decal(b.Paint(color).Glow(0.3f), {0, -0.01f}, Oval(0.125f, 0.125f, 12), 1); });
}

void Collar(Figure& f, Color color, float thickness) { f.torso.Paint(color).Torus({0, 0.6f, 0}, 0.1f, thickness, 4); }

void Scarf(Figure& f, Color color, Color fringe) {
  Collar(f, color);
  f.tail.At({0.03f, 0.6f, -0.1f}, {35, 0, 12})
      .Group([&] {
        f.tail.Paint(color).Box({0, -0.13f, 0}, {0.09f, 0.26f, 0.025f});
        // The fringe starts at -0.255 while the cloth ends at -0.26, and the small overlap hides
        // the seam.
        f.tail.Paint(fringe).Box({0, -0.28f, 0}, {0.1f, 0.05f, 0.028f});
      })
      .At();
}

void Skirt(Figure& f, Color color, Color hem, float radius, float hemHeight) {
  constexpr float kWaistHeight = 0.44f, kHemWidth = 0.04f;
  // The waist follows the figure's girth with a small clearance, but the radius is the caller's,
  // so a wide body needs a larger one.
  const float waist = f.WaistRadius() + 0.006f;
  const Vec2 aboveHem{radius - 0.008f, hemHeight + kHemWidth};
  f.torso.Group([&] {
    // Starting at radius 0 closes the skirt from below. Both lathes share aboveHem, which for a
    // radius of 0.23 and a hem at 0.22 is (0.222, 0.26), so cloth and hem meet exactly.
    f.torso.Segments(14).Paint(hem).Lathe({{0, hemHeight + kHemWidth}, {radius, hemHeight}, aboveHem});
    f.torso.Paint(color).Lathe({aboveHem,
                                {Lerp(waist, radius, 0.62f), Lerp(aboveHem.y, kWaistHeight, 0.6f)},
                                {waist, kWaistHeight},
                                {0, kWaistHeight + 0.02f}});
  });
}

void Cape(Figure& f, Color top, Color bottom, float halfWidth) {
  constexpr int kPleats = 7;
  // A thin, pleated crescent round the back.
  const auto section = [](float y, float width, float z, float pleatDepth) {
    std::vector<Vec3> loop(2 * kPleats);
    // Fills the loop from both ends: point i runs along the back and its partner, 13 - i, returns
    // 0.012 in front, which closes the outline. The square of across bends the edges forward by up
    // to 0.08, and odd points are pulled back as pleats. For i = 1 across is about -0.67, so the
    // bend of 0.036 nearly cancels a pleat of 0.035.
    for (int i = 0; i < kPleats; ++i) {
      const float across = 2.f * i / (kPleats - 1) - 1;
      loop[i] = {across * width, y, z + across * across * 0.08f + (i % 2 ? -pleatDepth : 0)};
      loop[loop.size() - 1 - i] = loop[i] + Vec3{0, 0, 0.012f};
    }
    return loop;
  };
  f.tail.Paint(bottom, top)
      .Loft({section(0.15f, halfWidth, -0.26f, 0.035f), section(0.36f, halfWidth * 0.84f, -0.21f, 0.02f),
             section(0.54f, 0.16f, -0.155f, 0.005f), section(0.62f, 0.1f, -0.09f, 0)});
}

void BatWings(Figure& f, Color bones, Color skin, float size) {
  MeshBuilder& b = f.tail;
  f.tailPivot = {0, 0.5f, -0.1f};
  b.Mirrored([&] {
    // Size stretches the wing about its root, which stays at the shoulder beside the pivot.
    b.At({0.04f, 0.5f, -0.11f}, {14, 26, 0}, Vec3{size}).Paint(Darker(skin, 0.15f), skin);
    b.Plate({{0, 0},
             {0.2f, 0.24f},
             {0.44f, 0.12f},
             {0.35f, 0.07f},
             {0.33f, -0.05f},
             {0.24f, 0},
             {0.18f, -0.11f},
             {0.1f, -0.05f},
             {0, -0.08f}},
            0.014f);
    b.Paint(bones).Segments(4).Tube({kZero, {0.2f, 0.24f, 0}, {0.45f, 0.12f, 0}}, 0.028f, 0.012f);
    b.Paint(kIvory).Cone({0.2f, 0.24f, 0}, {0.19f, 0.31f, 0}, 0.02f);
  });
}

// Returns the tail builder so that the caller can go straight on drawing. The reference points
// into f and is valid only as long as f is.
MeshBuilder& RumpTail(Figure& f) {
  f.tailPivot = {0, 0.33f, -0.08f};
  return f.tail;
}

}  // namespace App::Content::Features
