/*
 * Lists the names of the available skins and builds a dressed prisoner from cloned templates. A
 * rebuild destroys the old container, clones the template, puts a copy of the skin into it and
 * places it. After that, each late update copies the tracked node's position and rotation onto it.
 */
#include "effect/rescue/PrisonGirl.h"

namespace App::Layer::Game {

void PrisonGirl::Init() {
  _girlResourceNames.clear();
  const Node* skins = _skins.Get(this);
  if (!skins) return;
  for (const Node* skin : skins->Children()) _girlResourceNames.push_back(skin->Name());
}

void PrisonGirl::ReCreate(const std::string& skinName) {
  Clear();
  const Node* source = _containerTemplate.Get(this);
  if (!source || !source->Get<PrisonGirlModelContainer>()) return;

  _container = source->Clone(GetNode()).SetLocalPosition(kZero).SetLocalRotation({}).Get<PrisonGirlModelContainer>();
  Dress(skinName);
  Follow();
}

void PrisonGirl::Clear() {
  if (_container) _container->GetNode().DestroyNow();
}

void PrisonGirl::SetTrackingTransform(Node* tracked) {
  _trackingTransform = tracked;
  Follow();
}

// The container must be set by now, as it is used here without a check.
void PrisonGirl::Dress(const std::string& skinName) {
  const Node* skins = _skins.Get(this);
  if (!skins) return;
  const Node* skin = skinName.empty() ? nullptr : skins->Find(skinName);
  if (!skin) return Log::Error("There is no prisoner skin named \"{}\"", skinName);
  _container->SetModel(skin->Clone(GetNode()));
}

void PrisonGirl::Follow() {
  if (!_trackingTransform || !_container) return;
  _container->GetNode().SetPosition(_trackingTransform->Position()).SetRotation(_trackingTransform->Rotation());
}

}  // namespace App::Layer::Game
