#pragma once

#include <utility>

#include "engine/scene/Scenes.h"
#include "foundation/Prelude.h"

namespace App {

// Leaves a hidden node empty until it is first shown or asked for, so that a large catalogue loads in no time.
class LazyContent : public Component {
 public:
  // Adds a hidden child that `builder` fills later.
  static Node& AddChild(Node& parent, std::string name, Builder builder) {
    Node& child = parent.AddChild(std::move(name)).SetActive(false);
    child.Add<LazyContent>()._builder = std::move(builder);
    return child;
  }

  // Call it before reading or cloning a node that may never have been shown.
  static Node& Complete(Node& node) {
    if (auto* lazy = node.Get<LazyContent>()) lazy->Fill();
    return node;
  }

  // Gives a hidden node's content back, to be built again when it is next needed. Nothing may keep a plain pointer
  // into it.
  static void Empty(Node& node) {
    auto* lazy = node.Get<LazyContent>();
    if (!lazy || !lazy->_filled || node.IsActiveSelf()) return;
    lazy->_filled = false;
    node.DestroyChildrenNow();
  }

  auto Authored() { return std::tie(_builder, _filled); }

 private:
  void OnEnable() override { Fill(); }

  // The content is made outside the scene and then moved in, so that its hooks see it finished.
  void Fill() {
    if (!_builder || std::exchange(_filled, true)) return;
    Node workshop("workshop");
    workshop.SetLayer(GetNode().Layer());
    _builder(workshop);
    for (Node* part : workshop.Children()) part->SetParent(GetNode(), false);
  }

  // It adds children only: what it puts on the root itself is lost.
  Builder _builder;
  bool _filled = false;
};

}  // namespace App
