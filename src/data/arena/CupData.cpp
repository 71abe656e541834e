/*
 * Draws everything that makes up one arena cup. The constructor first settles the map the ordinary
 * stages share, then lets a CupDrawer fill in the boss and the three stages. Two random streams
 * are at work: the map comes from one with a fixed seed that is replayed from cup 0, and the rest
 * from one seeded with the cup's number. The same tables, mode and cup number therefore give the
 * same cup, as long as the number and order of draws stay as they are.
 */
#include "data/arena/CupData.h"

#include <algorithm>
#include <stdexcept>

#include "data/GlobalModel.h"
#include "data/ground/GroundUtil.h"
#include "foundation/random/NotDuplicationRandom.h"
#include "foundation/random/SeedRandom.h"
#include "foundation/random/WeightLottery.h"
#include "foundation/util/Saturating.h"

namespace App::Layer::Game::Data {
namespace {

// The maps come from one stream for all cups, so that a cup can tell which map the one before it had.
constexpr int kMapSeed = 10000;
constexpr size_t kMaxMapCandidates = 2000;
constexpr int kTossRange = 100000;

// How many opponents a ground has room for.
struct Room {
  // The largest even number of opponents the ground is taken to hold; below 1, a ranged count
  // falls back to odd numbers.
  int forEvenCount;
  int forOddCount;
};

// The upper end of Range is exclusive, so the size serves as the limit. `choices` must not be
// empty, and an entry listed twice is twice as likely.
template <class T>
const T& Pick(Util::SeedRandom& random, const std::vector<T>& choices) {
  return choices[random.Range(0, static_cast<int>(choices.size()))];
}

bool HaveSameColors(const MapData& a, const MapData& b) {
  return a.groundColorKey == b.groundColorKey && a.skyColorKey == b.skyColorKey && a.seaColorKey == b.seaColorKey;
}

// Leaves out maps that share all three colour keys with the previous one, unless that would leave
// nothing. If B of A, B and C looks like the previous map, the draw is between A and C. There is
// one draw either way, and keys past the first kMaxMapCandidates are not considered.
const MapData* PickMap(Util::SeedRandom& random, const std::vector<std::string>& keys, const MapData* previous,
                       const MapModel& mapModel) {
  std::vector<const MapData*> all;
  std::vector<const MapData*> fresh;
  for (size_t index = 0; index < std::min(keys.size(), kMaxMapCandidates); ++index) {
    const MapData* map = all.emplace_back(mapModel.GetMap(keys[index]));
    if (!previous || !HaveSameColors(*map, *previous)) fresh.push_back(map);
  }
  return Pick(random, fresh.empty() ? all : fresh);
}

// Makes the draws of one cup. Their order is part of what a cup is: changing it changes every cup.
// The tables were checked when they loaded, so every record and key that is looked up here exists.
class CupDrawer {
 public:
  // The stream is seeded from `cup.Cup`, so the cup must have its number before the drawer is
  // made.
  CupDrawer(CupData& cup, const NpcRangeDataModelInner& patterns) : _cup(cup), _patterns(patterns), _random(cup.Cup) {}

  void DrawBoss(const BossRangeDataModel& bosses) {
    const int level = LevelOf(CupData::WeakStageLength);
    _cup.BossMap = Pick(_random, _patterns.GetCurrentBossMapData(level)->mapKeys);
    const int id = Pick(_random, _patterns.GetCurrentBossData(level)->bossIds);
    const BossCupPatternData& boss = *bosses.FindData_AutoSwitchJoyStick(id);
    _cup.BossSkin = boss.skinKey;
    _cup.BossWeaponSkin = boss.weaponSkinKey;
    _cup.BossAiType = boss.aiType;
    _cup.IsAutoChangeBossWeapon = boss.isWeaponAutoChange;
    _cup.BossOutlineWallPattern = boss.wallPattern;
    _cup.BossAllWeapon = boss.UsedWeaponIds();
    // Drawn from the copy just stored, so the boss starts with one of the shapes it may change to.
    _cup.BossWeapon = Pick(_random, _cup.BossAllWeapon);
    _cup.BossParamFactors = _random.Range(0.f, 1.f);
  }

