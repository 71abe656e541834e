// Galleries of the maps. In each, the space key moves on to the next exhibit and the return key to the next view.
#include <functional>

#include "content/effects/BattleEffects.h"
#include "content/effects/Coins.h"
#include "content/effects/Rescue.h"
#include "content/world/Maps.h"
#include "content/world/MowingField.h"
#include "content/world/Parts.h"
#include "data/ground/GroundUtil.h"
#include "effect/CoinEffect.h"
#include "effect/pool/BonusCoinEffect.h"
#include "effect/pool/HitEffect.h"
#include "effect/pool/ShockWaveEffect.h"
#include "effect/pool/TrackCoinEffect.h"
#include "effect/rescue/GirlInPrison.h"
#include "engine/platform/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshBuilder.h"
#include "foundation/scene/Layers.h"
#include "map/Map.h"
#include "map/PtPMap.h"
#include "map/breakable/BonusLevelBreakables.h"
#include "map/gimmick/GimmickEffect.h"
#include "map/gimmick/GimmickMessage.h"
#include "playtest/TestScene.h"

namespace {

using namespace App;
using namespace App::Content;
using namespace App::Layer::Game;

struct View {
  Vec3 position;
  Vec3 euler;
};
constexpr View kFight{{0, 7.4f, -10.3f}, {40, 0, 0}};
constexpr View kFightAtTheRim{{-3.8f, 7.4f, 3.5f}, {40, 130, 0}};
constexpr View kFlyOver{{0, 4, -12}, {15, 0, 0}};
constexpr View kClose{{0, 2, -6.5f}, {6, 0, 0}};
constexpr View kAbove{{0, 26, -18}, {56, 0, 0}};

// Shows one exhibit at a time and moves the camera between fixed views. The scene must supply at
// least one exhibit and one view before the start, since the first exhibit runs at once and both
// sizes are used as divisors.
class Gallery : public ManagedUpdaterRoot {
 public:
  std::vector<std::function<void()>> exhibits;
  std::vector<View> views;
  Ref<Node> camera;

 private:
  void OnStart() override {
    // The updaters are gathered once, at the start, so the scene has to build what needs updating
    // before then.
    for (auto* entry : GetNode().GetAllInChildren<ManagedMonoUpdater>()) _updater.Add(entry);
    exhibits.front()();
  }

  void OnUpdate() override {
    ManagedUpdaterRoot::OnUpdate();
    // The counter only grows and the remainder wraps it: with three exhibits the presses give 1,
    // 2, 0 and so on. An exhibit runs once for each press, not in every frame.
    if (Input::KeyPressed("Space")) exhibits[++_exhibit % exhibits.size()]();
    if (Input::KeyPressed("Return")) ++_view;
    const View& view = views[_view % views.size()];
    // The view is set in every frame, so nothing else can move the camera for long while a gallery
    // runs.
    camera->SetLocalPosition(view.position).SetLocalEuler(view.euler);
  }

