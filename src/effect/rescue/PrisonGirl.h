#pragma once

#include <string>
#include <vector>

#include "effect/rescue/PrisonGirlModelContainer.h"
#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App::Layer::Game {

// Builds the prisoner from her templates and keeps her inside the cage.
class PrisonGirl : public ManagedMonoUpdater {
 public:
  void Init();
  const std::vector<std::string>& GirlResourceNames() const { return _girlResourceNames; }

  // An unknown skin is logged and leaves the container empty.
  void ReCreate(const std::string& skinName);
  void Clear();
  PrisonGirlModelContainer* Container() const { return _container; }

  // Null stops the following.
  void SetTrackingTransform(Node* tracked);
  void ManagedLateUpdate() override { Follow(); }

 private:
  ObjectItem<Node> _containerTemplate{"res/ModelContainer"};
  ObjectItem<Node> _skins{"res/skin"};

  void Dress(const std::string& skinName);
  void Follow();

  std::vector<std::string> _girlResourceNames;
  Ref<Node> _trackingTransform;
  Ref<PrisonGirlModelContainer> _container;
};

}  // namespace App::Layer::Game