  void DrawStage(int stage, Room room, int gimmickPointCount) {
    const int level = LevelOf(stage);
    // Both weapon lists must be in place before DrawOpponent, which picks from them.
    _cup.AllWeapons[stage] = _patterns.GetCurrentWeaponData(level)->weaponIds;
    _cup.AllSpearWeapons[stage] = _patterns.GetCurrentSpearWeaponData(level)->spearWeaponIds;
    _cup.NpcLength[stage] = DrawOpponentCount(*_patterns.GetCurrentNpcCountRangeData(level), room);
    DrawGimmicks(stage, gimmickPointCount);
    for (int index = 0; index < _cup.NpcLength[stage]; ++index) DrawOpponent(stage);
  }

 private:
  int LevelOf(int stage) const { return GlobalModel::GetTotalStageIndex(_cup.Cup, stage); }

  auto RandomRange() {
    // The helpers that take this function draw from the cup's own stream, which keeps their
    // results repeatable.
    return [this](int min, int max) { return _random.Range(min, max); };
  }

  template <class Key>
  Key DrawByWeight(const std::vector<std::pair<Key, int>>& weights) {
    WeightLottery<Key> lottery;
    lottery.SetTable(weights);
    lottery.RandomRange = RandomRange();
    return lottery.Lottery();
  }

  // Odd and even numbers of opponents stand on different points, so a toss first settles which it is to be.
  int DrawOpponentCount(const NpcCountRangeData& range, Room room) {
    // The toss is drawn even when a fixed count makes it useless, so changing that would shift the
    // draws that follow.
    const int toss = _random.Range(0, kTossRange);
    // Lets the table give the two limits in either order.
    const auto [least, most] = std::minmax(range.minEnemy, range.maxEnemy);
    const bool isOdd = least == most ? least % 2 == 1 : toss < kTossRange / 2 || room.forEvenCount < 1;
    const int capacity = isOdd ? room.forOddCount : room.forEvenCount;
    // A fixed count is cut to the room there is, but never below one opponent, and makes no second
    // draw.
    if (least == most) return std::max(1, std::min(least, capacity));

    std::vector<int> counts;
    // For limits of 2 and 5, an even toss with room for 4 leaves 2 and 4 to pick from, and an odd
    // toss with room for 3 leaves only 3.
    for (int count = least; count <= std::min(most, capacity); ++count) {
      if ((count % 2 == 1) == isOdd) counts.push_back(count);
    }
    // Happens when the room is smaller than the first count of that parity: limits of 4 and 6 with
    // an odd room of 3 give 3.
    if (counts.empty()) counts.push_back(capacity);
    return Pick(_random, counts);
  }

  void DrawGimmicks(int stage, int pointCount) {
    const int level = LevelOf(stage);
    const NpcGimmickRangeData& range = *_patterns.GetCurrentGimmickRangeData(level);
    // Both counts are drawn before the level is checked, so stages without random gimmicks use up
    // the same draws. The added 1 makes the table's maximum reachable, and saturates so that it
    // cannot overflow.
    const int bumpers = _random.Range(range.minBumper, SaturatingAdd(range.maxBumper, 1));
    const int vaults = _random.Range(range.minBreakablePillar, SaturatingAdd(range.maxBreakablePillar, 1));

    std::vector<eMapGimmick>& gimmicks = _cup.Gimmicks[stage];
    std::vector<int>& points = _cup.GimmickPositionIndex[stage];
    const int tutorialLevel = GlobalModel::Settings().gimmickSpawnStartLevel;
    if (level < tutorialLevel) return;
    if (level == tutorialLevel) {
      // The tutorial stage is fixed: one bumper at point 0 and one vault at point 2.
      gimmicks = {eMapGimmick::Bumper, eMapGimmick::Vault};
      points = {0, 2};
      return;
    }

    // A negative count would turn into a huge size in `insert`, so it is raised to zero.
    gimmicks.insert(gimmicks.end(), std::max(bumpers, 0), eMapGimmick::Bumper);
    gimmicks.insert(gimmicks.end(), std::max(vaults, 0), eMapGimmick::Vault);
    std::vector<int> used;
    // Gives each gimmick one point, so that the two lists of the stage run in parallel.
    while (points.size() < gimmicks.size()) {
      points.push_back(NotDuplicationRandom::IndexRandom(pointCount, used, RandomRange(), /*defaultValue=*/0));
    }
  }

