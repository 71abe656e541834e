/*
 * Passes back-key tasks on to one manager, whose reference is kept per run. A task added before
 * SetSystem is dropped, not queued for later.
 */
#include "foundation/system/GlobalSystemService.h"

#include "engine/core/PerRun.h"

namespace App::GlobalSystemService {
namespace {

Ref<BackButtonManager>& Manager() { return PerRun<Ref<BackButtonManager>>(); }

}  // namespace

void SetSystem(BackButtonManager& backButtonManager) { Manager() = backButtonManager; }

void AddBackButtonTask(BackButtonManager::BackButtonTask& task) {
  if (Manager()) Manager()->Add(task);
}

void RemoveBackButtonTask(const BackButtonManager::BackButtonTask& task) {
  if (Manager()) Manager()->Remove(task);
}

}  // namespace App::GlobalSystemService
