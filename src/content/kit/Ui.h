// Authoring UI a line at a time:
//
//   Ui canvas = Ui::Overlay(root, "Canvas", Theme::kPhoneCanvas, Theme::Order::kHome);
//   canvas.Child("Level", Anchor::kTop, {0, -110}, {300, 56}).Label("Level 7", 44, Theme::kTitleText);
//   MakeTextButton(canvas.Child("Start", Anchor::kBottom, {0, 70}, {170, 78}), Theme::kGreenSwatch, "START");
//
// Lengths are in the units of the canvas, y is up, and a position is that of the pivot: the centre unless set.
#pragma once

#include <string>
#include <string_view>

#include "content/kit/Theme.h"
#include "engine/ui/RectTransform.h"

namespace App::Content {

namespace Anchor {
inline constexpr Vec2 kTopLeft{0, 1}, kTop{0.5f, 1}, kTopRight{1, 1};
inline constexpr Vec2 kLeft{0, 0.5f}, kCenter{0.5f, 0.5f}, kRight{1, 0.5f};
inline constexpr Vec2 kBottomLeft{0, 0}, kBottom{0.5f, 0}, kBottomRight{1, 0};
}  // namespace Anchor

// A corner radius that makes a pill or a circle of any rectangle.
inline constexpr float kFullyRound = 10000;

// A UI node under construction: a cheap handle for builders, not to be kept. Child gives the new child; every other
// call gives the same node again.
class Ui {
 public:
  // Adds a rect transform if the node has none. Inside a template there is no canvas yet to tell the unit from, so
  // name the one that it will be placed on.
  explicit Ui(Node& node);
  Ui(Node& node, Vec2 referenceSize);

  // Both add a child of `parent` that is a canvas.
  static Ui Overlay(Node& parent, std::string name, Vec2 referenceSize, int order);
  // `size` is in the units of the phone canvas, and one of them is `worldPerUnit` long in the scene.
  static Ui World(Node& parent, std::string name, Vec2 size, float worldPerUnit);

  Node& GetNode() const { return *_node; }
  operator Node&() const { return *_node; }
  RectTransform& GetRect() const { return RectTransform::Of(*_node); }
  Vec2 Size() const { return GetRect().Size(); }
  // This canvas's units in one unit of the phone canvas: what lets a piece look the same on both.
  float Unit() const { return _unit; }

  // --- Children ---

  // Covering this one.
  Ui Child(std::string name) const;
  // In the middle.
  Ui Child(std::string name, Vec2 size) const { return Child(std::move(name), Anchor::kCenter, {0, 0}, size); }
  Ui Child(std::string name, Vec2 anchor, Vec2 position, Vec2 size) const;
  // An existing descendant.
  Ui At(std::string_view path) const;

  // --- Placing ---

  Ui Place(Vec2 anchor, Vec2 position, Vec2 size) const;
  // Fills the box between two shares of the parent.
  Ui Span(Vec2 min, Vec2 max) const;
  // Draws the edges in from where they are; negative values push them out.
  Ui Inset(float all) const { return Inset(all, all, all, all); }
  Ui Inset(float left, float bottom, float right, float top) const;
  Ui Shift(Vec2 offset) const;
  // Keeps the anchored position, which from now on is that of the new pivot.
  Ui Pivot(Vec2 pivot) const;
  // Counter-clockwise.
  Ui Rotate(float degrees) const;
  Ui Scale(float scale) const;
  Ui Mirror() const;
  Ui Hidden() const;

  // --- Graphics: one to a node. None takes hits unless told to. ---

  // assets/sprites/<sprite>, as large as fits. An empty name leaves the picture for the rules to set.
  Ui Picture(std::string_view sprite = {}, Color tint = kWhite) const;
  // Stretched to the rectangle.
  Ui Backdrop(std::string_view sprite, Color tint = kWhite) const;
  Ui Solid(Color color) const;
  Ui Round(Color color, float radius = kFullyRound) const;
  // Just the rim of a rounded rectangle, a quarter of the radius thick.
  Ui Rim(Color color, float radius = kFullyRound) const;
  // A shadow or glow that fades out over the outer `blur` of the rectangle.
  Ui Soft(Color color, float blur = kFullyRound) const;
  // Shades the picture or shape that is already there.
  Ui Gradient(Color top, Color bottom) const;

  Ui Label(std::string text, float fontSize, const Theme::TextStyle& style = Theme::kOutlinedText) const;
  // These three adjust the label that is already there.
  Ui AlignLeft() const;
  Ui AlignRight() const;
  Ui Wrap() const;

  // --- Behaviour ---

  // Touches stop here: at its graphic, or at an invisible one if it has none.
  Ui TakeHits() const;
  Ui Group(float alpha = 1) const;
  Ui Mask() const;
  Ui Row(float spacing = 0) const;
  Ui Column(float spacing = 0) const;
  Ui Grid(Vec2 cellSize, Vec2 spacing, int columns = 0) const;
  // Endless motions that run only while the node is shown; one to a node. Spin is clockwise.
  Ui Spin(float secondsPerTurn) const;
  Ui Pulse(float peakScale, float seconds) const;

  template <class T>
  Ui With() const {
    _node->Add<T>();
    return *this;
  }
  template <class T>
  T& Add() const {
    return _node->Add<T>();
  }
  // Throws when the node has no such component.
  template <class T>
  T& Get() const {
    return *Ref<T>(_node->Get<T>());
  }

 private:
  Ui(Node& node, float unit);

  Node* _node;
  float _unit;
};

}  // namespace App::Content
