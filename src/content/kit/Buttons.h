// Each function dresses a node that already has its place and size, puts the Button on it and gives it back.
#pragma once

#include <functional>
#include <optional>

#include "content/kit/Ui.h"
#include "engine/ui/Button.h"

namespace App::Content {

// One of the three looks of a chunky button, as its content sees it.
struct ButtonLook {
  Ui obj;  // the face: add the content here
  Button::State state;
  Theme::TextStyle text;  // white, edged to suit the face
};
using ButtonContent = std::function<void(const ButtonLook& look)>;

// Chunky, with a darker lip; it sinks when pressed and turns grey when disabled. `content` runs three times, to fill
// "Button/Normal/Obj", "Button/Pressed/Obj" and "Button/Disabled/Obj". The radius suits the size unless given.
Ui MakeButton(Ui ui, const Theme::Swatch& swatch, const ButtonContent& content, std::optional<float> radius = {});
// Each look holds a "Text".
Ui MakeTextButton(Ui ui, const Theme::Swatch& swatch, const std::string& text);
// Each look holds an "Icon".
Ui MakeIconButton(Ui ui, const Theme::Swatch& swatch, std::string_view sprite, std::optional<float> radius = {});
// Each look holds a "Row" of an "Icon" and a "Text", such as the video mark and what the advertisement gives.
Ui MakeIconTextButton(Ui ui, const Theme::Swatch& swatch, std::string_view sprite, const std::string& text);

// A single look: its own image, tinted by its state, and a "Text". For developer panels and long lists.
Ui MakeFlatButton(Ui ui, const std::string& text, Color color = kWhite);
// Nothing but a "Text" that dims when pressed: "No thanks".
Ui MakeLinkButton(Ui ui, const std::string& text, const Theme::TextStyle& style = Theme::kOutlinedText);

}  // namespace App::Content
