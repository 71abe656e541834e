/*
 * Builds the battle's UI anew for each test and gives the tests ways to find its nodes and touch
 * them. The constructor registers the content and sets up the model before it builds the tree,
 * then initialises both screens and hands them to one updater. The touch helpers post an event and
 * run a frame, so its effect can be checked when they return.
 */
#pragma once

#include "content/Content.h"
#include "content/battle/BattleScreens.h"
#include "data/GlobalModel.h"
#include "engine/platform/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "support/TestRun.h"
#include "ui/battle/FrontScreenV6.h"
#include "ui/battle/FrontUIV6.h"

namespace App::Layer::Game::UI {

// The battle's two canvases as they are shipped, driven by an updater and touched by real input.
class BattleScreensTest : public TestRun {
 protected:
  BattleScreensTest() {
    Content::Register();
    GlobalModel::Init(true, 0);
    Node& root = Build(Root(), "GameUI", Content::BuildGameUI);
    ui = root.GetInChildren<FrontUIV6>();
    screen = root.GetInChildren<FrontScreenV6>();
    ui->Init();
    screen->Init(true);
    ManagedUpdater& updater = root.Add<ManagedUpdaterRoot>().Updater();
    updater.Add(ui);
    updater.Add(screen);
    RunFrames(1);
  }

  // Paths here start below Canvas, while those for Shown start below Canvas/Size, so callers add
  // "Size/" themselves.
  Node& Control(const std::string& path) { return ui->GetNode().Require("Canvas/" + path); }
  Node& Shown(const std::string& path) { return screen->GetNode().Require("Canvas/Size/" + path); }
  // False as well when the node itself is active but a parent is hidden.
  bool IsShown(const std::string& path) { return Shown(path).IsActiveInHierarchy(); }
  const std::string& TextAt(const std::string& path) { return Shown(path).Get<Text>()->text; }
  static Vec2 CenterOf(Node& node) { return RectTransform::Of(node).ScreenRect().Center(); }

  void Down(Vec2 point) {
    Input::PostTouchDown(point);
    RunFrames(1);
  }
  void Move(Vec2 point) {
    Input::PostTouchMove(point);
    RunFrames(1);
  }
  void Up() {
    Input::PostTouchUp();
    RunFrames(1);
  }
  // Press and release fall in separate frames, as with a real finger.
  void Tap(Node& node) {
    Down(CenterOf(node));
    Up();
  }

  Ref<FrontUIV6> ui;
  Ref<FrontScreenV6> screen;
};

}  // namespace App::Layer::Game::UI
