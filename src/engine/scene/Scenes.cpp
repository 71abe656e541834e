/*
 * Maps names to builder functions, in separate tables for scenes and templates that last for one
 * run. Loading or instantiating looks up the builder, fills a detached node and adopts it under
 * the parent. Loaded scenes are simply the root's children, so finding and unloading them works on
 * the tree without a list of its own.
 */
#include "engine/scene/Scenes.h"

#include <fmt/core.h>

#include <map>

#include "engine/core/Assets.h"
#include "engine/core/PerRun.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr const char* kPersistentScene = "(persistent)";

using Builders = std::map<std::string, Builder, std::less<>>;

struct Registry {
  Builders scenes;
  Builders templates;
};

Node& BuildByName(const Builders& builders, std::string_view name, Node& parent) {
  const auto entry = builders.find(name);
  if (entry == builders.end()) throw FatalError(fmt::format("There is no scene or template \"{}\"", name));
  // The node is named after the last part: "ui/Button" gives "Button". Without a slash rfind
  // returns npos, which wraps to 0 and keeps the whole name.
  return Build(parent, std::string(name.substr(name.rfind('/') + 1)), entry->second);
}

}  // namespace

Node& Build(Node& parent, std::string name, const Builder& builder) {
  // If the builder throws, this pointer frees the half-built node, and the parent never sees it.
  auto node = std::make_unique<Node>(std::move(name));
  // Before the builder runs, because children it adds take their layer from this node.
  node->SetLayer(parent.Layer());
  builder(*node);
  return parent.Adopt(std::move(node));
}

void Scenes::Register(std::string name, Builder builder) {
  PerRun<Registry>().scenes[std::move(name)] = std::move(builder);
}

Node& Scenes::Load(std::string_view name) {
  try {
    return BuildByName(PerRun<Registry>().scenes, name, Root());
  } catch (const std::exception& error) {
    // Whoever waits for the scene would wait for ever.
    throw FatalError(fmt::format("Cannot load the scene {}: {}", name, error.what()));
  }
}

void Scenes::Unload(std::string_view name) {
  if (Node* scene = Loaded(name)) scene->Destroy();
}

Node* Scenes::Loaded(std::string_view name) { return Root().Find(name); }

Node& Scenes::Persistent() {
  Node* scene = Loaded(kPersistentScene);
  return scene ? *scene : Root().AddChild(kPersistentScene);
}

Node* Scenes::Find(std::string_view path) {
  for (Node* scene : Root().Children()) {
    if (Node* found = scene->Find(path)) return found;
  }
  return nullptr;
}

Node& Scenes::Root() { return Runtime::Current().Root(); }

void Templates::Register(std::string name, Builder builder) {
  PerRun<Registry>().templates[std::move(name)] = std::move(builder);
}

Node& Templates::Instantiate(std::string_view name, Node& parent) {
  return BuildByName(PerRun<Registry>().templates, name, parent);
}

}  // namespace Engine
