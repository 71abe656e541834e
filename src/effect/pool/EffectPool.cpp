/*
 * Moves copies of a source node between a free list and a working list. CauseEffect takes the last
 * free copy, sets its time and shows it; ManagedFixedUpdate lowers the time, runs the subclass
 * hook and hands expired copies to Free, which hides them. Ownership moves with the entry, so an
 * element belongs to one list at a time.
 */
#include "effect/pool/EffectPool.h"

namespace App::Effect {

void EffectPool::Init() {
  if (_isInited) return;
  const Node& source = _src.Require(this).SetActive(false);
  for (int i = 0; i < ElementCount(); ++i) _freeList.push_back(CreateELEM(source.Clone(_pool.Require(this))));
  _isInited = true;
}

EffectPool::ELEM* EffectPool::CauseEffect(Vec3 startPosition, Quat startRotation) {
  if (_freeList.empty()) return nullptr;
  ELEM& element = *_workingList.emplace_back(std::move(_freeList.back()));
  _freeList.pop_back();

  element.t = effectSec;
  element.obj->SetParent(_working.Require(this), false);
  element.obj->SetPosition(startPosition).SetRotation(startRotation).SetActive(true);
  return &element;
}

void EffectPool::ClearAll() {
  while (!_workingList.empty()) Free(_workingList.size() - 1);
}

void EffectPool::ManagedFixedUpdate() {
  // Runs backwards because Free erases the current entry: the entries that then move down have
  // already had their step.
  for (size_t index = _workingList.size(); index-- > 0;) {
    ELEM& element = *_workingList[index];
    element.t -= Time::Delta();
    ExecOneEffect(element);
    // Comes after the hook, which therefore sees a time of zero or below in an element's last
    // step.
    if (element.t <= 0) Free(index);
  }
}

void EffectPool::Free(size_t workingIndex) {
  ELEM& element = *_freeList.emplace_back(std::move(_workingList[workingIndex]));
  _workingList.erase(_workingList.begin() + static_cast<std::ptrdiff_t>(workingIndex));
  element.t = 0;
  element.obj->SetActive(false).SetParent(_pool.Require(this), false);
}

}  // namespace App::Effect
