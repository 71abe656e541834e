// What the local services have in common.
#pragma once

#include <string_view>

#include "engine/core/Callback.h"

namespace App::Services {

enum class Activity { Ad, Report, Vibration };

// Tells the observers what a service did. Ads and reports also go to the log.
void Announce(Activity kind, std::string_view what);
Engine::Event<Activity, std::string_view>& OnActivity();

// Runs `answer` once the caller's own work is over, as the reply of a server would come.
void AnswerLater(Engine::Action answer);

}  // namespace App::Services
