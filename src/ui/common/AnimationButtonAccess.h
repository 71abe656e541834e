// A three-state button holds one copy of its content for each look, so every change has to be made three times.
#pragma once

#include <map>
#include <string>
#include <type_traits>
#include <typeindex>
#include <utility>

#include "foundation/Prelude.h"
#include "foundation/scene/ObjectItem.h"

namespace App::Layer::Game::UI {

// The parents of the three copies. Each is null when the button lacks that look.
struct AnimationButtonInners {
  Ref<Node> DisableInnerParent;
  Ref<Node> PressedInnerParent;
  Ref<Node> NormalInnerParent;
};

namespace AnimationButtonUtil {
Node* GetNormalInner(LookupRoot animationButton);
Node* GetPressedInner(LookupRoot animationButton);
Node* GetDisableInner(LookupRoot animationButton);
AnimationButtonInners GetInners(LookupRoot animationButton);
}  // namespace AnimationButtonUtil

// Cached lookups inside the three looks. T is Node or a component; a miss gives null and is remembered too.
class AnimationButtonAccess {
 public:
  // The button's node, or any component on it.
  void Init(LookupRoot animationButton);

  template <class T>
  T* NormalGet(const std::string& innerPath) {
    return Lookup<T>(_inners.NormalInnerParent, _normalDic, innerPath);
  }
  template <class T>
  T* PressedGet(const std::string& innerPath) {
    return Lookup<T>(_inners.PressedInnerParent, _pressedDic, innerPath);
  }
  template <class T>
  T* DisableGet(const std::string& innerPath) {
    return Lookup<T>(_inners.DisableInnerParent, _disableDic, innerPath);
  }

  // Calls `change(T&)` for the copy in each look that has one.
  template <class T, class Change>
  void ForEach(const std::string& innerPath, Change change) {
    for (T* copy : {DisableGet<T>(innerPath), PressedGet<T>(innerPath), NormalGet<T>(innerPath)}) {
      if (copy) change(*copy);
    }
  }
  void SetText(const std::string& innerPath, const std::string& text);
  void SetActive(const std::string& innerPath, bool active);

 private:
  using Cache = std::map<std::pair<std::string, std::type_index>, Ref<Trackable>>;

  template <class T>
  static T* Lookup(const Ref<Node>& parent, Cache& cache, const std::string& innerPath) {
    auto [entry, isNew] = cache.try_emplace({innerPath, typeid(T)});
    if (isNew) entry->second = ObjectItem<T>(innerPath).Get(parent);
    return dynamic_cast<T*>(entry->second.Get());
  }

  AnimationButtonInners _inners;
  Cache _disableDic;
  Cache _pressedDic;
  Cache _normalDic;
};

}  // namespace App::Layer::Game::UI
