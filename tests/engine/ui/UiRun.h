#pragma once

#include "engine/platform/Input.h"
#include "engine/ui/Canvas.h"
#include "support/TestRun.h"

// A run with an overlay canvas of two screen pixels to the unit: 270 x 480 on the 540 x 960 screen.
class UiRun : public TestRun {
 protected:
  Engine::Node& AddCanvas(int order) {
    return Root().AddChild("Canvas").Add<Engine::Canvas>().SetOverlay({270, 480}, order).GetNode();
  }

  // In the middle of its parent, but for `position`.
  static Engine::RectTransform& AddRect(Engine::Node& parent, Engine::Vec2 size, Engine::Vec2 position = {}) {
    return Engine::RectTransform::Of(parent.AddChild("Rect")).SetSize(size).SetAnchoredPosition(position);
  }
  template <class T>
  static T& Add(Engine::Node& parent, Engine::Vec2 size, Engine::Vec2 position = {}) {
    return AddRect(parent, size, position).GetNode().Add<T>();
  }

  void Down(Engine::Vec2 point) {
    Engine::Input::PostTouchDown(point);
    RunFrames(1);
  }
  void Move(Engine::Vec2 point) {
    Engine::Input::PostTouchMove(point);
    RunFrames(1);
  }
  void Up() {
    Engine::Input::PostTouchUp();
    RunFrames(1);
  }
  void Tap(Engine::Vec2 point) {
    Down(point);
    Up();
  }

  static constexpr Engine::Vec2 kMiddle{270, 480};
  Engine::Node& _canvas = AddCanvas(0);
};
