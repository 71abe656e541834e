/*
 * Turns a click that PermittedButton has let through into a page opened by Links, with the address
 * picked by language or by the button's own field.
 */
#include "kit/links/LinkButtons.h"

#include "engine/platform/Links.h"
#include "foundation/util/Text.h"
#include "kit/KitSettings.h"
#include "kit/common/Language.h"

namespace App::VeskCollecting {

void VeskWeb::OpenVeskWenOnBrowser(const std::string& url) { Links::Open(url); }

void VeskWeb::ButtonVeskWeb::Act() {
  const KitSettings& settings = KitSettings::Current();
  OpenVeskWenOnBrowser(Common::IsJapanese() ? settings.AppListURL_JP : settings.AppListURL_EN);
}

void Line::AddFriendOnBrowser(const std::string& addFriendURL) { Links::Open(addFriendURL); }

void Line::ButtonLineAddFriend::Act() {
  // Looked up at each click, so an address assigned after the button was created still counts.
  AddFriendOnBrowser(IsBlank(AddFriendURL) ? KitSettings::Current().AddFriendURL : AddFriendURL);
}

}  // namespace App::VeskCollecting