  // Adds exactly one entry to each per-opponent list, so one index describes the same opponent in
  // all of them.
  void DrawOpponent(int stage) {
    const int level = LevelOf(stage);
    _cup.Skins[stage].push_back(Pick(_random, _patterns.GetCurrentSkinData(level)->npcSkinKeys));
    _cup.WeaponSkins[stage].push_back(Pick(_random, _patterns.GetCurrentWeaponSkinData(level)->weaponSkinKeys));
    // The AI type has to be known before the weapon, because it decides which list of shapes the
    // weapon comes from.
    const eAIType kind = DrawByWeight(_patterns.GetCurrentAiTypeData(level)->weight);
    _cup.AiTypes[stage].push_back(kind);
    const auto& shapes = kind == eAIType::spear ? _cup.AllSpearWeapons : _cup.AllWeapons;
    _cup.Weapons[stage].push_back(Pick(_random, shapes[stage]));
    _cup.IsAutoChangeWeapons[stage].push_back(DrawByWeight(_patterns.GetCurrentAutoWeaponChangeData(level)->weight));
    _cup.ParamFactors[stage].push_back(_random.Range(0.f, 1.f));
  }

  CupData& _cup;
  const NpcRangeDataModelInner& _patterns;
  Util::SeedRandom _random;
};

}  // namespace

CupData::CupData(int cup, float cupStart_pcPower, float cupStart_pcCritialPower, float cupStart_pcRotSpeed,
                 float cupStart_pcRecoverSpeed, const NpcRangeDataModel& npcRangeDataModel,
                 const BossRangeDataModel& bossRangeDataModel, const MapModel& mapModel,
                 const MapPointCount& getMapNpcOddCount, const MapPointCount& getMapNpcEvenCount,
                 const SizePointCount& getMapSpawnPointLength)
    : CupStart_Power(cupStart_pcPower),
      CupStart_Critical_power(cupStart_pcCritialPower),
      CupStart_Rot_speed(cupStart_pcRotSpeed),
      CupStart_Recover_speed(cupStart_pcRecoverSpeed),
      Cup(cup) {
  const NpcRangeDataModelInner& patterns = npcRangeDataModel.GetAccess_AutoSwitch();
  const std::string mapKey = GetRandomNpcMapKey(cup, patterns, mapModel);
  Map.fill(mapKey);
  MapGroundStyle = GroundUtil::ParseStyleFromGroundName(mapModel.GetMap(mapKey)->groundKey);
  // The crossed names are intended: the "odd" count is the one for even numbers of opponents.
  const Room room{.forEvenCount = getMapNpcOddCount(mapKey), .forOddCount = getMapNpcEvenCount(mapKey)};
  const int gimmickPointCount = getMapSpawnPointLength(MapGroundStyle.size);

  CupDrawer drawer(*this, patterns);
  drawer.DrawBoss(bossRangeDataModel);
  for (int stage = 0; stage < WeakStageLength; ++stage) drawer.DrawStage(stage, room, gimmickPointCount);
}

std::string CupData::GetRandomNpcMapKey(int cup, const NpcRangeDataModelInner& npcRangeDataAccess,
                                        const MapModel& mapModel) {
  if (cup < 0) throw std::out_of_range("a cup's number cannot be negative");
  // The written return type keeps this a reference; a deduced one would copy the list on each
  // call.
  const auto keysOf = [&](int someCup) -> const std::vector<std::string>& {
    return npcRangeDataAccess.GetCurrentMapData(GlobalModel::GetTotalStageIndex(someCup, 0))->mapKeys;
  };
  // With a single key the replay could pick nothing else, so it is skipped. RowMerger refuses
  // empty lists at load, which is why front() has an entry.
  if (keysOf(cup).size() < 2) return keysOf(cup).front();

  Util::SeedRandom random(kMapSeed);
  const MapData* map = nullptr;
  // Each map depends on the one before it, so the chain is rebuilt from cup 0: cup 3 takes four
  // draws. The work grows with the cup's number. As `cup` is not negative, the loop runs at least
  // once and `map` is set.
  for (int earlier = 0; earlier <= cup; ++earlier) map = PickMap(random, keysOf(earlier), map, mapModel);
  return map->mapKey;
}

}  // namespace App::Layer::Game::Data
