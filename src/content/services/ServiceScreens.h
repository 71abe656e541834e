// What the local ad network and publisher put on the screen. The advertised products are invented.
#pragma once

#include "foundation/Prelude.h"

namespace App::Content {

void BuildRewardedAd(Node& root);
void BuildInterstitialAd(Node& root);
void BuildBannerAd(Node& root);

void BuildConsentPrompt(Node& root);
void BuildPrivacyPage(Node& root);
void BuildShareSheet(Node& root);
// The object "MirelCrossPromoHelper" of the main scene.
void BuildCrossPromotion(Node& root);

}  // namespace App::Content
