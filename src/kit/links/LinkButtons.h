#pragma once

#include "kit/common/PermittedButton.h"

namespace App::VeskCollecting {
namespace VeskWeb {

void OpenVeskWenOnBrowser(const std::string& url);

// Opens the list of the maker's games.
class ButtonVeskWeb : public Common::PermittedButton<ButtonVeskWeb> {
 private:
  void Act() override;
};

}  // namespace VeskWeb

namespace Line {

void AddFriendOnBrowser(const std::string& addFriendURL);

// Opens the page that adds the maker's messaging account as a friend.
class ButtonLineAddFriend : public Common::PermittedButton<ButtonLineAddFriend> {
 public:
  std::string AddFriendURL;  // blank: the one in the settings

  auto Authored() { return std::tie(AddFriendURL); }

 private:
  void Act() override;
};

}  // namespace Line
}  // namespace App::VeskCollecting
