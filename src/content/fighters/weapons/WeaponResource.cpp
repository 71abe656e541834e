#include <map>

#include "content/fighters/Resources.h"
#include "content/fighters/weapons/Armoury.h"
#include "engine/render/MeshRenderer.h"

namespace App::Content {
namespace {

// From the armoury's measure to the world's.
constexpr Vec3 kScale{0.215f};
constexpr int kTipSegments = 8;

const Material kTipFinish{.rim = 0.25f, .gloss = 0.4f};
// Links are open underneath.
const Material kPieceFinish{.rim = 0.15f, .gloss = 0.3f, .doubleSided = true};

using Pieces = std::shared_ptr<const std::vector<MeshPtr>>;

// Gives a line its stripes and joints. The weapon lays its pieces in the order of its children, so that order says
// which mesh of the pattern this one shows.
class PiecePattern : public Component {
 public:
  Pieces pieces;

  auto Authored() { return std::tie(pieces); }

 private:
  void OnEnable() override {
    const size_t place = GetNode().Parent()->SiblingIndex();
    GetNode().Get<MeshRenderer>()->mesh = (*pieces)[place % pieces->size()];
  }
};

struct WeaponModel {
  std::string stem;
  MeshPtr start;
  MeshPtr end;
  Pieces pieces;
};

MeshPtr TipPointing(Vec3 way, Armoury::Tip tip) {
  MeshBuilder b;
  b.Segments(kTipSegments).At(kZero, ToEuler(LookRotation(kUp, way)), kScale).Group([&] { tip(b); });
  return b.Build();
}

// With its coarser versions, which come into play at the same sizes on screen.
MeshPtr Scaled(const Mesh& piece) {
  const MeshPtr scaled = MeshBuilder().At(kZero, kZero, kScale).Append(piece).Build();
  return piece.Coarser() ? Mesh::WithCoarser(*scaled, Scaled(*piece.Coarser()), piece.CoarserPixels()) : scaled;
}

// A mesh that repeats in the pattern stays one mesh, and so one draw call.
Pieces Scaled(std::vector<MeshPtr> pieces) {
  std::map<MeshPtr, MeshPtr> scaled;
  for (MeshPtr& piece : pieces) {
    MeshPtr& known = scaled[piece];
    if (!known) known = Scaled(*piece);
    piece = known;
  }
  return std::make_shared<const std::vector<MeshPtr>>(std::move(pieces));
}

std::vector<WeaponModel> BuildModels() {
  std::vector<WeaponModel> models;
  for (const Armoury::Family& family : {Armoury::Arms(), Armoury::Oddments(), Armoury::Wonders()}) {
    for (const auto& [stem, start, end, pieces] : family) {
      models.push_back({stem, TipPointing(kRight, start), TipPointing(-kRight, end), Scaled(pieces)});
    }
  }
  return models;
}

}  // namespace

void BuildWeaponResource(Node& resource) {
  static const std::vector<WeaponModel> kModels = BuildModels();
  for (const WeaponModel& model : kModels) {
    resource.AddChild(model.stem + "_start").Add<MeshRenderer>().Set(model.start, kWhite, kTipFinish);
    resource.AddChild(model.stem + "_end").Add<MeshRenderer>().Set(model.end, kWhite, kTipFinish);
    Node& piece = resource.AddChild(model.stem + "_src");
    piece.Add<MeshRenderer>().Set(model.pieces->front(), kWhite, kPieceFinish);
    if (model.pieces->size() > 1) piece.Add<PiecePattern>().pieces = model.pieces;
  }
}

}  // namespace App::Content
