/*
 * Listens to the engine and the services and sorts what they announce into four lists of numbers,
 * which Take() turns back into texts and empties. The texts themselves are never removed, so a
 * number stays valid for the whole run.
 */
#include "playtest/Journal.h"

#include <filesystem>
#include <utility>

#include "engine/audio/Audio.h"
#include "engine/platform/Links.h"
#include "services/local/Activity.h"

Journal::Journal() {
  using App::Services::Activity;
  // The listeners hold this, so the journal must stay at its address.
  Engine::OnClipStarted().Add(
      [this](std::string_view clip) { Note(_sounds, std::filesystem::path(clip).stem().string()); });
  Engine::Links::OnOpened().Add([this](std::string_view url) { Note(_reports, "link " + std::string(url)); });
  App::Services::OnActivity().Add([this](Activity kind, std::string_view what) {
    if (kind == Activity::Ad) Note(_ads, what);
    if (kind == Activity::Report) Note(_reports, what);
    if (kind == Activity::Vibration) Note(_vibrations, what);
  });
}

Journal::Entries Journal::Take() { return {Spell(_sounds), Spell(_vibrations), Spell(_ads), Spell(_reports)}; }

void Journal::Note(List& list, std::string_view text) {
  // A new text gets the current size, which is the index that emplace_back then fills.
  auto [at, added] = _numbers.try_emplace(std::string(text), static_cast<uint32_t>(_texts.size()));
  if (added) _texts.emplace_back(text);
  list.push_back(at->second);
}

std::vector<std::string> Journal::Spell(List& list) const {
  std::vector<std::string> texts;
  texts.reserve(list.size());
  for (const uint32_t number : std::exchange(list, {})) texts.push_back(_texts[number]);
  return texts;
}
