/*
 * Turns the character families into skin nodes, one child per model, each with its own Animator on
 * a graph shared by the whole batch. Models are built once and assembled again into whatever
 * parent is passed.
 */
#include "content/fighters/Resources.h"
#include "content/fighters/rig/Graphs.h"
#include "content/fighters/skins/Cast.h"
#include "engine/anim/Animator.h"

namespace App::Content {
namespace {

using Models = std::vector<std::pair<const char*, FigureModel>>;

Models ModelsOf(std::initializer_list<Cast::Family> families) {
  Models models;
  for (const Cast::Family& family : families) {
    for (const auto& [name, make] : family) models.emplace_back(name, make());
  }
  return models;
}

void AddSkins(Node& parent, const Models& models, const std::shared_ptr<const AnimatorGraph>& graph) {
  for (const auto& [name, model] : models) {
    Node& skin = parent.AddChild(name);
    model.Assemble(skin);
    skin.Add<Animator>().SetGraph(graph);
  }
}

}  // namespace

void BuildAvatarResource(Node& resource) {
  // Runs the figure makers on the first call only; later calls reuse the finished models, so the
  // cost of modelling is paid once.
  static const Models kFighters =
      ModelsOf({Cast::Townsfolk(), Cast::Adventurers(), Cast::Creatures(), Cast::Opponents(), Cast::Bosses()});
  AddSkins(resource, kFighters, FighterGraph());
}

void BuildPrisonerSkins(Node& skins) {
  static const Models kPrisoners = ModelsOf({Cast::Prisoners()});
  AddSkins(skins, kPrisoners, PrisonerGraph());
}

}  // namespace App::Content
