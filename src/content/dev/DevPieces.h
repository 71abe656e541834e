#pragma once

#include <vector>

#include "content/kit/Kit.h"

// What the developer scenes share.
namespace App::Content {

struct KeyHint {
  std::string key;
  std::string meaning;
  bool withShift = false;
};

// Adds a "Canvas" over the game's screens with a "Title" on its top edge.
Ui AddDevCanvas(Node& parent, const std::string& title);
// The same with a sky behind it, for a scene that has no world.
Ui AddDevPage(Node& parent, const std::string& title);
void AddSkyBackdrop(Node& parent);
// Adds "Keys" along the bottom: a legend of the scene's keys, each of which is also a button that presses its key.
void AddKeyPad(Ui canvas, const std::vector<KeyHint>& hints);

// Makes the button on `ui` call a member of a component that lives as long as the button.
template <class Target>
void CallOnClick(Ui ui, Target& target, void (Target::*member)()) {
  ui.Get<Button>().OnClick.Add(std::bind_front(member, &target));
}

}  // namespace App::Content
