/*
 * Builds the plain body for an Outfit and turns the modelled parts into meshes that skins can
 * share. The Figure constructor fills the head, torso and limb builders, costumes append to those
 * same builders, and FigureModel then bakes them with the point each node sits at as the mesh's
 * origin. Assemble adds that same point back as the node's offset, so at rest nothing moves, and
 * the two sides have to change together. Pivots are read when the FigureModel is built, so a
 * costume must set them before that.
 */
#include "content/fighters/skins/Figure.h"

#include "content/fighters/rig/Skeleton.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Shape.h"

namespace App::Content {
namespace {

using namespace Modelling;
using namespace Skeleton;

constexpr Vec3 kHeadCenter{0, 0.8f, 0};
constexpr Vec3 kTorsoCenter{0, 0.445f, 0};
constexpr Vec3 kTorsoRadii{0.14f, 0.195f, 0.122f};
constexpr float kWaistLatitude = -22;
// Keeps faces out of deep shade.
constexpr float kFaceGlow = 0.22f;
constexpr Vec3 kBoneEnd{0, -kBoneLength, 0};
// Knees are always a little bent; this keeps the soles level all the same.
constexpr float kFootPitch = -20;

// A full highlight would break at every joint and show it up.
constexpr float kLimbShine = 0.45f;

const Material kToyPlastic{.rim = 0.32f, .gloss = 0.2f};

struct Roundness {
  int head, torso, limb, hand, costume;
};
constexpr Roundness RoundnessOf(Outfit::Detail detail) {
  return detail == Outfit::Detail::Star ? Roundness{18, 12, 7, 8, 10} : Roundness{12, 8, 5, 6, 6};
}

// Shirt and trousers are shaded as one sphere, so no crease shows where they meet.
Mesh TorsoBall(const Outfit& outfit, int segments) {
  MeshBuilder b;
  Zone(b.Segments(segments).Paint(outfit.trousers), -90, kWaistLatitude);
  Zone(b.Paint(outfit.shirt), kWaistLatitude, 70);
  const MeshPtr zones = b.Build();
  std::vector<Mesh::Vertex> vertices = zones->Vertices();
  // Normals point straight out from the centre of the ball, in place of those of the two zones.
  // This works only while the ball is centred on the origin, so it comes before the constructor
  // moves and squashes it into a torso.
  for (Mesh::Vertex& vertex : vertices) vertex.normal = Normalized(vertex.position);
  return {std::move(vertices), zones->Indices()};
}

// Half a limb. Its round top closes the joint above it at any bend, so its bottom can stay open.
Mesh Bone(Color color, float topRadius, float bottomRadius, int segments) {
  const Vec2 slant = Normalized(Vec2{1, 1.1f});
  // Pairs of position and normal, from the bottom ring to the pole. The upper three points all lie
  // topRadius from the joint, which is why the cap fills the gap at any bend: a thigh of 0.064 has
  // a ring at about (0.043, 0.047) and its pole at 0.064.
  Shape shape = Shape::Revolved({{{bottomRadius, -kBoneLength}, {1, 0}},
                                 {{topRadius, 0}, {1, 0}},
                                 {slant * topRadius, slant},
                                 {{0, topRadius}, {0, 1}}},
                                segments);
  for (Mesh::Vertex& vertex : shape.vertices) {
    vertex.color = color;
    vertex.curved = kLimbShine;
  }
  return {std::move(shape.vertices), std::move(shape.indices)};
}

// The mesh as seen from `pivot`, or null for a part that was left empty.
MeshPtr About(Vec3 pivot, const MeshBuilder& part) {
  return part.TriangleCount() > 0 ? MeshBuilder().At(-pivot).Append(*part.Build()).Build() : nullptr;
}

// Adds the last node of a path whose others are there already.
void AddPart(Node& skin, std::string_view path, Vec3 position, const MeshPtr& mesh,
             const Material& material = kToyPlastic) {
  if (!mesh) return;
  // The path needs a slash: what comes before it names the parent, what follows names the new
  // node.
  const size_t slash = path.rfind('/');
  Node& part = skin.Require(path.substr(0, slash)).AddChild(std::string(path.substr(slash + 1)));
  part.SetLocalPosition(position).Add<MeshRenderer>().Set(mesh, kWhite, material);
}

}  // namespace

Figure::Figure(const Outfit& outfit) : _torsoRadii(kTorsoRadii * Vec3{outfit.girth, 1, outfit.girth}) {
  const Roundness round = RoundnessOf(outfit.detail);
  if (outfit.head)
    head.Group([&] { head.Paint(*outfit.head).Glow(kFaceGlow).Segments(round.head).Sphere(kZero, kBall); });
  torso.At(kTorsoCenter, kZero, _torsoRadii / kBall).Append(TorsoBall(outfit, round.torso)).At();
  AddLimbs(outfit);
  // Costumes start from this roundness, 10 for a star and 6 for a crowd, until they set their own.
  for (MeshBuilder* part : {&head, &crest, &torso, &tail}) part->Segments(round.costume);
}

void Figure::AddLimbs(const Outfit& outfit) {
  const Roundness round = RoundnessOf(outfit.detail);
  const float brawn = outfit.brawn;
  const auto bone = [&](MeshBuilder& b, Color color, float topRadius, float bottomRadius) {
    // Leaves the hand's roundness set for the ball or shoe that AddLimbs puts on the open lower
    // end.
    b.Append(Bone(color, topRadius * brawn, bottomRadius * brawn, round.limb)).Segments(round.hand);
  };
  bone(upperArm, outfit.sleeves, 0.052f, 0.043f);
  bone(forearm, outfit.sleeves, 0.044f, 0.038f);
  bone(thigh, outfit.trousers, 0.064f, 0.052f);
  bone(shin, outfit.trousers, 0.053f, 0.044f);
  forearm.Paint(outfit.hands).Sphere(kBoneEnd, 0.058f * brawn);
  // Turned by 70 degrees, the ellipsoid's y runs towards the toes and its z downwards. Only width
  // and length grow with brawn; the depth hangs on kAnkleHeight, so stout figures stand no lower.
  shin.Paint(outfit.shoes).At(kBoneEnd, {90 + kFootPitch, 0, 0});
  shin.Ellipsoid({0, 0.028f, 0}, {0.064f * brawn, 0.092f * brawn, kAnkleHeight + 0.004f}).At();
}

void Figure::OnTorso(const std::function<void(MeshBuilder&)>& parts) {
  torso.At(kTorsoCenter, kZero, _torsoRadii / kBall).Group([&] { parts(torso); }).At();
}

FigureModel::FigureModel(const Figure& figure)
    : _head(About(kNeck - kHeadCenter, figure.head)),
      _eyes(About(kZero, figure.eyes)),
      _crest(About(figure.crestPivot, figure.crest)),
      _glass(About(kZero, figure.glass)),
      _torso(About(kWaist, figure.torso)),
      _tail(About(figure.tailPivot, figure.tail)),
      _upperArm(figure.upperArm.Build()),
      _forearm(figure.forearm.Build()),
      _thigh(figure.thigh.Build()),
      _shin(figure.shin.Build()),
      _crestPivot(figure.crestPivot),
      _tailPivot(figure.tailPivot) {}

void FigureModel::Assemble(Node& skin) const {
  // The hips carry no mesh, and AddPart would skip them, so the node is made directly. Parents
  // come before children from here on.
  skin.AddChild(kHips).SetLocalPosition(kWaist);
  AddPart(skin, kTorso, kZero, _torso);
  AddPart(skin, kTail, _tailPivot - kWaist, _tail);
  AddPart(skin, kHead, kNeck - kWaist, _head);
  AddPart(skin, kEyes, kHeadCenter - kNeck, _eyes);
  AddPart(skin, kCrest, kHeadCenter + _crestPivot - kNeck, _crest);
  AddPart(skin, kGlass, kHeadCenter - kNeck, _glass, Material::Glass());
  for (const Limb& arm : {kRightArm, kLeftArm}) {
    AddPart(skin, arm.upper, arm.OnSide(kShoulder - kWaist), _upperArm);
    AddPart(skin, arm.lower, kBoneEnd, _forearm);
  }
  for (const Limb& leg : {kRightLeg, kLeftLeg}) {
    AddPart(skin, leg.upper, leg.OnSide(kHip - kWaist), _thigh);
    AddPart(skin, leg.lower, kBoneEnd, _shin);
  }
}

}  // namespace App::Content
