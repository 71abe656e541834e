/*
 * Carries out the driver's text commands, turning their arguments into input or queries and
 * answering in JSON. Failures are thrown as exceptions. Touches, keys and resizes are followed by
 * one frame, so that the game has had a chance to react when the answer comes. The bot, the
 * journal and the offscreen view are fetched through PerRun, which is how one command can see what
 * an earlier one left there.
 */
#include "playtest/Commands.h"

#include <algorithm>

#include "engine/core/PerRun.h"
#include "engine/platform/Input.h"
#include "engine/platform/OffscreenView.h"
#include "engine/platform/Screen.h"
#include "engine/scene/Scenes.h"
#include "foundation/save/LocalSaveData.h"
#include "playtest/Journal.h"
#include "playtest/bot/Bot.h"

using namespace Engine;

namespace Commands {
namespace {

Json AfterOneFrame(Playtest& game) {
  game.RunFrames(1);
  return Json::object();
}

// Expects two numbers, as in "120 300". A missing or extra word throws.
Vec2 ParsePoint(const std::string& arguments) {
  Vec2 point;
  Parse(arguments, point.x, point.y);
  return point;
}

// Tries the path from every node of the tree, which lets the end of a path stand for the whole.
void CollectMatches(const Node& node, const std::string& path, std::vector<Node*>& matches) {
  if (Node* found = node.Find(path)) matches.push_back(found);
  for (const Node* child : node.Children()) CollectMatches(*child, path, matches);
}

}  // namespace

Node& FindNode(const std::string& path) {
  if (Node* exact = Scenes::Find(path)) return *exact;
  std::vector<Node*> matches;
  CollectMatches(Scenes::Root(), path, matches);
  if (matches.empty()) throw std::runtime_error("no object \"" + path + '"');
  // Inactive nodes are dropped only to settle a tie, so a lone hidden object can still be found.
  // If all candidates are hidden, none is left and the next check throws.
  if (matches.size() > 1) std::erase_if(matches, [](const Node* node) { return !node->IsActiveInHierarchy(); });
  if (matches.size() != 1) throw std::runtime_error("more than one object \"" + path + '"');
  return *matches.front();
}

Json Frames(Playtest& game, const std::string& count) {
  int frames = 0;
  Parse(count, frames);
  Bot& bot = PerRun<Bot>();
  for (int i = 0; i < frames; ++i) {
    // The bot acts before the frame, so that this same frame handles its input. A count of zero or
    // less runs nothing.
    if (bot.isOn) bot.Act();
    game.RunFrames(1);
  }
  return Json::object();
}

Json Down(Playtest& game, const std::string& point) {
  Input::PostTouchDown(ParsePoint(point));
  return AfterOneFrame(game);
}

Json Move(Playtest& game, const std::string& point) {
  Input::PostTouchMove(ParsePoint(point));
  return AfterOneFrame(game);
}

Json Up(Playtest& game, const std::string&) {
  Input::PostTouchUp();
  return AfterOneFrame(game);
}

Json Key(Playtest& game, const std::string& name) {
  if (name.empty()) throw std::runtime_error("which key?");
  Input::PostKey(name, true);
  Input::PostKey(name, false);
  // Only a name of one byte also types text: "a" does, "Enter" does not.
  if (name.size() == 1) Input::PostText(name);
  return AfterOneFrame(game);
}

Json SwitchClock(Playtest& game, const std::string& how) {
  // Checked first, so that a mistyped word leaves the clock as it was.
  if (how != "even" && how != "uneven") throw std::runtime_error("clock even or uneven?");
  game.SetUnevenFrames(how == "uneven");
  return Json::object();
}

Json Resize(Playtest& game, const std::string& size) {
  int width = 0, height = 0;
  Parse(size, width, height);
  if (width <= 0 || height <= 0) throw std::runtime_error("a screen needs an area");
  Screen::Resize(width, height);
  return AfterOneFrame(game);
}

Json DescribeNode(Playtest&, const std::string& path) {
  const Node& node = FindNode(path);
  const Vec3 position = node.Position(), scale = node.LocalScale();
  Json children = Json::array();
  for (const Node* child : node.Children()) children.push_back(child->Name());
  return {{"active", node.IsActiveInHierarchy()},
          {"position", {position.x, position.y, position.z}},
          {"scale", {scale.x, scale.y, scale.z}},
          {"children", children}};
}

Json Events(Playtest& game, const std::string&) {
  const Journal::Entries entries = PerRun<Journal>().Take();
  // The errors are taken from the log here, so a test that asks for events has to check them
  // itself.
  return {{"sounds", entries.sounds},
          {"vibrations", entries.vibrations},
          {"ads", entries.ads},
          {"reports", entries.reports},
          {"errors", game.TakeErrors()}};
}

// Reads the stored record, so changes that the game has not yet saved do not appear.
Json Save(Playtest&, const std::string&) {
  using App::LocalSaveData::ReadResult;
  std::string text;
  const ReadResult result = App::LocalSaveData::ReadData("UserData", text);
  if (result == ReadResult::Missing) throw std::runtime_error("there is no save");
  if (result == ReadResult::Damaged) throw std::runtime_error("the save is damaged");
  return Json::parse(text);
}

Json Shot(Playtest&, const std::string& file) {
  // A bare file name has no parent folder. Making it absolute gives the next line a folder to
  // create.
  const std::filesystem::path path = std::filesystem::absolute(file);
  std::filesystem::create_directories(path.parent_path());
  OffscreenView& view = PerRun<OffscreenView>();
  const FrameStats stats = view.Draw();
  view.SavePng(path);
  return {{"triangles", stats.triangles}, {"drawCalls", stats.drawCalls}};
}

}  // namespace Commands