  size_t _exhibit = 0;
  size_t _view = 0;
};

// Hands back a gallery that still has no exhibits; the caller adds them while it builds the scene.
Gallery& AddGallery(Node& root, std::vector<View> views) {
  auto& gallery = root.Add<Gallery>();
  gallery.views = std::move(views);
  gallery.camera = root.AddChild("Camera");
  auto& camera = gallery.camera->Add<Camera>();
  camera.fieldOfView = 39.9f;
  camera.cullingMask = Layers::kWorldMask;
  return gallery;
}

template <class T>
T& AddInitialised(Node& root, std::string name, const Builder& builder) {
  // The component has to sit on the built node itself, not on a child, because it is fetched from
  // there and used without a check.
  T& component = *Build(root, std::move(name), builder).Get<T>();
  component.Init();
  return component;
}

// Lays four grounds of one style in a row. The shapes go in steps of two and wrap at nine, so a
// first shape of 7 gives 7, 0, 2 and 4.
void ShowLevel(PtPMap& map, std::string_view style, eMapColor color, int firstShape) {
  std::vector<std::string> names;
  for (int i = 0; i < 4; ++i) {
    names.push_back(GroundUtil::BuildGroundName(static_cast<eGroundShape>((firstShape + 2 * i) % 9), color, "",
                                                eGroundSize::Mid, style, false));
  }
  // The old grounds go first, so that levels shown one after another do not pile up.
  map.DestroyAllGrounds();
  map.CreateGround(names);
  map.SelectBg(std::string(style), color);
}

const TestScene kBackgrounds("backgrounds", [](Node& root) {
  Gallery& gallery = AddGallery(root, {kFight, kFightAtTheRim, kFlyOver, kClose});
  auto& map = AddInitialised<PtPMap>(root, "Map", BuildPlatformMap);
  // The exhibits come from the backgrounds found in the map, so a new one joins the gallery by
  // itself. Its name must parse, because the result is used without a check.
  for (const Node* background : root.Require("Map/MapBG/BG").Children()) {
    const BgInfo info = *PtPMapBackGround::BgNameParser::TryParse(background->Name());
    // The number of exhibits so far serves as the first shape, so neighbouring backgrounds are
    // shown with different grounds.
    const int shape = static_cast<int>(gallery.exhibits.size());
    gallery.exhibits.push_back([&map, info, shape] { ShowLevel(map, info.StyleName, info.Color, shape); });
  }
});

// Every shape with all that can stand on it, and a peg at each fighter's place.
const TestScene kArenas("arenas", [](Node& root) {
  Gallery& gallery = AddGallery(root, {kAbove, kFight, kFlyOver});
  auto& map = AddInitialised<Map>(root, "Map", BuildArenaMap);
  Node& pegs = root.AddChild("pegs");
  const char* grounds[] = {"A_01_cheker01_m", "B_06_ring01_s",   "C_boss_01_m",  "D_03_stripe01_s", "E_02_dot01_l",
                           "F_04_cheker01_s", "G_02_stripe01_m", "H_05_dot01_s", "I_00_ring01_s"};
  for (int index = 0; index < std::ssize(grounds); ++index) {
    // The exhibit runs long after this function has returned. Map, root and pegs refer to objects
    // in the scene and may be captured by reference, but index and name are locals and must be
    // copied.
    gallery.exhibits.push_back([&, index, name = std::string("ground_") + grounds[index]] {
      map.CreateGround(name);
      // Adding index / 4 shifts the sky by one after each round of four: grounds 0, 4 and 8 share
      // the first sea but get skies 0, 1 and 2. Both parents need at least four children.
      map.CreateSky(root.Require("Map/MapBG/Sky").Child((index + index / 4) % 4).Name());
      map.CreateSea(root.Require("Map/MapBG/Sea").Child(index % 4).Name());
      // Gimmicks and items of the previous ground are cleared before new ones are placed.
      map.ClearGimmick();
      map.ClearItem();
      const eGroundSize size = map.GetGroundStyle(name).size;
      // The loop number is both the place and the kind of the item, so each kind stands at a place
      // of its own.
      for (int item = 0; item < ItemKindCount; ++item) map.SpawnItem(size, item, static_cast<eItem>(item));
      map.SpawnGimmick("Bumper_red", size, 4);
      map.SpawnGimmick("Vault_blue", size, 5);
      map.SpawnGroundOutlineGimmick(name, index % 2 ? eOutlineWallPattern::RightLeft : eOutlineWallPattern::TopBottom);

      // The pegs of the last ground are destroyed immediately, so they are gone before the new
      // ones are added under the same parent.
      pegs.DestroyChildrenNow();
      const MeshPtr peg = MeshBuilder().Capsule({0, 0.2f, 0}, {0, 0.8f, 0}, 0.2f).Build();
      AddMesh(pegs, "player", peg, Color::Hex(0x2f7bff)).SetPosition(map.GetPcActorSpawnPoint());
      for (Vec3 place : map.GetNpcActorSpawnPoints(index)) AddMesh(pegs, "foe", peg, kRed).SetPosition(place);
    });
  }
});

const TestScene kEffects("effects", [](Node& root) {
  using namespace App::Effect;
  Gallery& gallery = AddGallery(root, {{{0, 7.5f, -7}, {46, 0, 0}}});
  ShowLevel(AddInitialised<PtPMap>(root, "Map", BuildPlatformMap), "forest", eMapColor::green, 0);
  Node& pools = Build(root, "Effects", BuildBattleEffects);
  auto& burst = AddInitialised<BonusCoinEffect>(root, "Burst", BuildBonusCoinBurst);
  auto& rain = *Build(root, "Rain", BuildCoinRain).Get<CoinEffect>();
  // Makes an exhibit for one effect. The key is copied because the returned lambda outlives this
  // call, and the effect is looked up when it is shot.
  const auto gimmick = [&pools](effectType key) {
    return [&pools, key] { pools.GetInChildren<GimmickEffect>()->Shot({key, kZero}); };
  };
  const Vec3 chest{0, 0.5f, 0};
  // The first exhibit is empty because the gallery runs it at the start; the effects begin with
  // the first key press. The position is a local and is copied, while pools, burst and rain live
  // in the scene.
  gallery.exhibits = {
      [] {},
      [&, chest] { pools.Require("eff_hit").Get<HitEffect>()->Shot(chest, {}); },
      [&, chest] { pools.Require("eff_criticalhit").Get<HitEffect>()->Shot(chest, {}); },
      [&, chest] {
        pools.GetInChildren<ShockWaveEffect>()->Shot(chest, {1, 0, 1});
      },
      [&] { pools.GetInChildren<LevelupEffect>()->Shot(kZero); },
      gimmick(effectType::bump),
      gimmick(effectType::break_all),
      gimmick(effectType::coin_all),
      [&] { pools.GetInChildren<TrackCoinEffect>()->Shot(kForward, {}, &pools, {}); },
      [&] { burst.Shot(BonusCoinEffect::ePattern::low); },
      [&] { burst.Shot(BonusCoinEffect::ePattern::mid); },
      [&] { burst.Shot(BonusCoinEffect::ePattern::high); },
      [&] { rain.StartCoinLose({}, {}); },
      [&] { rain.StartCoinWin({}, {}); },
      [&] { rain.StartCoinWinUp({}, {}); },
  };
});

// Touches every gimmick of a map once a frame, for as many frames as it is told.
class Hammer : public Component {
 public:
  int framesLeft = 0;

