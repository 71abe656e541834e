// Fighters to look at. Right and Left go through the weapon types, each in a skin that has it; C calls a crowd,
// A swaps in the arena's fighters, S leaves the player alone. B gives both buffs, K knocks the player down, P shows
// the plates and the alerts, and W wins.
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "playtest/TestScene.h"
#include "playtest/scenes/Duel.h"

using namespace App;
using namespace App::Layer::Game::Actor;

namespace {

using enum eMultiWeaponType;
constexpr std::pair<eMultiWeaponType, const char*> kWeapons[] = {
    {RightRotate, "sf_blue"},    {LeftRotate, "bamboo"},     {Spear, "pencil"},           {RightFunnel, "chain"},
    {LeftFunnel, "sausage"},     {RightMiniFunnel4, "bee"},  {LeftMiniFunnel4, "galaxy"}, {RightMiniFunnel2, "bubble"},
    {LeftMiniFunnel2, "wrench"}, {RightBoomerang, "banana"}, {LeftBoomerang, "bone"},     {RightDoubleSword, "katana"},
    {LeftDoubleSword, "icicle"}, {BonusRotate, "grass_01"}};

class DuelDirector : public Component {
 private:
  void OnStart() override {
    _duel = Duel::AddTo(GetNode());
    Restart();
  }

  void OnUpdate() override {
    if (Input::KeyPressed("Right")) Restart(1);
    if (Input::KeyPressed("Left")) Restart(-1);
    if (Input::KeyPressed("C")) SetOpponents(12);
    if (Input::KeyPressed("S")) SetOpponents(0);
    if (Input::KeyPressed("A")) {
      _isArena = !_isArena;
      Restart();
    }
    if (Input::KeyPressed("B")) {
      _duel->Ai().EfficacyTask.Add(EfficacyDefence(5));
      _duel->Ai().EfficacyTask.Add(EfficacyMoveSpeedIncrease(5, 0.75f));
    }
    if (Input::KeyPressed("K")) _duel->Ai().Knockback(kZero, kZero, false, 1000.f, false);
    if (Input::KeyPressed("P")) ShowPlates();
    if (Input::KeyPressed("W")) {
      _duel->Fighter().Pause(true);
      _duel->Fighter().AnimDance04();
    }
  }

  void OnLateUpdate() override {
    Node& camera = GetNode().Require("Camera");
    const Vec3 focus = _duel->Fighter().GetNode().Position() + Vec3{0, 0.4f, _opponents > 0 ? 1 : 0};
    camera.SetPosition(focus + Vec3{0, 1.2f, -1} * (_opponents > 0 ? 4.5f : 2.2f)).LookAt(focus);
  }

  void SetOpponents(int count) {
    _opponents = count;
    Restart();
  }

  void Restart(int weaponStep = 0) {
    _weapon = (_weapon + std::size(kWeapons) + weaponStep) % std::size(kWeapons);
    const std::string stem = kWeapons[_weapon].second;
    ActorParam player = Duel::Player(kWeapons[_weapon].first), opponent = Duel::Opponent();
    player.isSwing = opponent.isSwing = !_isArena;

    _duel->Spawn(player, std::vector(_opponents, opponent));
    _duel->Factory().ChangeWeaponAvatar(_duel->Fighter(), stem + "_start", stem + "_src", stem + "_end");
    _duel->Fight();
    if (_isArena) return;
    for (int id = 0; id <= _opponents; ++id) _duel->PlatformAi(id).SetActiveHpSlider(true);
  }

  void ShowPlates() {
    for (int id = 0; id <= _opponents; ++id) {
      _duel->Fighter(id).ActorNamePlate()->GetNode().SetActive(true);
      if (id % 2 == 1) _duel->Fighter(id).ShotEffExMark();
    }
  }

  Ref<Duel> _duel;
  size_t _weapon = 0;
  int _opponents = 1;
  bool _isArena = false;
};

const TestScene kScene("duel", [](Node& root) {
  MeshBuilder floor;
  floor.Segments(48);
  for (int ring = 0; ring < 20; ++ring)
    floor.Paint(Color::Hex(ring % 2 ? 0xf3dfae : 0xe9d09a)).Ring(kZero, ring, ring + 1);
  root.AddChild("Floor").Add<MeshRenderer>().Set(floor.Build(), kWhite, Material::Matte());
  root.AddChild("Camera").Add<Camera>();
  root.Add<DuelDirector>();
});

}  // namespace
