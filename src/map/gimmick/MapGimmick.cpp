/*
 * Spawns gimmicks from named templates and runs them for a map. Spawn clones the template, lets
 * the name choose the class and connects the gimmick's delegates to the map's callbacks;
 * SpawnAtMarkers does so for a list of markers. The shared pointers in _gimmicks own the gimmicks,
 * and the pointer that Spawn returns is only borrowed.
 */
#include "map/gimmick/MapGimmick.h"

#include <algorithm>
#include <array>

#include "map/gimmick/BreakableGimmick.h"

namespace App::Layer::Game {
namespace {

constexpr int kWallHp = 30;
constexpr int kVaultHp = 4;

enum class Kind { Bumper, Wall, Vault };

bool IsInSomeColor(std::string_view name, std::string_view family) {
  constexpr std::array<std::string_view, 7> kColors{"", "_brown", "_green", "_orange", "_blue", "_red", "_yellow"};
  // The rest of the name has to match in full: "Vault" and "Vault_red" pass, "Vault_pink" doesn't.
  // starts_with comes first because substr would throw on a name shorter than the family.
  return name.starts_with(family) && std::ranges::count(kColors, name.substr(family.size())) > 0;
}

std::optional<Kind> KindOf(std::string_view name) {
  if (name == "BreakableWall" || name == "BreakablePillar") return Kind::Wall;
  if (IsInSomeColor(name, "Vault")) return Kind::Vault;
  if (IsInSomeColor(name, "Bumper") || name == "GimmickTest") return Kind::Bumper;
  return std::nullopt;
}

std::shared_ptr<Gimmick> MakeGimmick(const std::string& name, Node& root) {
  const std::optional<Kind> kind = KindOf(name);
  // An empty optional equals neither kind, so an unknown name falls through to the bumper.
  if (kind == Kind::Wall) return std::make_shared<BreakableWall>(root, kWallHp);
  if (kind == Kind::Vault) return std::make_shared<Vault>(root, kVaultHp);
  if (!kind) Log::Warning("操作タイプが見つからないためバンパーとして処理します。");
  return std::make_shared<Bumper>(root);
}

}  // namespace

Gimmick* MapGimmick::Spawn(const std::string& gimmickName, Vec3 worldPosition, Quat worldRotation) {
  const Node* templates = _templates.Get(_root);
  Node* source = templates && !gimmickName.empty() ? templates->Find(gimmickName) : nullptr;
  if (!source) {
    Log::Error("対象のギミックリソースが見つかりません。gimmick name = {}", gimmickName);
    return nullptr;
  }

  Node& parent = _spawned.Require(_root);
  Node& copy = source->Clone(parent);
  // The position is flattened in the parent's space, after the conversion from world space.
  copy.SetLocalPosition(Horizontal(parent.InverseTransformPoint(worldPosition))).SetRotation(worldRotation);
  Gimmick& gimmick = *_gimmicks.emplace_back(MakeGimmick(gimmickName, copy));
  Connect(gimmick);
  return &gimmick;
}

std::vector<Ref<Gimmick>> MapGimmick::SpawnAtMarkers(const std::vector<Node*>& markers) {
  std::vector<Ref<Gimmick>> gimmicks;
  for (const Node* marker : markers) {
    // "Bumper_red (2)" is cut at the space to "Bumper_red"; a name without these characters stays
    // whole, as substr then gets npos.
    const std::string name = marker->Name().substr(0, marker->Name().find_first_of("() "));
    if (name.empty()) continue;
    // Failed spawns are left out, so the result can be shorter than the markers and can't be
    // matched to them by index.
    if (Gimmick* gimmick = Spawn(name, marker->Position(), marker->Rotation())) gimmicks.push_back(gimmick);
  }
  return gimmicks;
}

bool MapGimmick::ContainsGimmickFunctions(const std::string& gimmickName) { return KindOf(gimmickName).has_value(); }

void MapGimmick::Update() {
  // A copy, because an answer may clear the map.
  for (const auto& gimmick : std::vector(_gimmicks)) {
    // Both flags are read at each gimmick's turn, so one that an earlier answer switched off is
    // skipped in the same pass.
    if (gimmick->IsEnableUpdate && !gimmick->IsFinished) gimmick->Update();
  }
}

void MapGimmick::ClearAllLog() {
  for (const auto& gimmick : _gimmicks) gimmick->ClearLog();
}

void MapGimmick::DestroyAllGimmick() {
  for (; !_gimmicks.empty(); _gimmicks.pop_back()) {
    if (Node* root = _gimmicks.back()->RootTransform()) root->DestroyNow();
  }
}

void MapGimmick::Connect(Gimmick& gimmick) const {
  // The lambdas capture this map and read _callbacks when called. The map must therefore stay at
  // its address while its gimmicks can report, and callbacks set after a spawn still take effect.
  gimmick.OnTrigger = [this](Vec3 position, Vec3 otherPosition, Node& other, bool isDamage, Gimmick& asker) {
    const auto& answer = _callbacks.OnTriggerGimmick;
    return !answer || answer(position, otherPosition, other, isDamage, asker);
  };
  gimmick.OnComplete = [this](Vec3 position, Gimmick& broken) { _callbacks.OnGimmickComplete(position, broken); };
  gimmick.OnGimmickEffect = [this](Gimmick& asker, const GimmickEffectInput& input) {
    _callbacks.OnCallGimmickEffect(asker, input);
  };
}

}  // namespace App::Layer::Game
