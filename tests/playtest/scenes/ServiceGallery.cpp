// The local services without the game: sound, the banner, the tile, and a button for each of their other screens.
#include "content/Sounds.h"
#include "content/kit/Kit.h"
#include "content/services/ServiceScreens.h"
#include "foundation/ads/AdSingleton.h"
#include "foundation/publisher/MirelCrossPromoHelper.h"
#include "foundation/publisher/MirelHelper.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "foundation/sound/SoundIF.h"
#include "playtest/TestScene.h"

namespace App::Content {
namespace {

using Ad::AdSingleton;

// Brings the services up when the scene starts. The buttons reach for their singletons only when
// clicked, by which time this has run.
class ServiceStarter : public Component {
  void OnStart() override {
    MirelHelper::Init();
    MirelCrossPromoHelperAccess::Init();
    // The instance is fetched after its Init, so these two lines must keep their order.
    MirelCrossPromoHelperAccess::Instance()->SetActivePromo(true);
    GameAnalyticsHelper::Init();
    AdSingleton::Startup();
    // There is no saved setting here, so the sound switch always answers that sound is on.
    SoundIF::SetSoundSwitch([] { return true; });
  }
};

const TestScene kScene("services", [](Node& root) {
  BuildSound(root.AddChild("Sound"));
  BuildCrossPromotion(root.AddChild("MirelCrossPromoHelper"));
  root.Add<ServiceStarter>();

  Ui menu = Ui::Overlay(root, "Menu", Theme::kPhoneCanvas, Theme::Order::kHome);
  Ui list = menu.Child("List").Solid(Color::Hex(0x8cc8fa)).Column(12);
  // The reference to the list is needed only while the scene is being built; the click action is
  // handed to the button itself.
  const auto addButton = [&list](const std::string& name, const Action& onClick) {
    MakeTextButton(list.Child(name, {200, 60}), Theme::kGreenSwatch, name).Get<Button>().OnClick.Add(onClick);
  };
  // The empty callbacks in these buttons mean that the outcome of a screen is not used: the
  // gallery only shows it.
  addButton("Rewarded", [] { AdSingleton::Instance()->ShowRewardAd(AdSingleton::eRewardPlacement::Shop_Money, {}); });
  addButton("Interstitial", [] { AdSingleton::Instance()->ShowInterstitialAd({}); });
  addButton("Consent", [] { MirelHelper::RequestAttAuthorization({}); });
  addButton("Privacy", [] { MirelHelper::OpenPrivacy({}); });
});

}  // namespace
}  // namespace App::Content
