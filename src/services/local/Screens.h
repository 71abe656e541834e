// The templates that the local services show, and the objects that they expect in each.
#pragma once

namespace App::Services::Screens {

// Both cards: the button "Close", the text "Timer/Seconds", the radial image "Timer/Ring", "Products", and "Waiting"
// and "Finished", which show during and after the countdown.
inline constexpr const char* kRewardedAd = "RewardedAd";
inline constexpr const char* kInterstitialAd = "InterstitialAd";
// The rect "Bar" at the bottom of the screen, with "Bar/Products".
inline constexpr const char* kBannerAd = "BannerAd";
// The buttons "Panel/Allow" and "Panel/Deny".
inline constexpr const char* kConsentPrompt = "ConsentPrompt";
// The button "Panel/Close".
inline constexpr const char* kPrivacyPage = "PrivacyPage";
// The texts "Panel/Text" and "Panel/Link", the image "Panel/Frame/Picture" and the button "Panel/Close".
inline constexpr const char* kShareSheet = "ShareSheet";

}  // namespace App::Services::Screens
