/*
 * Holds one owned service for each interface and run. An accessor returns what its slot holds and
 * fills an empty slot with the local version first; Install writes to the same slot.
 */
#include "services/Services.h"

#include "engine/core/PerRun.h"
#include "services/local/LocalAdNetwork.h"
#include "services/local/LocalAnalytics.h"
#include "services/local/LocalPublisher.h"
#include "services/local/LocalShareSheet.h"
#include "services/local/RumbleVibrator.h"

namespace App::Services {
namespace {

// The interface type alone selects the slot, so the accessor and Install for one interface meet in
// the same pointer.
template <class Interface>
std::unique_ptr<Interface>& Slot() {
  return Engine::PerRun<std::unique_ptr<Interface>>();
}

template <class Interface, class Local>
Interface& InstalledOr() {
  auto& service = Slot<Interface>();
  // Built on first use, so a service installed earlier keeps the local one from being made at all.
  if (!service) service = std::make_unique<Local>();
  return *service;
}

}  // namespace

IPublisher& Publisher() { return InstalledOr<IPublisher, LocalPublisher>(); }
IAdNetwork& Ads() { return InstalledOr<IAdNetwork, LocalAdNetwork>(); }
IAnalytics& Analytics() { return InstalledOr<IAnalytics, LocalAnalytics>(); }
IVibrator& Vibrator() { return InstalledOr<IVibrator, RumbleVibrator>(); }
IShareSheet& ShareSheet() { return InstalledOr<IShareSheet, LocalShareSheet>(); }

// Replacing a service destroys the previous one, and references handed out before then no longer
// hold.
void Install(std::unique_ptr<IPublisher> publisher) { Slot<IPublisher>() = std::move(publisher); }
void Install(std::unique_ptr<IAdNetwork> ads) { Slot<IAdNetwork>() = std::move(ads); }
void Install(std::unique_ptr<IAnalytics> analytics) { Slot<IAnalytics>() = std::move(analytics); }
void Install(std::unique_ptr<IVibrator> vibrator) { Slot<IVibrator>() = std::move(vibrator); }
void Install(std::unique_ptr<IShareSheet> shareSheet) { Slot<IShareSheet>() = std::move(shareSheet); }

}  // namespace App::Services
