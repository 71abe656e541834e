// Scenes and templates by name. Content registers the functions that build them; the rules only ask for a name.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/scene/Node.h"

namespace Engine {

// Fills an empty node. No hook runs before the builder has returned.
using Builder = std::function<void(Node& root)>;

// Builds a child of `parent` outside the scene and only then attaches it, so that its hooks see it finished.
Node& Build(Node& parent, std::string name, const Builder& builder);

namespace Scenes {
void Register(std::string name, Builder builder);
// Adds the scene to those already loaded. Its root objects are the children of the node returned.
// Throws a FatalError for an unknown name.
Node& Load(std::string_view name);
// At the end of the frame.
void Unload(std::string_view name);
// Null when it is not loaded.
Node* Loaded(std::string_view name);
// The parent of objects that belong to no scene and live for the whole run.
Node& Persistent();
// An object of any scene by its path from that scene's root objects: "System/App".
Node* Find(std::string_view path);
// The parent of every scene.
Node& Root();
}  // namespace Scenes

namespace Templates {
void Register(std::string name, Builder builder);
// Throws a FatalError for an unknown name.
Node& Instantiate(std::string_view name, Node& parent);
}  // namespace Templates

}  // namespace Engine
