/*
 * Builds a weapon from a drawn shape by moving pieces from a free list to a list in use, and
 * derives its power, reach and collisions from the latter. Create clears the old shape, places the
 * new one, then sets flags, colliders and tips and measures the result; those steps come last
 * because they read the list that the placing fills. Pieces marked as destroyed return to the free
 * list in the fixed update, which lowers the power but leaves the measurements alone.
 */
#include "actor/weapon/PCWeapon.h"

#include <algorithm>

#include "engine/tween/Tweens.h"

namespace App::Layer::Game::Actor {
namespace {

constexpr float kMinReach = 0.1f;
constexpr float kMaxReach = 1;

// Of the tips' authored size: at a standstill and at the full speed of a swing.
constexpr float kMinTipScale = 0.6f;
constexpr float kMaxTipScale = 1.6f;

constexpr float kLyingX = 0.102f;
constexpr float kLyingZ = 0.307f;
constexpr Vec3 kLyingEuler{0, 0, 90};

float AmpOf(const Callback<float()>& getter) { return getter ? getter() : 1; }

// The start tip is modelled along +x and the end tip along -x; `yaw` turns that axis away from the piece.
void PointAway(Node& tip, const Node& piece, float yaw) {
  tip.SetRotation(LookRotation(Normalized(tip.Position() - piece.Position())) * AngleAxis(yaw, kUp));
}

}  // namespace

void PCWeapon::InitWeapon(int weapon_id) {
  _weaponId = weapon_id;
  // Pieces in use join the free list first, because RebuildPool destroys only what it finds there.
  for (const auto& piece : std::exchange(_useList, {})) _freeList.push_back(piece);
  RebuildPool();
  for (Tip* tip : {&_start, &_end}) {
    WeaponAttack& block = tip->block.Require(this);
    // Read only once, before ScaleTips can change it, so that a second call does not take a scaled
    // size for the authored one.
    if (!tip->authoredScale) tip->authoredScale = block.GetNode().LocalScale();
    Adopt(block);
  }
  HideTips();
  CheckSpec();
}

bool PCWeapon::ChangePointLength(int pointMax) {
  // RebuildPool refills the free list to the full count, so pieces still in use would come on top
  // of it.
  if (IsCreated()) return false;
  _pointMax = std::max(pointMax, 0);
  RebuildPool();
  return true;
}

void PCWeapon::RebuildPool() {
  _source.Require(this).SetActive(false);
  for (const auto& piece : _freeList) {
    if (piece) piece->GetNode().DestroyNow();
  }
  _freeList.assign(_pointMax, nullptr);
  _breakAnimation.Clear();
  _farthestChild.reset();
}

// Needs a free list that is not empty, which PlacePieces ensures. Returned pieces queue at the
// back, so empty entries are used up first: with 60 entries and 20 pieces to a shape, the fourth
// shape is the first to reuse any.
WeaponBlock& PCWeapon::TakePiece() {
  WeaponBlock* piece = _freeList.front();
  _freeList.pop_front();
  if (!piece) {
    piece = _source.Require(this).Clone(GetNode()).Get<WeaponBlock>();
    Adopt(*piece);
  }
  _useList.emplace_back(piece);
  return *piece;
}

void PCWeapon::ReturnPiece(WeaponBlock& piece) {
  piece.GetNode().SetActive(false);
  _freeList.emplace_back(piece);
}

void PCWeapon::Adopt(WeaponBlock& block) {
  block.weapon_id = _weaponId;
  block.parent = this;
}

void PCWeapon::Create(const POINT_DATA& data) {
  ClearWeapon();
  PlacePieces(data);
  SetDisableKnockBackWeapon(_disableKnockBackWeapon);
  ApplyColliders();
  AimTips();
  CheckSpec();
}

void PCWeapon::PlacePieces(const POINT_DATA& data) {
  const auto place = [&](WeaponBlock& block, int index) {
    block.b_desroy = false;
    block.GetNode().SetLocalPosition(data.Point(index)).SetActive(true);
  };
  const int points = data.PointCount();
  if (points >= 1) place(_start.block.Require(this), 0);
  if (points >= 2) place(_end.block.Require(this), points - 1);

  // From two pieces on, the first and the last inner point are kept: 10 inner points on 4 pieces
  // take the points 1, 4, 7 and 10. With fewer than three points no piece is placed, and IsCreated
  // stays false.
  const int inner = points - 2;
  const int pieces = std::min(inner, static_cast<int>(_freeList.size()));
  for (int i = 0; i < pieces; ++i) place(TakePiece(), 1 + i * (inner - 1) / std::max(pieces - 1, 1));
  _farthestChild.reset();
}

void PCWeapon::AimTips() {
  if (_useList.empty()) return;
  PointAway(_start.block.Require(this).GetNode(), _useList.front()->GetNode(), -90);
  if (_useList.size() > 1) PointAway(_end.block.Require(this).GetNode(), _useList.back()->GetNode(), 90);
}

void PCWeapon::ClearWeapon() {
  HideTips();
  for (const auto& piece : _useList) ReturnPiece(*piece);
  _useList.clear();
  CheckSpec();
  OnClearWeapon();
}

void PCWeapon::ReleasePieces() {
  ClearWeapon();
  RebuildPool();
}

void PCWeapon::HideTips() {
  for (Tip* tip : {&_start, &_end}) tip->block.Require(this).GetNode().SetActive(false);
}

Node* PCWeapon::ShownTip(const Tip& tip) const {
  Node& node = tip.block.Require(this).GetNode();
  return IsCreated() && node.IsActiveSelf() ? &node : nullptr;
}

// Runs when a shape is built or cleared, not when a piece is lost, so _pointNum stays the full
// count that GetPower compares with.
void PCWeapon::CheckSpec() {
  _pointNum = static_cast<int>(_useList.size());
  center_point = far_point = kZero;
  for (const auto& piece : _useList) {
    const Vec3 position = piece->GetNode().LocalPosition();
    if (Length(position) > Length(far_point)) far_point = position;
    center_point += position;
  }
  if (_pointNum > 0) center_point /= static_cast<float>(_pointNum);
}

float PCWeapon::Reach() const { return std::clamp(Length(far_point), kMinReach, kMaxReach); }

// Counts hidden children too. The result is kept until pieces are placed, rebuilt or moved by the
// break animation.
Vec3 PCWeapon::FarthestChildPosition() const {
  if (_farthestChild) return *_farthestChild;
  Vec3 farthest = kZero;
  for (const Node* child : GetNode().Children()) {
    if (SqrLength(child->LocalPosition()) > SqrLength(farthest)) farthest = child->LocalPosition();
  }
  return _farthestChild.emplace(farthest);
}

float PCWeapon::GetPower() const {
  if (_pointNum == 0) return 0;
  // With 40 of 50 pieces left, a weapon_power of 2, a rush of 20 and the other factors at 1, the
  // power is 0.8 * 22 = 17.6.
  const float intact = static_cast<float>(_useList.size()) / static_cast<float>(_pointNum);
  return intact * (weapon_power + RushPower()) * WeaponParam.power * swing_speed_normalize * weapon_time_power *
         AmpOf(WeaponTypePowerAmpGetCallback);
}

float PCWeapon::GetCriticalPower() const {
  // Unlike in GetPower, lost pieces do not weaken the result.
  return (weapon_critical_power + WeaponParam.critical_power + RushPower()) * swing_speed_normalize *
         weapon_time_power * AmpOf(WeaponTypeCriticalPowerAmpGetCallback);
}

float PCWeapon::GetDefence() const {
  return WeaponTypeDefenceAmpGetCallback ? WeaponParam.defence * WeaponTypeDefenceAmpGetCallback() : 1;
}

void PCWeapon::KnockBack(Vec3 force, Vec3 position, bool critical, std::optional<float> downHpAmp) {
  callback_knockback(force, position, critical, downHpAmp);
}

void PCWeapon::DoesKnockBack(Vec3 force, Vec3 position, bool critical, std::optional<float> downHpAmp) {
  callback_does_knockback(force, position, critical, downHpAmp);
}

void PCWeapon::Anim_Break(bool b, std::optional<Vec3> direction) {
  _breakAnimation.Clear();
  if (!b) return;
  for (const auto& piece : _useList) _breakAnimation.Launch(piece->GetNode(), breakAnimationMode, direction);
  HideTips();
}

void PCWeapon::SetDownMode(bool isDown, float duration) {
  Node& node = GetNode();
  // Kept before the first tween moves the node, or the way back up would be lost.
  if (!_raisedPose) _raisedPose = Pose{node.LocalPosition(), node.LocalRotation()};
  if (std::exchange(_currentDown, isDown) == isDown) return;

  const Pose pose = isDown ? Pose{{kLyingX, _raisedPose->position.y, kLyingZ}, Euler(kLyingEuler)} : *_raisedPose;
  Tweens::KillAllOf(node);
  Tweens::LocalMove(node, pose.position, duration);
  Tweens::LocalRotate(node, pose.rotation, duration);
}

void PCWeapon::SetRaisedPose(Vec3 position, Quat rotation) {
  _raisedPose = Pose{position, rotation};
  if (_currentDown) return;
  // A raise still under way would pull the node back to the old pose.
  Tweens::KillAllOf(GetNode());
  GetNode().SetLocalPosition(position).SetLocalRotation(rotation);
}

void PCWeapon::SetIsEnableCollision(bool enable) {
  if (std::exchange(_isEnableCollision, enable) != enable) ApplyColliders();
}

// The pieces overlap, so every second or third collider is enough to close the line.
void PCWeapon::ApplyColliders() {
  const int pieces = static_cast<int>(_useList.size());
  const int colliding = static_cast<int>(static_cast<float>(CollistionPercent) / 100 * static_cast<float>(pieces));
  // The stride is rounded down, so at least the asked share collides: 50 pieces at 40 percent give
  // 20 and a stride of 2, and 25 collide. At 0 percent the last piece still does. The lower limit
  // of 1 prevents a division by zero above 100 percent.
  const int stride = std::max(colliding >= 1 ? pieces / colliding : pieces, 1);
  for (int i = 0; i < pieces; ++i) _useList[i]->SetColliderEnabled(_isEnableCollision && (i + 1) % stride == 0);
  for (Tip* tip : {&_start, &_end}) tip->block.Require(this).SetColliderEnabled(_isEnableCollision);
}

void PCWeapon::SetDisableKnockBackWeapon(bool disable) {
  _disableKnockBackWeapon = disable;
  for (const auto& piece : _useList) piece->disableSelfKnockBack = disable;
  for (Tip* tip : {&_start, &_end}) tip->block.Require(this).disableSelfKnockBack = disable;
}

void PCWeapon::ManagedFixedUpdate() {
  ManagedMonoUpdaterWithUpdater::ManagedFixedUpdate();
  // ReturnPiece must leave b_desroy set, since it is read again for the result; PlacePieces resets
  // it when the piece is reused.
  std::erase_if(_useList, [this](const Ref<WeaponBlock>& piece) {
    if (piece->b_desroy) ReturnPiece(*piece);
    return piece->b_desroy;
  });
  if (_breakAnimation.IsPlaying()) {
    _breakAnimation.Update();
    _farthestChild.reset();
  }
  ScaleTips();
}

void PCWeapon::ScaleTips() {
  // With a minimum of 0, half speed gives 0.6 + 0.5 * (1.6 - 0.6) = 1.1; with a minimum of 1 the
  // tips stay at 1.6.
  const float slowest = kMinTipScale + Clamp01(swing_speed_normalized_min);
  const float scale = Lerp(slowest, kMaxTipScale, swing_speed_normalize);
  for (Tip* tip : {&_start, &_end}) {
    if (tip->authoredScale) tip->block.Require(this).GetNode().SetLocalScale(*tip->authoredScale * scale);
  }
}

}  // namespace App::Layer::Game::Actor
