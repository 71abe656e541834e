#pragma once

#include <string>

#include "engine/ui/Control.h"
#include "engine/ui/Text.h"

namespace Engine {

// One line of typed text. A click starts editing; Return, a touch elsewhere or hiding the field ends it.
class InputField final : public Control {
 public:
  bool IsEditing() const { return _editing; }
  void UpdateLook() override;

  std::string text;
  Event<const std::string&> OnEndEdit;
  Ref<Text> label;
  Ref<RectTransform> caret;  // a child of the label, anchored to its left edge

  auto Authored() { return std::tuple_cat(Control::Authored(), std::tie(text, label, caret)); }

 private:
  friend class PointerRouter;

  void OnEnable() override;
  void OnDisable() override;
  void OnPointerClick() override { _editing = AcceptsInput(); }
  void ReadKeys();
  void EndEdit();

  bool _editing = false;
};

}  // namespace Engine
