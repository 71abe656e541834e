// The commands that know about levels and fights.

#include <array>

#include "data/GlobalModel.h"
#include "engine/core/PerRun.h"
#include "foundation/remote/GARemoteParamModel.h"
#include "layer/SceneLayer.h"
#include "layer/world/BattleWorld.h"
#include "playtest/Commands.h"
#include "playtest/Sight.h"
#include "playtest/bot/Bot.h"

using namespace Engine;
using namespace App::Layer::Game;

namespace Commands {
namespace {

// Indexed by the numeric value of SceneLayer::Mode, so the names have to stand in the order of the
// enum. The assertions below compare lengths only.
constexpr std::array kLogicNames{"intro", "home", "chooseOne", "battle", "percentBonus", "keyChests", "switching"};
constexpr std::array kBattleNames{"NONE",
                                  "INIT",
                                  "PLAY_WAIT",
                                  "PLAY_COUNTDOWN",
                                  "PLAY",
                                  "MOVE_NEXT",
                                  "WAIT_MOVE_PLATFORM_CONTINUE_CALLBACK",
                                  "BATTLE_END_WAIT_SAVE",
                                  "BATTLE_END",
                                  "WIN",
                                  "LOSE"};
// With seven names the last mode has to be 6. A mode added after it, or a name left out, stops the
// build instead of reading past the array.
static_assert(kLogicNames.size() == static_cast<size_t>(SceneLayer::Mode::Switching) + 1);
static_assert(kBattleNames.size() == static_cast<size_t>(IBattle::STATE::LOSE) + 1);

constexpr int kMostLosses = 20;
// Five minutes of game time, counted in frames. It limits both the wait for the start and the time
// a level may go without a change of battle state.
constexpr int kPatienceFrames = 5 * 60 * Runtime::kFramesPerSecond;

const char* LogicName(const SceneLayer& layer) { return kLogicNames[static_cast<size_t>(layer.CurrentMode())]; }
const char* BattleName(const SceneLayer& layer) { return kBattleNames[static_cast<size_t>(layer.Battle().State())]; }

Json DescribeActor(const char* role, const Component& fighter, bool alive) {
  const Vec3 position = fighter.GetNode().Position();
  return {{"role", role}, {"position", {position.x, position.y, position.z}}, {"alive", alive}};
}

Json DescribeActors(SceneLayer& layer) {
  BattleWorld& world = layer.World();
  const IBattle& battle = layer.Battle();
  const Actor::PCController& player = *world.Actors().pc;
  // Relies on the order of STATE. From BATTLE_END_WAIT_SAVE on the fight is over, but the first
  // end states do not tell who won, so the player counts as out when no longer on the ground of
  // the current platform. WIN is exempt, and LOSE is handled below whatever the position.
  const bool isOut = battle.State() >= IBattle::STATE::BATTLE_END_WAIT_SAVE && battle.State() != IBattle::STATE::WIN &&
                     !world.GroundAt(battle.PlatformIndex()).CheckOnGround(player.GetNode().Position());
  Json actors = Json::array({DescribeActor("player", player, !isOut && battle.State() != IBattle::STATE::LOSE)});
  // Entries that are not enabled are left out altogether, while an enabled fighter that has fallen
  // stays in the list with "alive" false.
  for (const NpcLiveInfo& info : world.NpcLiveInfos()) {
    const char* role = info.npc->isFriendly ? "ally" : info.npc->isBoss ? "boss" : "opponent";
    if (info.isEnable) actors.push_back(DescribeActor(role, *info.npc, info.isLive));
  }
  return actors;
}

// Rounds to tenths, so 12.34 seconds become 12.3. The 10.0 also keeps the division from being done
// in integers.
double Seconds(int frames) { return std::round(10.0 * frames / Runtime::kFramesPerSecond) / 10; }

// The bot acts first, so that the frame that follows can take up the touches it posts. Act() does
// not look at isOn, so "win" plays even while the bot is switched off.
void RunBotFrame(Playtest& game) {
  PerRun<Bot>().Act();
  game.RunFrames(1);
}

// The bot plays while waiting, since start-up may show something that has to be pressed away. In a
// test scene the layer stays null and this ends in the exception.
SceneLayer& WaitForLayer(Playtest& game) {
  for (int frame = 0; !Sight::Layer(); ++frame) {
    if (frame == kPatienceFrames) throw std::runtime_error("the game does not start");
    RunBotFrame(game);
  }
  return *Sight::Layer();
}

// The save moves on to the next level after the result screens, and that is what counts as won.
Json WinOneLevel(Playtest& game, const SceneLayer& layer) {
  const IBattle& battle = layer.Battle();
  const int level = App::GlobalModel::GetUserTotalStageNum();
  int losses = 0, frames = 0, playFrames = 0, lastProgress = 0;
  while (App::GlobalModel::GetUserTotalStageNum() == level) {
    // Taken before the frame so that a change can be seen after it. A loss counts once, on
    // entering LOSE, and not again for each frame spent there.
    const IBattle::STATE before = battle.State();
    RunBotFrame(game);
    ++frames;
    if (battle.IsPlayingStatus()) ++playFrames;
    if (battle.State() != before) {
      lastProgress = frames;
      if (battle.State() == IBattle::STATE::LOSE) ++losses;
    }
    if (losses == kMostLosses) throw std::runtime_error(fmt::format("lost level {} {} times", level, losses));
    // Any change of state counts as progress, so a level that is lost and retried is not stuck.
    // Only more than kPatienceFrames in one state is.
    if (frames - lastProgress > kPatienceFrames) {
      throw std::runtime_error(fmt::format("stuck on level {} in {}, {}", level, LogicName(layer), BattleName(layer)));
    }
  }
  // Two losses and then a win make three attempts. "seconds" covers menus and result screens too,
  // "playSeconds" only the frames in which the battle reported that it was playing.
  return {
      {"level", level}, {"attempts", losses + 1}, {"seconds", Seconds(frames)}, {"playSeconds", Seconds(playFrames)}};
}

}  // namespace

Json State(Playtest&, const std::string&) {
  SceneLayer* layer = Sight::Layer();
  if (!layer) throw std::runtime_error("the game has not started");
  // A battle remembers its last platform until the next one starts.
  const bool inBattle = layer->Battle().State() > IBattle::STATE::INIT;
  return {{"mode", GARemoteParamModel::PlatformToPlatformMode() ? "platform" : "arena"},
          {"logic", LogicName(*layer)},
          {"battle", BattleName(*layer)},
          {"level", App::GlobalModel::GetUserTotalStageNum()},
          {"platform", inBattle ? layer->Battle().PlatformIndex() : 0},
          {"actors", DescribeActors(*layer)}};
}

// "still" leaves the bot on but takes away its steering. "off" also sets steers back to true, and
// lifts the finger so that no touch stays down once the bot stops acting.
Json SwitchBot(Playtest&, const std::string& how) {
  if (how != "on" && how != "still" && how != "off") throw std::runtime_error("bot on, still or off?");
  Bot& bot = PerRun<Bot>();
  bot.isOn = how != "off";
  bot.steers = how != "still";
  if (!bot.isOn) bot.LetGo();
  return Json::object();
}

// Each level starts from wherever the one before left the game. An exception in any of them ends
// the command, and the levels won before it are not reported.
Json Win(Playtest& game, const std::string& count) {
  int wins = 0;
  Parse(count, wins);
  const SceneLayer& layer = WaitForLayer(game);
  Json levels = Json::array();
  for (int i = 0; i < wins; ++i) levels.push_back(WinOneLevel(game, layer));
  return {{"levels", levels}};
}

}  // namespace Commands
