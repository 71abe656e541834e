/*
 * Keeps a weapon and its clones together and passes shapes, clears and settings on to all of them.
 * Two lists run in parallel, the weapons and the flags for which of them are to be shown, so both
 * must grow together. SetActiveAt changes the flag and the node, SetActive only the nodes.
 */
#include "actor/weapon/PtPPCWeaponSet.h"

#include <algorithm>
#include <ranges>

namespace App::Layer::Game::Actor {

PtPPCWeaponSet::PtPPCWeaponSet(PCWeapon& pcWeapon, int weaponLength)
    : _pcWeapons{Ref(pcWeapon)}, _pcWeaponActives{pcWeapon.GetNode().IsActiveSelf()} {
  const Node& original = pcWeapon.GetNode();
  SetAsDefaultTransformParams(original);
  // The given weapon counts as one, so a length of 3 makes two clones, and a length of 1 or less
  // none.
  while (WeaponLength() < weaponLength) {
    _pcWeapons.emplace_back(original.Clone(*original.Parent()).SetActive(false).Get<PCWeapon>());
    _pcWeaponActives.push_back(false);
  }
}

PCWeapon* PtPPCWeaponSet::GetWeapon(int index) const {
  return index >= 0 && index < WeaponLength() ? _pcWeapons[index].Get() : nullptr;
}

void PtPPCWeaponSet::SetWeaponTimePower(float power) {
  for (const auto& weapon : _pcWeapons) weapon->weapon_time_power = power;
}

void PtPPCWeaponSet::ChangeChangeTimer(int changeTimer) {
  for (const auto& weapon : _pcWeapons) weapon->WeaponParam.change_timer = changeTimer;
}

bool PtPPCWeaponSet::ChangePointLength(int pointMax) {
  bool allChanged = true;
  for (const auto& weapon : _pcWeapons) {
    if (weapon->ChangePointLength(pointMax)) continue;
    Log::Error("武器が使用中の状態で武器の長さが変更されました。");
    allChanged = false;
  }
  return allChanged;
}

bool PtPPCWeaponSet::IsCreatedAllWeapon() const {
  // The list always holds the given weapon, so this cannot be true merely because the set is
  // empty.
  return std::ranges::all_of(_pcWeapons, [](const auto& weapon) { return weapon->IsCreated(); });
}

void PtPPCWeaponSet::CreateAllPcWeapons(const PCWeapon::POINT_DATA& data) {
  for (const auto& weapon : _pcWeapons) weapon->Create(data);
}

// The last first: the set reports a clear through the first weapon, and so only once all are clear.
void PtPPCWeaponSet::ClearAllPcWeapon() {
  for (const auto& weapon : std::views::reverse(_pcWeapons)) {
    // The break animation stops before its pieces go back to the free list.
    weapon->Anim_Break(false);
    weapon->ClearWeapon();
  }
}

void PtPPCWeaponSet::ReleaseAllPieces() {
  for (const auto& weapon : std::views::reverse(_pcWeapons)) weapon->ReleasePieces();
}

Vec3 PtPPCWeaponSet::SearchFarPositionLocalDynamic() const {
  Vec3 farthest = kZero;
  for (const auto& weapon : _pcWeapons) {
    // Each position is in its own weapon's space; where the weapons themselves stand is not
    // counted.
    const Vec3 position = weapon->FarthestChildPosition();
    if (SqrLength(position) > SqrLength(farthest)) farthest = position;
  }
  return farthest;
}

void PtPPCWeaponSet::SetActive(bool isActive) {
  // The flags stay as they are: with true, false, true, hiding and then showing the set brings
  // back the first and the third.
  for (int i = 0; i < WeaponLength(); ++i) _pcWeapons[i]->GetNode().SetActive(isActive && _pcWeaponActives[i]);
}

void PtPPCWeaponSet::SetActiveAt(int index, bool isActive) {
  PCWeapon* weapon = GetWeapon(index);
  if (!weapon) return;
  weapon->GetNode().SetActive(isActive);
  _pcWeaponActives[index] = isActive;
}

void PtPPCWeaponSet::ResetAllPcWeaponActiveStatus() {
  for (int i = 0; i < WeaponLength(); ++i) SetActiveAt(i, i == 0);
}

void PtPPCWeaponSet::SetAsDefaultTransformParams(const Node& transform) {
  _default = {transform.LocalPosition(), transform.LocalRotation(), transform.LocalScale()};
}

void PtPPCWeaponSet::ResetPcWeaponLocalTransformAt(int index) {
  PCWeapon* weapon = GetWeapon(index);
  if (!weapon) return;
  // A weapon that is lying down stays there and takes this pose when raised, but the scale below
  // applies at once.
  weapon->SetRaisedPose(_default.LocalPosition, _default.LocalRotation);
  weapon->GetNode().SetLocalScale(_default.LocalScale);
}

void PtPPCWeaponSet::ResetAllPcWeaponLocalTransform() {
  for (int i = 0; i < WeaponLength(); ++i) ResetPcWeaponLocalTransformAt(i);
}

}  // namespace App::Layer::Game::Actor
