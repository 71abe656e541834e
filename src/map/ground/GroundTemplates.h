#pragma once

#include <string>
#include <unordered_map>
#include <vector>

#include "map/ground/Ground.h"
#include "map/scenery/ScenerySet.h"

namespace App::Layer::Game {

// Every ground that a map can show. There are hundreds, so each is built and read only when it is first asked for.
class GroundTemplates {
 public:
  void Bind(const Node* parent) { _objects.Bind(parent, "地上"); }

  // An unknown name gives the first template. Null only when there is none at all.
  Ground* Find(const std::string& groundName) const;
  // Shows that template itself. An unknown name hides them all.
  void Show(const std::string& groundName) { _objects.Select(groundName); }
  // Gives back the hidden templates that have been built, but for those named, and Find builds them again when they
  // are next asked for. A pointer that Find gave is not good after this.
  void ForgetAllBut(const std::vector<std::string>& kept);

 private:
  ScenerySet _objects;
  mutable std::unordered_map<std::string, Ground> _grounds;
};

}  // namespace App::Layer::Game
