/*
 * Shows a newly obtained skin or weapon on one of two pairs, each a stage that displays the item
 * and a panel with its text and close button. Init finds both pairs and leaves them hidden; Show
 * fills one, reveals it, and hides it again when the panel asks to close.
 */
#include "layer/home/ItemReveal.h"

#include "ui/home/shop/AvatarGetShow.h"
#include "ui/home/shop/GetAvatarUI.h"

namespace App::Layer::Game {

using UI::GetAvatarUI;

void ItemReveal::Init(Node& layer, bool platformMode, ManagedUpdater& updater) {
  _platformMode = platformMode;
  // In platform mode "AvatarGetShow" becomes "AvatarGetShowPtP", and the other names change
  // likewise.
  const std::string ending = platformMode ? "PtP" : "";
  const auto bind = [&](const char* stage, const char* panel) {
    const Pair pair{ObjectItem<AvatarGetShowBase>(stage + ending).Require(layer),
                    ObjectItem<GetAvatarUI>(panel + ending).Require(layer)};
    pair.stage->Init();
    pair.stage->EnableCharAnimation = platformMode;
    pair.panel->Init();
    pair.SetActive(false);
    updater.Add(pair.stage);
    updater.Add(pair.panel);
    return pair;
  };
  // The names cross over: one pair joins the plain stage to the greyed panel, the other the greyed
  // stage to the plain panel.
  _greyPanel = bind("AvatarGetShow", "GetAvatarUIGrayout");
  _greyStage = bind("AvatarGetShowBGGrayout", "GetAvatarUI");
}

void ItemReveal::Pair::SetActive(bool active) const {
  stage->GetNode().SetActive(active);
  panel->GetNode().SetActive(active);
}

void ItemReveal::Show(eSkinKind kind, const std::string& key, Backdrop backdrop, Action onClose) {
  const Pair& pair = backdrop == Backdrop::OnStage ? _greyStage : _greyPanel;
  const bool isSkin = kind == eSkinKind::Actor;
  isSkin ? pair.stage->ReCreateActor(key) : pair.stage->ReCreateWeapon(key);
  isSkin ? pair.stage->ShowActor() : pair.stage->ShowWeapon();
  // The handler holds its own copy of the pair, and hides it before onClose runs.
  pair.panel->OnRequestClose = [pair, onClose] {
    pair.SetActive(false);
    onClose();
  };
  pair.SetActive(true);
  if (!_platformMode) return;
  pair.panel->PlayFadeIn();
  pair.panel->SelectGetText(isSkin ? GetAvatarUI::eGetTextType::GetTheSkin : GetAvatarUI::eGetTextType::GetTheWeapon);
}

}  // namespace App::Layer::Game
