/*
 * Passes on what the local services do and delays their answers.
 */
#include "services/local/Activity.h"

#include "engine/core/Log.h"
#include "engine/core/PerRun.h"
#include "engine/tween/Tween.h"

namespace App::Services {

using namespace Engine;

void Announce(Activity kind, std::string_view what) {
  // Vibrations reach the observers but stay out of the log.
  if (kind != Activity::Vibration) Log::Info("{}: {}", kind == Activity::Ad ? "Ad" : "Report", what);
  OnActivity()(kind, what);
}

Event<Activity, std::string_view>& OnActivity() { return PerRun<Event<Activity, std::string_view>>(); }

// An empty sequence has nothing to play; its completion serves purely as a deferred call.
void AnswerLater(Action answer) { Sequence::Create().OnComplete(std::move(answer)); }

}  // namespace App::Services
