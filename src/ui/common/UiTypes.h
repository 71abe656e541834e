// The toolkit's controls by name only, for the screens' headers.
#pragma once

namespace Engine {
class Animator;
class Button;
class Camera;
class CanvasGroup;
class Image;
class RectTransform;
class Slider;
class Text;
}  // namespace Engine
