/*
 * Turns "services.json" into a ServiceSettings, all or nothing. Load finds the file, Parse checks
 * its fields, and a std::exception thrown by either ends in one warning and the defaults, so one
 * bad field also drops the good ones. LoadedSettings runs Load as it is constructed, and Current
 * hands out the result.
 */
#include "services/local/ServiceSettings.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Runtime.h"

namespace App::Services {
namespace {

using nlohmann::json;

ServiceSettings::AdSupply ParseAdSupply(const std::string& word) {
  using enum ServiceSettings::AdSupply;
  if (word == "fill") return Fill;
  if (word == "none") return None;
  if (word == "fail") return Fail;
  throw std::runtime_error(R"("ads" must be "fill", "none" or "fail")");
}

template <class T>
void ReadField(const json& root, const char* name, T& field) {
  try {
    // The field's present value is the fallback, so a missing name keeps the default. A value of
    // the wrong type throws, and the rethrow puts the field's name in the message.
    field = root.value(name, field);
  } catch (const json::exception& error) {
    throw std::runtime_error(fmt::format("\"{}\": {}", name, error.what()));
  }
}

ServiceSettings Parse(const json& root) {
  if (!root.is_object()) throw std::runtime_error("it must hold one object");
  ServiceSettings settings;
  // The setting is read as a word and turned into the enum afterwards. This start value must be
  // one that ParseAdSupply knows, or a file without "ads" would be rejected.
  std::string ads = "fill";
  ReadField(root, "remote", settings.remote);
  ReadField(root, "ads", ads);
  ReadField(root, "consentRequired", settings.consentRequired);
  ReadField(root, "analyticsPlatforms", settings.analyticsPlatforms);
  ReadField(root, "promotionUrl", settings.promotionUrl);
  settings.ads = ParseAdSupply(ads);
  if (!settings.promotionUrl.starts_with("https://")) throw std::runtime_error(R"("promotionUrl" must be https)");
  return settings;
}

ServiceSettings Load() {
  const auto path = Engine::Runtime::Current().Options().configFolder / "services.json";
  try {
    // The file is optional, so its absence gives the defaults without a warning. One that exists
    // but cannot be opened does get the warning.
    if (!std::filesystem::exists(path)) return {};
    std::ifstream file(path);
    if (!file) throw std::runtime_error("it cannot be read");
    return Parse(json::parse(file));
  } catch (const std::exception& error) {
    Engine::Log::Warning("Ignoring {}: {}", path.string(), error.what());
    return {};
  }
}

struct LoadedSettings {
  ServiceSettings settings = Load();
};

}  // namespace

const ServiceSettings& ServiceSettings::Current() { return Engine::PerRun<LoadedSettings>().settings; }

}  // namespace App::Services
