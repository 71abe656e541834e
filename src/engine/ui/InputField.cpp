/*
 * Edits one line of text from the frame's key input and mirrors it into the label and caret.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/platform/Input.h"
#include "engine/ui/detail/Shown.h"

namespace Engine {
namespace {

// Strips the UTF-8 continuation bytes first and then the lead byte, so a letter of several bytes
// goes as a whole.
void EraseLastLetter(std::string& utf8) {
  while (!utf8.empty() && (utf8.back() & 0xC0) == 0x80) utf8.pop_back();
  if (!utf8.empty()) utf8.pop_back();
}

}  // namespace

void InputField::UpdateLook() {
  if (!label) return;
  label->text = text;
  if (!caret) return;
  caret->GetNode().SetActive(_editing);
  if (_editing) caret->SetAnchoredX(label->PreferredSize().x * label->FitScale());
}

void InputField::OnEnable() {
  Shown<InputField>::Add(*this);
  Control::OnEnable();
}

void InputField::OnDisable() {
  Shown<InputField>::Remove(*this);
  Control::OnDisable();
  EndEdit();
}

void InputField::ReadKeys() {
  // Erasing comes before appending, so Backspace removes an earlier letter, not one typed in this
  // frame.
  if (Input::KeyPressed("Backspace")) EraseLastLetter(text);
  text += Input::TypedText();
  if (Input::KeyPressed("Return")) EndEdit();
}

// The flag is cleared before the listeners run, so one that hides the field does not raise the
// event again.
void InputField::EndEdit() {
  // A copy, because listeners commonly write the field.
  if (std::exchange(_editing, false)) OnEndEdit(std::string(text));
}

}  // namespace Engine
