/*
 * Runs a stage in which keys open boxes with prizes. Setup shuffles the prizes and resets the
 * counters, being added to the updater starts the run, and a tap then spends one key on the next
 * prize in the shuffled order. With no keys left, the screen may ask for an ad; the request parks
 * the logic in WaitingAd until the layer answers. The screen's requests and the layer's answers
 * are checked against State, so those that come at the wrong moment are dropped.
 */
#include "layer/reward/BonusLogic.h"

#include <algorithm>
#include <climits>
#include <map>

#include "data/GlobalModel.h"
#include "engine/math/Random.h"
#include "foundation/vibration/VibrateWrap.h"
#include "layer/world/ILogicWorldAccess.h"
#include "ui/reward/Bonus.h"

namespace App::Layer::Game {
namespace {

using Burst = Effect::BonusCoinEffect::ePattern;

constexpr float kOpeningChargeDelaySec = 0.3f;
constexpr float kRefillChargeDelaySec = 0.1f;

struct CoinTier {
  int upToCoins;
  int countUpFrames;
  Burst burst;
};
// Bounds are inclusive and must ascend. The INT_MAX row guarantees that the search in
// ShowCoinsAfter finds a tier.
constexpr CoinTier kCoinTiers[] = {{100, 60, Burst::low}, {500, 65, Burst::mid}, {INT_MAX, 80, Burst::high}};

// Sorts the prizes by a random lot. A best prize gets lot 0 when it has to lead, which is below
// the smallest random lot of 100. The multimap keeps prizes that draw equal lots, where a map
// would lose one.
std::vector<BonusData> Shuffled(const std::vector<BonusData>& prizes, bool bestFirst) {
  std::multimap<int, const BonusData*> byLot;
  for (const BonusData& prize : prizes)
    byLot.emplace(bestFirst && prize.bestPrize ? 0 : Random::Range(100, 10100), &prize);

  std::vector<BonusData> order;
  for (const auto& [lot, prize] : byLot) order.push_back(*prize);
  return order;
}

}  // namespace

void BonusLogic::Init(ILogicWorldAccess& world, Bonus& bonus) {
  _world = world;
  _bonus = bonus;
  bonus.OnRequestEnd = [this] { OnRequestEnd(); };
  bonus.OnRequestAd = [this] { OnRequestAd(); };
  bonus.OnRequestNoThanks = [this] { OnRequestNoThanksAd(); };
  bonus.OnSelectBox = [this](int cellIndex) { OnSelectBox(cellIndex); };
  _updater.Add(bonus);
  State = eState::Init;
}

void BonusLogic::Setup(const std::vector<BonusData>& bonusDatas, int keyCount, int addKeyCount, bool firstBonusAsBest) {
  _dataIndex = -1;
  _keyCount = keyCount;
  _bonusDatas = Shuffled(bonusDatas, firstBonusAsBest);
  // One closed flag per prize: there are as many boxes to open as prizes to deal, so the deal
  // cannot run past the end of the list.
  _bonusOpens.assign(bonusDatas.size(), false);

  const auto best = std::ranges::find(bonusDatas, true, &BonusData::bestPrize);
  _bonus->Setup(best != bonusDatas.end() ? *best : BonusData{}, addKeyCount, static_cast<int>(bonusDatas.size()));
  _bonus->SetKeyCount(_keyCount);
  _bonus->SetCoin(GlobalModel::User().Coin, false, 0);
  State = eState::Ready;
}

void BonusLogic::OnAddedUpdater() {
  BaseLogic::OnAddedUpdater();
  // Before Init there is neither a world nor a screen to switch.
  if (State == eState::None) return;
  _world->SetActive(false);
  _bonus->GetNode().SetActive(true);
  if (EnableAdditionalAnimation) _bonus->PlayCharge(kOpeningChargeDelaySec);
  State = eState::Run;
}

void BonusLogic::Clear() {
  if (State == eState::None) return;
  _bonus->Clear();
  _bonus->GetNode().SetActive(false);
  _world->SetActive(true);
  State = eState::Finish;
}

void BonusLogic::KeyAddAdResult(bool result, int addKeyCount) {
  if (!IsIn(eState::WaitingAd)) return;
  if (result) {
    _keyCount += addKeyCount;
    _bonus->SetKeyCount(_keyCount);
    if (EnableAdditionalAnimation) _bonus->PlayCharge(kRefillChargeDelaySec);
  } else {
    _keyCount = 0;
    _bonus->ResultAd(false);
  }
  State = eState::Run;
}

void BonusLogic::NoThanksResult(bool result) {
  if (!IsIn(eState::WaitingAd)) return;
  if (result) return Finish();
  _bonus->ResultNoThanks(false);
  State = eState::Run;
}

// The tap chooses only where the prize appears: prizes come out in their dealt order.
void BonusLogic::OnSelectBox(int cellIndex) {
  const bool isClosed = cellIndex >= 0 && cellIndex < std::ssize(_bonusOpens) && !_bonusOpens[cellIndex];
  if (!IsIn(eState::Run) || _keyCount <= 0 || !isClosed) return;

  VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  // The first tap yields _bonusDatas[0] whichever box it hits, since _dataIndex starts at -1.
  const BonusData prize = _bonusDatas[_dataIndex + 1];
  OnOnceResult(prize);

  ++_dataIndex;
  _bonusOpens[cellIndex] = true;
  --_keyCount;
  _bonus->Open(cellIndex, prize);
  ShowCoinsAfter(prize);
  _bonus->SetKeyCount(_keyCount);
}

void BonusLogic::OnRequestAd() {
  if (!IsIn(eState::Run) || _keyCount > 0) return;
  // The state changes before the callback, because the layer may answer at once and KeyAddAdResult
  // ignores an answer outside WaitingAd.
  State = eState::WaitingAd;
  VibrateWrap::Vibrate(VibrateWrap::eVibrateType::Button);
  OnRequestAdKey();
}

void BonusLogic::OnRequestNoThanksAd() {
  if (!IsIn(eState::Run) || _keyCount > 0) return;
  State = eState::WaitingAd;
  OnRequestAdNoThanks();
}

void BonusLogic::OnRequestEnd() {
  if (IsIn(eState::Run)) Finish();
}

void BonusLogic::ShowCoinsAfter(const BonusData& prize) {
  // Read after OnOnceResult has run, so a prize granted there is already in the total.
  const int total = GlobalModel::User().Coin;
  if (prize.GetBonusType() != ePrizeType::Coin) return _bonus->SetCoin(total, false, 0);

  // Picks the first tier whose bound is not below the prize: 100 coins give the low burst over 60
  // frames, 101 the mid burst over 65, and 501 the high burst over 80.
  const CoinTier& tier = *std::ranges::lower_bound(kCoinTiers, prize.coin, {}, &CoinTier::upToCoins);
  _bonus->SetCoin(total, true, tier.countUpFrames);
  _bonus->CauseCoinEffect(tier.burst);
}

void BonusLogic::Finish() {
  // Set before the callback, so that further requests from the screen fail their check on Run.
  State = eState::Finish;
  OnEnd(_bonusDatas);
}

}  // namespace App::Layer::Game
