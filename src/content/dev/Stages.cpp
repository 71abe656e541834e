// The developer scenes that show a piece of the world.
#include "content/battle/BattleScreens.h"
#include "content/dev/Builders.h"
#include "content/dev/DevPieces.h"
#include "content/effects/Rescue.h"
#include "content/world/BattleWorlds.h"
#include "content/world/Maps.h"
#include "devtools/Field_thumbnail.h"
#include "devtools/GameWorldEditorMgr.h"
#include "devtools/sandbox/BonusLevelSandBox.h"
#include "devtools/sandbox/GirlInPrisonSandBox.h"
#include "engine/render/Camera.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/FrontUIV6.h"

namespace App::Content {
namespace {

using namespace DevTools;
using namespace Layer::Game;

// Without the world's own cage, which only a level puts in its place.
PtPGameWorld* AddPlatformWorld(Node& root) {
  Node& world = root.AddChild("GameWorld");
  BuildPlatformWorld(world);
  // Require finds the node by name, so this comes after the world is built.
  world.Require("GirlInPrison").SetActive(false);
  return world.Get<PtPGameWorld>();
}

// The position has to be set first, because the turn towards the target depends on where the
// camera stands.
void Aim(Node& camera, Vec3 position, Vec3 target) { camera.SetPosition(position).LookAt(target); }

// The path holds for a world that is named "GameWorld" and sits directly below the root, so the
// world must be built before this is called.
Node& BattleCamera(Node& root) { return root.Require("GameWorld/GameEnv/CenterPos/Offset/Main Camera"); }

void ShowFirstArena(Node& scenery) {
  // Switches on one sky, one sea and one ground by name, and switches nothing off.
  for (const char* model : {"Sky/sky_blu", "Sea/sea_blu", "Ground/ground_A_01_cheker01_m"}) {
    scenery.Require(model).SetActive(true);
  }
}

}  // namespace

void BuildMowingSandBox(Node& root) {
  auto& sandbox = root.AddChild("BonusLevelSandBox").Add<BonusLevelSandBox>();
  // The sandbox component is added first and then wired by hand: it gets pointers to the world and
  // the screens that are built after it.
  sandbox.world = AddPlatformWorld(root);
  // The layouts are drawn for this ground: on a smaller one, some plants could not be reached.
  sandbox.GroundName = "ground_A_02_m_bonus";
  Node& screens = root.AddChild("GameUI");
  BuildGameUI(screens);
  // Both pointers are looked up below "GameUI", so BuildGameUI has to run first.
  sandbox.frontUI = screens.GetInChildren<UI::FrontUIV6>(true);
  sandbox.frontScreen = screens.GetInChildren<UI::FrontScreenV6>(true);
}

void BuildPrisonSandBox(Node& root) {
  auto& sandbox = root.AddChild("GirlInPrisonSandBox").Add<GirlInPrisonSandBox>();
  // The world must stand before the next line, which aims the camera inside it.
  sandbox.ptPGameWorld = AddPlatformWorld(root);
  Aim(BattleCamera(root), {7, 6, -16.5f}, {0, 3.6f, 0});
  // The sandbox has its own prisoner next to the world. The one inside the world was switched off
  // by AddPlatformWorld, or two would show.
  Node& rescue = root.AddChild("GirlInPrison");
  BuildRescue(rescue);
  sandbox.girlInPrison = rescue.Get<GirlInPrison>();

  const Ui canvas = AddDevCanvas(root, "Prison sandbox");
  canvas.Child("disableOnPlay", {300, 40}).Label("The world is built at start", 18);
  // The digits 1 to 3 appear twice, plain to move the prisoner and with Shift to put it in place.
  // The pad only posts the keys, so this legend has to match what GirlInPrisonSandBox does with
  // them.
  AddKeyPad(canvas, {{"R", "New prisoner"},
                     {"1", "Hoist high"},
                     {"2", "Hoist to middle"},
                     {"3", "Lower"},
                     {"E", "Wave"},
                     {"1", "Put high", true},
                     {"2", "Put in middle", true},
                     {"3", "Put low", true},
                     {"Return", "Escape"},
                     {"B", "Break"},
                     {"C", "Mend"},
                     {"Backspace", "Mend, put high"}});
}

void BuildWorldEditor(Node& root) {
  root.AddChild("GameWorldEditorMgr").Add<GameWorldEditorMgr>();
  Node& world = root.AddChild("GameWorld");
  BuildArenaWorld(world);
  // The arena world keeps its scenery at "Map/MapBG", while the photographer builds it directly on
  // its studio node. ShowFirstArena takes the node that holds the models in either case.
  ShowFirstArena(world.Require("Map/MapBG"));
  Aim(BattleCamera(root), {0, 8, -11.5f}, {0, -0.6f, 0});
  AddDevCanvas(root, "World editor");
}

void BuildMapPhotographer(Node& root) {
  Node& studio = root.AddChild("Field_thumbnail");
  BuildArenaScenery(studio);
  ShowFirstArena(studio);
  // There is scenery here but no world, and so no camera to borrow as the other stages do.
  Node& camera = root.AddChild("Camera");
  camera.Add<Camera>().fieldOfView = 40;
  Aim(camera, {0, 7.5f, -13}, {0, -0.9f, 0});

  // It draws nothing, so that a touch can stop a run without showing in the pictures.
  auto& photographer = studio.Add<Field_thumbnail>();
  // A square canvas, with the phone canvas's width used both ways.
  const Ui canvas = Ui::Overlay(root, "Canvas", Vec2{Theme::kPhoneCanvas.x}, Theme::Order::kDeveloper);
  // No size is given, so the button fills the canvas. It is added before the start button so that
  // it lies beneath it and leaves it free to be pressed.
  CallOnClick(canvas.Child("Stop").With<Button>(), photographer, &Field_thumbnail::StopCaptures);
  const Ui start = canvas.Child("Start", Anchor::kBottom, {0, 52}, {300, 70});
  CallOnClick(MakeTextButton(start, Theme::kGreenSwatch, "Photograph all"), photographer,
              &Field_thumbnail::StartCaptures);
  // The start button is the one visible thing on this canvas, and the photographer is given its
  // node so that it can be kept out of the pictures.
  photographer.controls = start.GetNode();
}

}  // namespace App::Content
