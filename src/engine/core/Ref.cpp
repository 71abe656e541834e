/*
 * Throws the error for using a null handle, with the pointer type spelled readably.
 */
#include "engine/core/Ref.h"

#include <cxxabi.h>

#include <cstdlib>
#include <stdexcept>
#include <string>

namespace Engine {

void ThrowNullRef(const std::type_info& pointerType) {
  // The demangler allocates with malloc, hence free; it gives null on failure.
  const std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(pointerType.name(), nullptr, nullptr, nullptr), std::free);
  throw std::logic_error(std::string("Used a missing or destroyed ") + (readable ? readable.get() : "object"));
}

}  // namespace Engine
