#pragma once

#include <nlohmann/json.hpp>

namespace App::SerializeUtil {

// A copy that shares nothing with the original: it is written to bytes and read back. Errors pass to the caller.
inline nlohmann::json DeepCopyObject(const nlohmann::json& object) {
  return nlohmann::json::from_cbor(nlohmann::json::to_cbor(object));
}

// For any type with a JSON form.
template <class T>
T DeepCopy(const T& object) {
  return DeepCopyObject(object).template get<T>();
}

}  // namespace App::SerializeUtil
