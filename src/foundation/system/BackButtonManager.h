#pragma once

#include <vector>

#include "foundation/update/ManagedUpdater.h"

namespace App {

// Offers the back key to the screens from the topmost down, until one takes it.
class BackButtonManager : public IManagedUpdate {
 public:
  // Its owner keeps it, usually as a member. One that is destroyed while registered is dropped.
  struct BackButtonTask : Trackable {
    BackButtonTask() = default;
    // `layer` is a GlobalSystemService::eBackButtonLayer.
    BackButtonTask(int layer, int subOrder, Callback<bool()> buttonTask)
        : Layer(layer), SubOrder(subOrder), ButtonTask(std::move(buttonTask)) {}

    // The highest layer is asked first, within it the highest sub-order, and among equals the latest added.
    int Layer = 0;
    int SubOrder = 0;
    // True when it took the key.
    Callback<bool()> ButtonTask;
  };

  BackButtonManager() { ManagedOrder = 10000; }

  // A change made by a handler counts from the next key press.
  void Add(BackButtonTask& task);
  void Remove(const BackButtonTask& task);

  void ManagedUpdate() override;

 private:
  std::vector<Ref<BackButtonTask>> _tasks;
};

}  // namespace App
