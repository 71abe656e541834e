// Reads one command a line from standard input and answers each with one line of JSON.
#include <cstdio>
#include <iostream>

#include "playtest/Commands.h"

namespace {

constexpr const char* kUsage = "usage: playtest [--home DIR] [--seed N] [--size WxH] [--scene NAME]";

PlaytestOptions ParseOptions(int argc, char** argv) {
  if (argc % 2 == 0) throw std::runtime_error(kUsage);
  PlaytestOptions options;
  for (int i = 1; i < argc; i += 2) {
    const std::string name = argv[i], value = argv[i + 1];
    if (name == "--home") {
      options.home = value;
    } else if (name == "--seed") {
      Commands::Parse(value, options.seed);
    } else if (name == "--size") {
      char by = 0;
      Commands::Parse(value, options.width, by, options.height);
      if (by != 'x' || options.width <= 0 || options.height <= 0) throw std::runtime_error(kUsage);
    } else if (name == "--scene") {
      options.scene = value;
    } else {
      throw std::runtime_error(kUsage);
    }
  }
  return options;
}

}  // namespace

int main(int argc, char** argv) try {
  Playtest game(ParseOptions(argc, argv));
  for (std::string line; std::getline(std::cin, line);) {
    if (!line.empty()) std::cout << game.Answer(line).dump(-1, ' ', false, Json::error_handler_t::replace) << std::endl;
  }
  return EXIT_SUCCESS;
} catch (const std::exception& error) {
  std::cerr << error.what() << '\n';
  return EXIT_FAILURE;
}
