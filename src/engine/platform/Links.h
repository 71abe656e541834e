#pragma once

#include <string>
#include <string_view>

#include "engine/core/Callback.h"

namespace Engine::Links {

// Hands an address to the system's browser, in a run that may use devices. A failure is logged.
void Open(const std::string& url);

// Raised for every address asked for, also in a run without devices.
Event<std::string_view>& OnOpened();

}  // namespace Engine::Links
