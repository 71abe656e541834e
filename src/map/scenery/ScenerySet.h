#pragma once

#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "foundation/Prelude.h"

namespace App::Layer::Game {

// The children of one node, of which at most one shows: the skies, the seas or the ground templates.
class ScenerySet {
 public:
  // Hides and registers every child. `noun` names the set in the error for a missing or empty parent.
  // Throws when two children share a name.
  void Bind(const Node* parent, std::string_view noun);

  enum class Others { Kept, Emptied };
  // Shows the object of that name and hides every other, which may also give back what it has built (see
  // LazyContent). Null when there is none.
  Node* Select(const std::string& name, Others others = Others::Kept);
  Node* Find(const std::string& name) const;
  Node* First() const { return _objects.empty() ? nullptr : _objects.front().Get(); }
  // The first name that ends so, or the empty text.
  std::string FindNameEndingWith(std::string_view ending) const;

 private:
  std::vector<Ref<Node>> _objects;
  std::unordered_map<std::string, Ref<Node>> _byName;
};

}  // namespace App::Layer::Game
