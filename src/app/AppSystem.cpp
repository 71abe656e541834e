/*
 * Runs the back button and start-up first, then swaps start-up for the game when it calls back.
 * The splash is released only after App::Init has returned.
 */
#include "app/AppSystem.h"

#include "app/App.h"

namespace App {
namespace {

constexpr const char* kAppPath = "App";

}  // namespace

void AppSystem::OnStart() {
  _backButtonManager.Add(_systemBackButtonTask);
  _updater.Add(_backButtonManager);
  GlobalSystemService::SetSystem(_backButtonManager);
  _updater.Add(_startup);
  _startup.Start([this] { OnFinishedStartup(); });
}

void AppSystem::OnFinishedStartup() {
  _updater.Remove(_startup);
  App& app = ObjectItem<App>(kAppPath).Require(this);
  app.GetNode().SetActive(true);
  app.Init();
  _updater.Add(app);
  _isReadyForSplash = true;
}

}  // namespace App
