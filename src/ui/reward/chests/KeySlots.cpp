/*
 * Shows the remaining keys as a row of slots and plays their entrance. Init looks up the nodes of
 * each slot once, and SetKeyCount and PlayCharge then work on those stored references, so Init has
 * to run before either.
 */
#include "ui/reward/chests/KeySlots.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/UiTweens.h"
#include "foundation/scene/ObjectItem.h"
#include "ui/reward/chests/Siblings.h"

namespace App::Layer::Game {
namespace {

constexpr const char* kCellPath = "Canvas/KeyList/Cell";
constexpr const char* kEmptyLookPath = "Disable";
constexpr const char* kLitLookPath = "Enable";
constexpr const char* kGlowPath = "Canvas/EffList/Eff";

constexpr float kKeysApartSec = 0.2f;
constexpr float kKeyPopSec = 0.8f;
constexpr float kGlowFadeSec = 2;
constexpr float kGlowSpreadSec = 1;
constexpr float kGlowScale = 3;

}  // namespace

void KeySlots::Init(Node& screen) {
  _screen = screen;
  for (int i = 0; i < kCount; ++i) {
    Node& cell = screen.Require(SiblingName(kCellPath, i));
    _slots[i] = {cell, cell.Require(kEmptyLookPath), cell.Require(kLitLookPath),
                 ObjectItem<CanvasGroup>(SiblingName(kGlowPath, i)).Require(screen)};
  }
}

void KeySlots::SetKeyCount(int keyCount) {
  // A count of 2 lights slots 0 and 1 and leaves slot 2 empty. Counts outside the row do no harm:
  // 5 lights all three, and -1 none.
  for (int i = 0; i < kCount; ++i) {
    _slots[i].lit->SetActive(i < keyCount);
    _slots[i].empty->SetActive(i >= keyCount);
  }
}

void KeySlots::PlayCharge(float delaySec) {
  // The old run has to stop first, or two sequences would scale the same cells. With a delay of
  // 0.5 the keys start at 0.5, 0.7 and 0.9 seconds.
  _chargeSe.Kill();
  _chargeSe = Sequence::Create().SetLink(*_screen);
  for (int i = 0; i < kCount; ++i)
    _chargeSe.Insert(delaySec + kKeysApartSec * static_cast<float>(i), Charge(_slots[i]));
}

Sequence KeySlots::Charge(const Slot& slot) {
  // These start values apply while the sequence is being built, so a key vanishes at once and
  // stays at scale 0 through its delay.
  const Ref<Node> glow = slot.glow->GetNode().SetLocalScale(0).SetActive(true);
  slot.glow->alpha = 1;
  return Sequence::Create()
      .Append(Tweens::Scale(slot.cell->SetLocalScale(0), 1, kKeyPopSec).SetEase(EaseType::OutBack))
      .Join(Tweens::Fade(*slot.glow, 0, kGlowFadeSec).SetEase(EaseType::OutBack))
      .Join(Tweens::Scale(*glow, kGlowScale, kGlowSpreadSec).SetEase(EaseType::OutQuart))
      .AppendCallback([glow] { glow->SetActive(false); });
}

}  // namespace App::Layer::Game