 private:
  void OnUpdate() override {
    // At zero the hammer rests, so it costs nothing until an exhibit gives it frames.
    if (framesLeft <= 0) return;
    --framesLeft;
    // The gimmicks are looked up anew in each frame, so ones spawned since the last blow are hit
    // as well.
    for (auto* gimmick : GetNode().Require("Map/MapBG/Gimmick/src").GetAllInChildren<GimmickMessage>()) {
      // Each entry names the root as the one who touched, at the root's position. One entry per
      // frame makes the number of frames the number of blows.
      gimmick->TriggerLogs.push_back({GetNode(), GetNode().Position(), 0});
    }
  }
};

// Walls, pillars and vaults of a boss ground that crumble under a few blows at each press.
const TestScene kWalls("walls", [](Node& root) {
  Gallery& gallery = AddGallery(root, {kFight, kFightAtTheRim, kClose});
  auto& map = AddInitialised<Map>(root, "Map", BuildArenaMap);
  Node& effects = Build(root, "Effects", BuildBattleEffects);
  // The map reports an effect and this passes it to the pool. It is connected before the first
  // exhibit spawns any gimmick.
  map.OnCallGimmickEffect = [&effects](Gimmick&, const GimmickEffectInput& input) {
    effects.GetInChildren<GimmickEffect>()->Shot(input);
  };
  auto& hammer = root.Add<Hammer>();
  const std::string ground = "ground_A_boss_01_m";
  // Rebuilds the ground and everything on it. As the first exhibit it also comes round again after
  // the blows and puts the crumbled walls back.
  gallery.exhibits.push_back([&, ground] {
    map.CreateGround(ground);
    map.CreateSky(root.Require("Map/MapBG/Sky").Child(0).Name());
    map.CreateSea(root.Require("Map/MapBG/Sea").Child(0).Name());
    map.ClearGimmick();
    map.SpawnGroundOutlineGimmick(ground, eOutlineWallPattern::TopBottom);
    map.SpawnGimmick("Vault_red", eGroundSize::Mid, 4);
    map.SpawnGimmick("Vault_green", eGroundSize::Mid, 5);
  });
  // The number is set, not added, so an early press replaces the blows still due. If each round is
  // left to finish, the totals are 1, 10, 19 and 30.
  for (int blows : {1, 9, 9, 11}) gallery.exhibits.push_back([&hammer, blows] { hammer.framesLeft = blows; });
});

const TestScene kMowing("mowing", [](Node& root) {
  using namespace BonusLevelBreakable;
  Gallery& gallery = AddGallery(root, {kFight, kAbove});
  ShowLevel(AddInitialised<PtPMap>(root, "Map", BuildPlatformMap), "bonus", eMapColor::green, 0);
  auto& field = AddInitialised<BonusLevelBreakables>(root, "Field", BuildMowingField);
  const auto plant = [&] {
    PositionCells cells;
    for (const Node* kind : root.Require("Field/res").Children()) {
      // Each kind gets a strip of two rows, 0.4 apart, and the next kind starts 0.8 further on, so
      // the whole field is an even grid. The second kind, for example, stands at -2.2 and -1.8.
      const float z = 0.8f * static_cast<float>(kind->SiblingIndex()) - 3;
      // Halving the counter gives eleven columns from -2 to 2, and its remainder chooses the row.
      for (int i = 0; i < 22; ++i) cells.push_back({kind->Name(), 0.4f * (i / 2 - 5), z + 0.4f * (i % 2)});
    }
    field.CreateBreakables(cells);
  };
  const auto mow = [&] {
    for (auto* object : root.Require("Field/src").GetAllInChildren<BonusLevelBreakableObject>()) {
      // Only what stands within 1.3 units of the world's origin breaks, so a round patch is mown
      // and the rest stays for comparison.
      if (Length(object->GetNode().Position()) < 1.3f) object->Break();
    }
  };
  // The two alternate: one press mows the patch and the next plants the field afresh.
  gallery.exhibits = {plant, mow};
});

const TestScene kRescue("rescue", [](Node& root) {
  // The first view centres the cage where it hangs in the air, drifted aside with its balloons.
  Gallery& gallery = AddGallery(root, {{{-1.9f, 2.6f, -9}, {4, 0, 0}}, kFight});
  ShowLevel(AddInitialised<PtPMap>(root, "Map", BuildPlatformMap), "city", eMapColor::gray, 0);
  auto& rescue = AddInitialised<GirlInPrison>(root, "Rescue", BuildRescue);
  // Sets the scene back to a locked cage. The girl has to be created first, because the pose and
  // the call for help apply to her.
  const auto lockUp = [&] {
    rescue.ReCreateGirlRandom();
    rescue.RandomGirlMotionFear();
    // The model container may be absent, and then the call for help is skipped.
    if (auto* girl = rescue.GetGirlModelContainer()) girl->SelectHelp(PrisonGirlModelContainer::eHelpType::Small);
    rescue.ResetBreak();
    rescue.SetPrisonYToMid();
    rescue.SetGirlTrackPrison(true);
  };
  // The second exhibit breaks the cage open, and the press after it locks up a newly chosen girl.
  gallery.exhibits = {lockUp, [&] { rescue.DoBreakAndEscapeRandomSequence(0.05f); }};
});

}  // namespace
