#pragma once

#include <memory>
#include <vector>

#include "foundation/scene/ObjectItem.h"
#include "foundation/update/ManagedUpdater.h"

namespace App::Effect {

// A fixed number of copies of one short effect. A request shows a free copy, and the fixed step takes it back when
// its time is over. Nothing is created while playing: when every copy is busy, the request is dropped.
class EffectPool : public ManagedMonoUpdater {
 public:
  struct ELEM {
    explicit ELEM(Node& object) : obj(object) {}
    virtual ~ELEM() = default;

    Ref<Node> obj;
    float t = 0;  // seconds left
  };

  // Makes the copies, once. A pool that nobody initialises does it when it starts.
  void Init();
  bool IsInited() const { return _isInited; }
  // Null when the request is dropped.
  ELEM* CauseEffect(Vec3 startPosition, Quat startRotation);
  void ClearAll();
  void ManagedFixedUpdate() override;

  float effectSec = 0.3f;

  auto Authored() { return std::tie(effectSec); }

 protected:
  virtual int ElementCount() const { return 100; }
  virtual std::unique_ptr<ELEM> CreateELEM(Node& object) { return std::make_unique<ELEM>(object); }
  // In each fixed step of an element's life, after its time has been lowered.
  virtual void ExecOneEffect(ELEM& /*element*/) {}

 private:
  ObjectItem<Node> _src{"src"};
  ObjectItem<Node> _pool{"pool"};
  ObjectItem<Node> _working{"working"};

  void OnStart() override { Init(); }
  void Free(size_t workingIndex);

  bool _isInited = false;
  std::vector<std::unique_ptr<ELEM>> _workingList;
  std::vector<std::unique_ptr<ELEM>> _freeList;
};

}  // namespace App::Effect
