// Contact sheets of the fighters' art, best seen at --size 1600x1000. Right and Left turn the pages, and Up goes
// round the views: from the front, from above and behind as in a fight, and from the side.
//   "skins"    every character, ten to a page
//   "clips"    every clip as a row of stills, five to a page: the fighters' first, then the prisoners'
//   "weapons"  every weapon skin on a drawn curve
#include "actor/weapon/PCWeapon.h"
#include "actor/weapon/PCWeaponAvatarUtil.h"
#include "content/fighters/Actors.h"
#include "content/fighters/Resources.h"
#include "content/fighters/rig/Graphs.h"
#include "engine/anim/Animator.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "playtest/TestScene.h"

using namespace App;
using namespace App::Content;
using namespace App::Layer::Game::Actor;

namespace {

constexpr Vec3 kViews[] = {{-10, 160, 0}, {-50, 15, 0}, {0, 100, 0}};

// Lays the children of "Exhibits" out on a grid before an orthographic camera.
class Gallery : public Component {
 public:
  int columns = 1;
  int rows = 1;
  Vec2 cell{1};
  float middle = 0;  // the height of an exhibit's own

 private:
  void OnUpdate() override {
    _page += Input::KeyPressed("Right") - Input::KeyPressed("Left");
    _view = (_view + Input::KeyPressed("Up")) % std::size(kViews);
    GetNode().Require("Camera").Get<Camera>()->orthographicSize = cell.y * rows / 2;

    const Quat turn = Euler(kViews[_view].x, 0, 0) * Euler(0, kViews[_view].y, 0);
    int place = -_page * columns * rows;
    for (Node* exhibit : GetNode().Require("Exhibits").Children()) {
      const Vec2 center = cell * Vec2{place % columns - (columns - 1) / 2.f, (rows - 1) / 2.f - place / columns};
      exhibit->SetActive(place >= 0 && place < columns * rows);
      exhibit->SetLocalRotation(turn).SetLocalPosition(Vec3{center, 0} - turn * kUp * middle);
      ++place;
    }
  }

  int _page = 0;
  size_t _view = 0;
};

Node& OpenGallery(Node& root, int columns, int rows, Vec2 cell, float middle) {
  Camera& camera = root.AddChild("Camera").SetLocalPosition({0, 0, -10}).Add<Camera>();
  camera.orthographic = true;
  camera.clear = Camera::Clear::Color;
  camera.backgroundColor = Color::Hex(0xa9dcb4);
  Gallery& gallery = root.Add<Gallery>();
  std::tie(gallery.columns, gallery.rows, gallery.cell, gallery.middle) = std::tie(columns, rows, cell, middle);
  return root.AddChild("Exhibits");
}

const TestScene kSkins("skins", [](Node& root) {
  Node& exhibits = OpenGallery(root, 5, 2, {1.02f, 1.6f}, 0.66f);
  BuildAvatarResource(exhibits);
  BuildPrisonerSkins(exhibits);
});

const TestScene kClips("clips", [](Node& root) {
  constexpr int kStills = 12;
  Node& exhibits = OpenGallery(root, kStills, 5, {1, 1.5f}, 0.68f);
  Node& models = root.AddChild("Models").SetActive(false);
  BuildAvatarResource(models);
  BuildPrisonerSkins(models);

  const auto addStrips = [&](const Node& model, const AnimatorGraph& graph) {
    for (const AnimatorGraph::State& state : graph.states) {
      for (const AnimatorGraph::Motion& motion : state.motions) {
        auto alone = std::make_shared<AnimatorGraph>();
        alone->AddState(state.name, motion.clip);
        for (int still = 0; still < kStills; ++still) {
          Animator& animator = *model.Clone(exhibits).SetActive(false).Get<Animator>();
          animator.SetGraph(alone);
          animator.speed = 0;
          animator.Play(state.name, static_cast<float>(still) / kStills);
        }
      }
    }
  };
  addStrips(models.Require("hero"), *FighterGraph());
  addStrips(models.Require("girl_pigtails"), *PrisonerGraph());
});

const TestScene kWeapons("weapons", [](Node& root) {
  constexpr int kPoints = 28;
  constexpr std::string_view kStart = "_start";
  PCWeapon::POINT_DATA stroke;
  for (int i = 0; i < kPoints; ++i) {
    const float along = 2.f * i / (kPoints - 1) - 1;
    stroke.pos_list.insert(stroke.pos_list.end(), {along * 0.36f, std::sin(along * kPi) * 0.11f});
  }

  Node& exhibits = OpenGallery(root, 4, 4, {1.3f, 0.8f}, 0);
  Node& parts = root.AddChild("Parts").SetActive(false);
  BuildWeaponResource(parts);
  for (const Node* part : parts.Children()) {
    if (!part->Name().ends_with(kStart)) continue;
    const std::string stem = part->Name().substr(0, part->Name().size() - kStart.size());
    Node& weapon = exhibits.AddChild(stem);
    BuildDisplayWeapon(weapon);
    PCWeaponAvatarUtil::ChangeAvatar(weapon, part->Name(), stem + "_src", stem + "_end", parts);
    weapon.Get<PCWeapon>()->InitWeapon(-1);
    weapon.Get<PCWeapon>()->Create(stroke);
  }
});

}  // namespace
