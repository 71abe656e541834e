// Renders the icons in assets/sprites/icons from the game's own models. Run it after changing one, and commit the
// pictures: `make-icons` makes them all, `make-icons area map` only those families.
#include <fmt/core.h>

#include <map>
#include <string_view>
#include <vector>

#include "Families.h"

int main(int argc, char** argv) try {
  const std::map<std::string_view, void (*)()> families{
      {"actor", App::Icons::MakeActorIcons},
      {"area", App::Icons::MakeAreaIcons},
      {"map", App::Icons::MakeMapIcons},
      {"weapon", App::Icons::MakeWeaponIcons},
  };

  std::vector<std::string_view> wanted(argv + 1, argv + argc);
  if (wanted.empty()) {
    for (const auto& [name, make] : families) wanted.push_back(name);
  }
  for (std::string_view name : wanted) {
    if (!families.contains(name)) throw std::runtime_error(fmt::format("there is no family of icons named {}", name));
    families.at(name)();
  }
  return 0;
} catch (const std::exception& error) {
  fmt::print(stderr, "make-icons: {}\n", error.what());
  return 1;
}
