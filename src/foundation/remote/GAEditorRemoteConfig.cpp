/*
 * Parses the XML table once, in the constructor, into a map that Get then searches. Parse errors
 * and a wrong root stop the construction, while a repeated key only logs a warning.
 */
#include "foundation/remote/GAEditorRemoteConfig.h"

#include <pugixml.hpp>

#include "engine/core/Assets.h"
#include "foundation/Prelude.h"
#include "foundation/util/ReleaseVersion.h"

namespace App::GameAnalyticsHelper {

GAEditorRemoteConfig::GAEditorRemoteConfig(std::string_view xml) {
  pugi::xml_document document;
  const pugi::xml_parse_result parsed = document.load_buffer(xml.data(), xml.size());
  if (!parsed) throw FatalError(fmt::format("{}: {} at byte {}", kAsset, parsed.description(), parsed.offset));
  const pugi::xml_node root = document.child("dic");
  if (!root) throw FatalError(fmt::format("{}: the root element must be <dic>", kAsset));

  for (const pugi::xml_node item : root.children("dic-elemnt")) {
    const pugi::xml_node version = item.child("version");
    // An item without a version element applies to every version.
    if (version && version.child_value() != ReleaseVersion::VERSION) continue;
    const char* key = item.child_value("key");
    // `emplace` does not replace, so the first of two items with the same key wins. Items for
    // other versions were skipped before this and cannot clash.
    if (!_values.emplace(key, item.child_value("value")).second) Log::Warning("{}: \"{}\" stands twice", kAsset, key);
  }
}

std::optional<std::string> GAEditorRemoteConfig::Get(std::string_view key) const {
  // The map's transparent comparison lets the view be looked up without building a string.
  const auto found = _values.find(key);
  return found != _values.end() ? std::optional(found->second) : std::nullopt;
}

}  // namespace App::GameAnalyticsHelper
