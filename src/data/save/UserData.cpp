/*
 * Turns the player's record into JSON text and back. ForEachMember names the members of a record
 * once, and both Write and Read walk that same list, recursing into lists and nested records, so
 * the two directions cannot drift apart. The branch for a value is chosen at compile time from its
 * type. Reading checks each value against its target type first, and one mismatch rejects the
 * whole text. A member added to a record also needs a visit call here, or it is neither saved nor
 * loaded.
 */
#include "data/save/UserData.h"

#include <fmt/core.h>

#include <charconv>
#include <concepts>
#include <limits>
#include <nlohmann/json.hpp>

namespace App::Layer::Game::Data {
namespace {

using Json = nlohmann::ordered_json;

// Ignores const, so that one ForEachMember serves both the const record that Write passes and the
// mutable one that Read fills.
template <class T, class Record>
concept Is = std::same_as<std::remove_const_t<T>, Record>;

// The members of each record in the order of the save file, for reading and writing alike.
void ForEachMember(Is<ActorBonusSkipCount> auto& record, auto visit) {
  visit("actorKey", record.actorKey);
  visit("count", record.count);
}

void ForEachMember(Is<WeaponBonusSkipCount> auto& record, auto visit) {
  visit("weaponKey", record.weaponKey);
  visit("count", record.count);
}

void ForEachMember(Is<BonusProgress> auto& record, auto visit) {
  visit("key", record.key);
  visit("normalize", record.normalize);
}

void ForEachMember(Is<UserData> auto& record, auto visit) {
  visit("version", record.version);
  visit("Coin", record.Coin);
  visit("CupIndex", record.CupIndex);
  visit("StageIndex", record.StageIndex);
  visit("CupSpeedLevel", record.CupSpeedLevel);
  visit("CupPowerLevel", record.CupPowerLevel);
  visit("InkLevel", record.InkLevel);
  visit("SpeedLevel", record.SpeedLevel);
  visit("PowerLevel", record.PowerLevel);
  visit("OffLineCoinLevel", record.OffLineCoinLevel);
  visit("AvatarName", record.AvatarName);
  visit("WeaponAvatarName", record.WeaponAvatarName);
  visit("HavingAvatarNames", record.HavingAvatarNames);
  visit("HavingWeaponNames", record.HavingWeaponNames);
  visit("KeyCount", record.KeyCount);
  visit("ActorBonusSkipCounts", record.ActorBonusSkipCounts);
  visit("WeaponBonusSkipCounts", record.WeaponBonusSkipCounts);
  visit("BonusPercent", record.BonusPercent);
  visit("Percent_ActorBonusProgress", record.Percent_ActorBonusProgress);
  visit("Percent_WeaponBonusProgress", record.Percent_WeaponBonusProgress);
  visit("TotalUserLevel", record.TotalUserLevel);
  visit("LastSelectGetTotalIndex", record.LastSelectGetTotalIndex);
  visit("SelectGetEventProgress", record.SelectGetEventProgress);
  visit("DisableSound", record.DisableSound);
  visit("DisableVibrate", record.DisableVibrate);
}

template <class T>
concept List = std::same_as<T, std::vector<typename T::value_type>>;
// Strings and vectors have constructors of their own and are no aggregates, so only the plain
// structs match.
template <class T>
concept Record = std::is_aggregate_v<T>;

template <class T>
Json Write(const T& value) {
  if constexpr (List<T>) {
    Json array = Json::array();
    for (const auto& element : value) array.push_back(Write(element));
    return array;
  } else if constexpr (Record<T>) {
    // The ordered JSON type keeps members in the order of insertion, so the file follows the order
    // of the visit calls.
    Json object = Json::object();
    ForEachMember(value, [&](const char* name, const auto& member) { object[name] = Write(member); });
    return object;
  } else if constexpr (std::same_as<T, float>) {
    // The shortest decimal that reads back as the same float: 0.4 rather than 0.4000000059604645.
    const std::string shortest = fmt::format("{}", value);
    double widened = value;
    std::from_chars(shortest.data(), shortest.data() + shortest.size(), widened);
    return widened;
  } else {
    return value;
  }
}

// Whether the value can be stored in a T as it is. The JSON library would convert numbers and flags into each other.
template <class T>
bool Fits(const Json& json) {
  if constexpr (List<T>) {
    return json.is_array();
  } else if constexpr (Record<T>) {
    return json.is_object();
  } else if constexpr (std::same_as<T, bool>) {
    return json.is_boolean();
  } else if constexpr (std::same_as<T, std::string>) {
    return json.is_string();
  } else {
    // An integer member refuses 3.0 as well as 3.5, because the parser stores both as floating
    // point.
    if (!(std::integral<T> ? json.is_number_integer() : json.is_number())) return false;
    // A double holds every int exactly, so the comparison is reliable: 3000000000 is refused for
    // an int instead of being cut down.
    const auto number = json.get<double>();
    return number >= std::numeric_limits<T>::lowest() && number <= std::numeric_limits<T>::max();
  }
}

// A member that is absent or null keeps its default.
template <class T>
bool Read(const Json& json, T& value) {
  if (!Fits<T>(json)) return false;
  bool isValid = true;
  if constexpr (List<T>) {
    // Elements are appended, so the list must start out empty. A null element fails here, unlike a
    // null member, which is skipped.
    for (const Json& element : json) isValid &= Read(element, value.emplace_back());
  } else if constexpr (Record<T>) {
    ForEachMember(value, [&](const char* name, auto& member) {
      const auto found = json.find(name);
      // Names in the file that no visit call asks for are ignored.
      if (found != json.end() && !found->is_null()) isValid &= Read(*found, member);
    });
  } else {
    json.get_to(value);
  }
  return isValid;
}

}  // namespace

std::string UserData::ToJson() const { return Write(*this).dump(); }

std::optional<UserData> UserData::FromJson(std::string_view text) {
  UserData record;
  // With exceptions off, broken text parses to a discarded value. That is no object, so Fits turns
  // it down like any other wrong type.
  if (!Read(Json::parse(text, nullptr, /*allow_exceptions=*/false), record)) return std::nullopt;
  return record;
}

}  // namespace App::Layer::Game::Data
