/*
 * Poses character models and weapon skins one at a time, fits the camera to their vertices and
 * saves each picture with an ink outline. Both families end in Photograph, which destroys its
 * subject before the next is built. The source models and weapon parts stay under an inactive
 * node, from which the loops take what they need.
 */
#include <algorithm>
#include <cmath>
#include <limits>

#include "Families.h"
#include "Studio.h"
#include "actor/weapon/PCWeapon.h"
#include "actor/weapon/PCWeaponAvatarUtil.h"
#include "content/fighters/Actors.h"
#include "content/fighters/Resources.h"
#include "content/kit/Theme.h"
#include "data/GlobalModel.h"
#include "engine/anim/Animator.h"
#include "engine/render/Environment.h"
#include "engine/render/MeshRenderer.h"

namespace App::Icons {
namespace {

using namespace Layer::Game::Actor;

constexpr int kPixels = 256;
constexpr int kOutlinePixels = 4;
// The longer side fills 1 / 1.07 of the 256 pixels, about 239, which leaves some 8 at either end,
// enough for the outline.
constexpr float kMargin = 1.07f;
constexpr int kPosingFrames = 2;

// Points the camera, which looks along +z, at everything that is shown of the subject.
void Frame(Camera& camera, const Node& subject) {
  Vec3 low{std::numeric_limits<float>::max()}, high = -low;
  for (const MeshRenderer* renderer : subject.GetAllInChildren<MeshRenderer>()) {
    for (const Mesh::Vertex& vertex : renderer->mesh->Vertices()) {
      const Vec3 point = renderer->GetNode().TransformPoint(vertex.position);
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
  }
  camera.orthographic = true;
  // Half the longer side, since the picture is square: a subject 2 wide and 3 high gets 1.5 * 1.07
  // = 1.605.
  camera.orthographicSize = std::max(high.x - low.x, high.y - low.y) / 2 * kMargin;
  camera.GetNode().SetPosition((low + high) / 2.f - kForward * 5.f);
}

// How much of a pixel the subject covers once it is thickened by the outline.
float ThickenedAlpha(const Picture& picture, int x, int y) {
  float alpha = 0;
  for (int row = std::max(y - kOutlinePixels, 0); row <= std::min(y + kOutlinePixels, picture.height - 1); ++row) {
    for (int column = std::max(x - kOutlinePixels, 0); column <= std::min(x + kOutlinePixels, picture.width - 1);
         ++column) {
      // Full up to 3.5 pixels away, half at 4 and nothing from 4.5 on, which rounds the square
      // searched and softens the edge.
      const float reach = Clamp01(kOutlinePixels + 0.5f - std::hypot(column - x, row - y));
      alpha = std::max(alpha, reach * picture.rgba[(row * picture.width + column) * 4 + 3] / 255);
    }
  }
  return alpha;
}

// An ink outline sets the icon off from a card of any colour.
Picture Outlined(const Picture& picture) {
  Picture outlined{picture.width, picture.height};
  for (int y = 0; y < picture.height; ++y) {
    for (int x = 0; x < picture.width; ++x) {
      const Color subject = picture.At(x, picture.height - 1 - y);
      const float alpha = ThickenedAlpha(picture, x, y);
      // The search includes this pixel at full reach, so the share cannot exceed 1. A subject
      // alpha of 0.5 within a thickened alpha of 1 gives half ink, half subject. Zero alpha must
      // not be divided by.
      const Color color = Mix(Content::Theme::kInk, subject, alpha > 0 ? subject.a / alpha : 0);
      for (float channel : {color.r, color.g, color.b, alpha}) outlined.rgba.push_back(std::lround(channel * 255));
    }
  }
  return outlined;
}

void LightFromTheFront(Studio& studio) {
  studio.Stage().Add<Environment>().atmosphere.lightDirection = {0.4f, -0.6f, 0.7f};
}

// The bounds are measured after the posing frames, and Shoot(0) draws without running another, so
// the pose drawn is the pose measured. The subject is gone on return, so callers must not use it
// again.
void Photograph(Studio& studio, Node& subject, std::string_view name) {
  studio.Shoot(kPosingFrames);
  Frame(studio.GetCamera(), subject);
  studio.Save(Outlined(studio.Shoot(0)), name);
  subject.DestroyNow();
}

// A short wave, so that the tips come out large.
PCWeapon::POINT_DATA Flourish() {
  constexpr int kPoints = 19;
  PCWeapon::POINT_DATA stroke;
  // The angle runs from -225 to 225 degrees, one and a quarter waves, while x goes from -0.25 to
  // 0.25.
  for (int i = 0; i < kPoints; ++i) {
    const float along = 2.f * i / (kPoints - 1) - 1;
    stroke.pos_list.insert(stroke.pos_list.end(), {along * 0.25f, std::sin(along * kPi * 1.25f) * -0.055f});
  }
  return stroke;
}

}  // namespace

void MakeActorIcons() {
  Studio studio("actor", kPixels, OffscreenView::Background::Transparent);
  LightFromTheFront(studio);
  Node& models = studio.Stage().AddChild("Models").SetActive(false);
  Content::BuildAvatarResource(models);
  for (const Node* model : models.Children()) {
    Node& figure = model->Clone(studio.Stage()).SetLocalRotation(Euler(-10, 0, 0) * Euler(0, 196, 0));
    figure.Get<Animator>()->SetBool("pose_anim", true);
    Photograph(studio, figure, model->Name());
  }
}

void MakeWeaponIcons() {
  constexpr float kTipScale = 1.25f;
  Studio studio("weapon", kPixels, OffscreenView::Background::Transparent);
  LightFromTheFront(studio);
  Node& parts = studio.Stage().AddChild("Parts").SetActive(false);
  Content::BuildWeaponResource(parts);
  for (const Data::WeaponAvatarSetDef& skin : GlobalModel::AvatarListModel().WeaponAvatarDef) {
    Node& weapon = studio.Stage().AddChild("weapon");
    Content::BuildDisplayWeapon(weapon);
    PCWeaponAvatarUtil::ChangeAvatar(weapon, skin.start, skin.src, skin.end, parts);
    weapon.Get<PCWeapon>()->InitWeapon(-1);
    weapon.Get<PCWeapon>()->Create(Flourish());
    for (const char* tip : {"start", "end"}) weapon.Require(tip).SetLocalScale(kTipScale);
    // The tip about x applies first, then the turn of 38 degrees in the plane of the picture.
    Photograph(studio, weapon.SetLocalRotation(Euler(0, 0, 38) * Euler(-72, 0, 0)), skin.avatarKey);
  }
}

}  // namespace App::Icons
