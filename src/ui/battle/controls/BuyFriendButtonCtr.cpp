/*
 * Stores the ally button's mode, price, coins and fullness, and derives from them whether it can
 * be pressed. Init binds the button and its looks before the setters switch their parts.
 * UpdateInteractable then joins CanPay with the fullness flag, and Update repeats that in Ad mode.
 */
#include "ui/battle/controls/BuyFriendButtonCtr.h"

#include <stdexcept>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/common/AdAvailability.h"
#include "ui/common/Amounts.h"

namespace App::Layer::Game::UI {
namespace {

// Inside each of the button's three looks.
constexpr char kFull[] = "BuyFriendInner/Full";
constexpr char kNotFull[] = "BuyFriendInner/NotFull";
constexpr char kAdMode[] = "BuyFriendInner/NotFull/Ad";
constexpr char kCoinMode[] = "BuyFriendInner/NotFull/Coin";
constexpr char kCoinCount[] = "BuyFriendInner/NotFull/Coin/Price/Count";

}  // namespace

void BuyFriendButtonCtr::Init(Button& root) {
  rootBtn = root;
  _looks.Init(root);
}

void BuyFriendButtonCtr::SetMode(eMode mode) {
  _mode = mode;
  _looks.SetActive(kAdMode, mode == eMode::Ad);
  _looks.SetActive(kCoinMode, mode == eMode::Coin);
}

void BuyFriendButtonCtr::SetActive(bool b) {
  if (rootBtn) rootBtn->GetNode().SetActive(b);
  UpdateInteractable();
}

void BuyFriendButtonCtr::SetIsFullFriendNpc(bool isFull) {
  _isFull = isFull;
  _looks.SetActive(kFull, isFull);
  _looks.SetActive(kNotFull, !isFull);
  UpdateInteractable();
}

void BuyFriendButtonCtr::SetPrice(int price, int currentCoin) {
  _price = price;
  _currentCoin = currentCoin;
  // Coins equal to the price are enough: at a price of 100, 100 coins count as affordable and 99
  // do not.
  _looks.ForEach<Text>(kCoinCount, [&](Text& text) { ShowPrice(text, price, currentCoin >= price); });
  UpdateInteractable();
}

void BuyFriendButtonCtr::UpdateInteractable() {
  // Being full wins over being able to pay.
  if (rootBtn) rootBtn->interactable = CanPay() && !_isFull;
}

void BuyFriendButtonCtr::Update() {
  // Coin mode needs no polling, because a new balance arrives through SetPrice, which refreshes
  // the button itself.
  if (_mode == eMode::Ad) UpdateInteractable();
}

bool BuyFriendButtonCtr::CanPay() const {
  switch (_mode) {
    case eMode::Ad:
      return IsRewardAdReady();
    case eMode::Coin:
      return _currentCoin >= _price;
  }
  throw std::out_of_range("Unknown mode of the ally button");
}

}  // namespace App::Layer::Game::UI
