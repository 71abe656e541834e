// The driver's commands. Each takes the rest of its line, and throws when it fails.
#pragma once

#include <sstream>
#include <stdexcept>
#include <string>

#include "engine/scene/Node.h"
#include "playtest/Playtest.h"

namespace Commands {

Json Frames(Playtest& game, const std::string& count);
Json Down(Playtest& game, const std::string& point);
Json Move(Playtest& game, const std::string& point);
Json Up(Playtest& game, const std::string&);
Json Key(Playtest& game, const std::string& name);
Json SwitchClock(Playtest& game, const std::string& how);
Json Resize(Playtest& game, const std::string& size);
Json DescribeNode(Playtest& game, const std::string& path);
Json Events(Playtest& game, const std::string&);
Json Save(Playtest& game, const std::string&);
Json Tap(Playtest& game, const std::string& path);
Json DescribeUi(Playtest& game, const std::string&);
Json Monkey(Playtest& game, const std::string& count);
Json Shot(Playtest& game, const std::string& file);
Json State(Playtest& game, const std::string&);
Json SwitchBot(Playtest& game, const std::string& how);
Json Win(Playtest& game, const std::string& count);

// By its path from the scenes' root objects, or by the end of one ("SafeArea/StartButton") if that is unambiguous.
Engine::Node& FindNode(const std::string& path);

// Reads exactly these values from a command's arguments.
template <class... Values>
void Parse(const std::string& arguments, Values&... values) {
  std::istringstream words(arguments);
  std::string extra;
  if (!(words >> ... >> values) || words >> extra) throw std::runtime_error("bad arguments: \"" + arguments + '"');
}

}  // namespace Commands
