#include "playtest/Journal.h"

#include <filesystem>

#include "engine/audio/Audio.h"
#include "engine/platform/Links.h"
#include "services/local/Activity.h"

Journal::Journal() {
  using App::Services::Activity;
  Engine::OnClipStarted().Add(
      [this](std::string_view clip) { _entries.sounds.push_back(std::filesystem::path(clip).stem()); });
  Engine::Links::OnOpened().Add(
      [this](std::string_view url) { _entries.reports.push_back("link " + std::string(url)); });
  App::Services::OnActivity().Add([this](Activity kind, std::string_view what) {
    if (kind == Activity::Ad) _entries.ads.emplace_back(what);
    if (kind == Activity::Report) _entries.reports.emplace_back(what);
    if (kind == Activity::Vibration) _entries.vibrations.emplace_back(what);
  });
}
