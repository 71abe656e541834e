/*
 * Checks how the remote settings become game switches, and how the local XML table picks its
 * entries. For each case the first test writes a services file, starts a new run, calls Init and
 * turns all switches into one line of text, so a single comparison shows a wrong switch as well as
 * a missing one. The second test needs no run state and reads a table straight from a string.
 */
#include "foundation/remote/GAEditorRemoteConfig.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "foundation/remote/GameAnalyticsHelper.h"
#include "support/Files.h"
#include "support/TestRun.h"

namespace App::Layer::Game::GARemoteParamModel {
namespace {

using GARemoteParamModelTest = TestRun;

// The preset's number and every switch that is on.
std::string Describe() {
  const std::pair<bool, const char*> switches[] = {
      {PlatformToPlatformMode(), "ptp"},
      {IsJoyStickMode(), "stick"},
      {IsDrawAndJoyStick(), "draw"},
      {IsOldMoveAi(), "old"},
      {IsEnableSelectGet(), "select"},
      {IsEnableAiWeaponType(), "types"},
      {IsEnableAiAccumulationHitCountDamageOnus(), "onus"},
      {IsEnableMapGimmick(), "gimmick"},
      {IsEnableCollectingBooster(), "booster"},
      {IsEnableInterstitialBetweenPlatform(), "between"},
      {IsBlockInterstitial(), "block"},
      {CameraMode() == eCameraMode::Normal, "camera"},
  };
  std::string text = std::to_string(AbInt());
  // The order of the names follows the array above, and the expected texts below depend on it.
  for (const auto& [isOn, name] : switches) text += isOn ? std::string(" ") + name : "";
  return text;
}

TEST_F(GARemoteParamModelTest, PresetsDecideEverySwitchAndOtherwiseEachKeyDoes) {
  // A blank Bouns_v1 leaves the defaults in force: "ptp" set to "0" stays on and "booster" set to
  // "1" stays off. "4" is no preset, so the number is 0 and the keys decide; there "no" does not
  // turn ptp off and "yes" does not turn the stick on. With an empty list of platforms the remote
  // "1" is not used, and preset 2 comes out.
  const std::pair<std::string, const char*> cases[] = {
      {"{}", "0 ptp stick old"},
      {R"({"remote": {"Bouns_v1": " ", "ptp": "0", "booster": "1"}})", "0 ptp stick old"},
      {ReadExample("preset-1"), "1 ptp stick draw old"},
      {ReadExample("preset-2"), "2 ptp stick draw old select types onus"},
      {ReadExample("preset-3"), "3 ptp stick draw old select types onus"},
      {ReadExample("arena"), "0 stick draw old select types onus"},
      {ReadExample("gimmicks-and-boosters"), "0 ptp stick draw old select types onus gimmick booster"},
      {ReadExample("draw-only"), "0 ptp old camera"},
      {R"({"remote": {"Bouns_v1": "4", "ptp": "no", "joystick": "yes", "oldMoveAi": "0", "isEnableSelectGet": "0",
                      "isEnableWeaponType": "0", "isAiHiDamageOnus": "0", "adBetweenPlatform": "1",
                      "blockInterstitial": "1", "cameraMode": "Normal"}})",
       "0 ptp draw between block"},
      {R"({"remote": {"Bouns_v1": "1"}, "analyticsPlatforms": []})", "2 ptp stick draw old select types onus"},
  };
  for (const auto& [json, expected] : cases) {
    WriteServicesJson(Home(), json);
    // The file has to be there before the new run begins, and Init must come after Restart, so
    // that nothing from the last case is left.
    Restart();
    GameAnalyticsHelper::Init();
    EXPECT_EQ(Describe(), expected) << json;
  }
}

TEST_F(GARemoteParamModelTest, TheLocalTableSkipsOtherVersionsAndRefusesBadXml) {
  using GameAnalyticsHelper::GAEditorRemoteConfig;
  const GAEditorRemoteConfig table(R"(<dic>
      <dic-elemnt><key>a</key><value>old</value><version>1.0.0</version></dic-elemnt>
      <dic-elemnt><key>a</key><value>now</value><version>1.2.4</version></dic-elemnt>
      <dic-elemnt><key>b</key><value>never</value><version/></dic-elemnt>
      <dic-elemnt><key>c</key><value>always</value></dic-elemnt></dic>)");
  // The entry for 1.0.0 comes first but is for another version, so the later one is taken.
  EXPECT_EQ(table.Get("a"), "now");
  // An empty version matches nothing, while an entry without the element, as for "c", holds for
  // any version.
  EXPECT_EQ(table.Get("b"), std::nullopt);
  EXPECT_EQ(table.Get("c"), "always");
  // The inner element is never closed. Such a table is refused as a whole instead of being read in
  // part.
  EXPECT_THROW(GAEditorRemoteConfig("<dic><dic-elemnt></dic>"), FatalError);
}

}  // namespace
}  // namespace App::Layer::Game::GARemoteParamModel
