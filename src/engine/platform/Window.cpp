/*
 * Opens an SDL window with an OpenGL ES 3 context, turns SDL's events into posted input and
 * requests to the run, and shows the renderer's finished picture. HandleEvents empties the event
 * queue and then passes the picture's size to Screen, so that a resize is known before the next
 * frame runs. Three measures meet here: window points from the top-left, drawable pixels, and
 * picture pixels from the bottom-left between the side bars. ToScreen leads from the first to the
 * last.
 */
#include "engine/platform/Window.h"

#include <SDL.h>
#include <fmt/core.h>

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "engine/core/Assets.h"
#include "engine/platform/Input.h"
#include "engine/platform/Screen.h"
#include "engine/render/gl/Renderer.h"
#include "engine/scene/Runtime.h"

namespace Engine {
namespace {

constexpr float kWidestPicture = 0.7f;    // of its height
constexpr float kShareOfDisplay = 0.92f;  // leaves room for the title bar
constexpr int kSmallestSide = 160;
constexpr Color kSideBarColor = Color::Hex(0x1d2b53);

struct Video {
  Video() {
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");  // without a driver, GLX ends the process before we can say why
    // Wayland cannot work without this folder, and trying it would print a complaint that misleads.
    if (SDL_GetPlatform() == std::string_view{"Linux"} && !std::getenv("XDG_RUNTIME_DIR")) {
      // With this low priority, a driver chosen through the environment still wins.
      SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "x11", SDL_HINT_DEFAULT);
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) throw FatalError(fmt::format("No display: {}", SDL_GetError()));
    // SDL falls back on drivers that show nothing, where the game would run on unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver != "offscreen" && driver != "dummy") return;
    // The destructor does not run when the constructor throws, so the subsystem is stopped by
    // hand.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw FatalError("No display: neither an X11 nor a Wayland session can be reached");
  }
  ~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
};

template <class T>
T* RequireGl(T* made) {
  if (!made) throw FatalError(fmt::format("Cannot open a window with OpenGL ES 3: {}", SDL_GetError()));
  return made;
}

glm::ivec2 FitToDisplay(Vec2 wanted) {
  SDL_Rect display;
  if (SDL_GetDisplayUsableBounds(0, &display) != 0) return wanted;
  const Vec2 room = Vec2{display.w, display.h} * kShareOfDisplay / wanted;
  // One factor for both sides keeps the proportions, and the 1 keeps a large display from
  // enlarging the window. For 540 by 960 on a usable 1920 by 800, the height decides: 736 / 960
  // gives 414 by 736.
  return glm::round(wanted * std::min({1.f, room.x, room.y}));
}

SDL_Window* Open(const WindowOptions& options) {
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // first.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  for (SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // the window only receives finished pictures

  const glm::ivec2 size = FitToDisplay({options.width, options.height});
  return RequireGl(SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                    size.y, SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
}

Vec2 PixelSize(SDL_Window* window) {
  glm::ivec2 size;
  SDL_GL_GetDrawableSize(window, &size.x, &size.y);
  // At least one pixel each way, so a picture never has an empty side.
  return glm::max(size, 1);
}

std::string_view KeyName(SDL_Keycode key) {
  // The back button of a phone and the Escape key are one key to the game, and so are the two
  // Enter keys.
  if (key == SDLK_AC_BACK) return Input::kBackKey;
  return SDL_GetKeyName(key == SDLK_KP_ENTER ? SDLK_RETURN : key);
}

}  // namespace

struct Window::Parts {
  explicit Parts(const WindowOptions& options)
      : window(Open(options), SDL_DestroyWindow),
        context(RequireGl(SDL_GL_CreateContext(window.get())), SDL_GL_DeleteContext) {}

  // The order matters: each member needs those above it, and destruction runs from the bottom up,
  // so the renderer goes while its context still exists.
  Video video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
  std::unique_ptr<void, void (*)(void*)> context;
  Gl::Renderer renderer;
};

Rect UprightArea(Vec2 windowSize) {
  // A window of 1920 by 1080 gives a picture 756 wide that starts at x = 582. One of 540 by 960 is
  // narrower than the limit of 672 and is filled whole. Rounding down keeps the edges on whole
  // pixels.
  const float width = std::min(windowSize.x, std::max(std::floor(windowSize.y * kWidestPicture), 1.f));
  return {std::floor((windowSize.x - width) / 2), 0, width, windowSize.y};
}

Window::Window(const WindowOptions& options) : _parts(std::make_unique<Parts>(options)), _sideBars(options.sideBars) {
  SDL_SetWindowMinimumSize(_parts->window.get(), kSmallestSide, kSmallestSide);
  // Swaps wait for the display's refresh, which avoids tearing.
  SDL_GL_SetSwapInterval(1);
  SDL_StartTextInput();
}

Window::~Window() = default;

Rect Window::PictureArea() const {
  const Vec2 size = PixelSize(_parts->window.get());
  return _sideBars ? UprightArea(size) : Rect{0, 0, size.x, size.y};
}

void Window::HandleEvents() {
  SDL_Event event;
  // While minimised this waits for events, so the game stands still without using the processor.
  // Once the window is back it takes what is left in the queue and returns. The exit status is
  // asked for before each event, so a request to quit ends the wait too.
  while (!Runtime::Current().ExitStatus() && (_minimised ? SDL_WaitEvent(&event) : SDL_PollEvent(&event)))
    Handle(event);
  const glm::ivec2 size = PictureArea().Size();
  Screen::Resize(size.x, size.y);
}

void Window::Handle(const SDL_Event& event) {
  switch (event.type) {
    case SDL_QUIT:
      return Runtime::Current().RequestExit(EXIT_SUCCESS);
    case SDL_WINDOWEVENT:
      return HandleWindowEvent(event.window.event);
    case SDL_MOUSEBUTTONDOWN:
      if (event.button.button == SDL_BUTTON_LEFT) Press(ToScreen(event.button.x, event.button.y));
      return;
    case SDL_MOUSEMOTION:
      // Only a press inside the picture sets `_touching`, so hovering posts nothing, while a drag
      // goes on even over a side bar.
      if (_touching) Input::PostTouchMove(ToScreen(event.motion.x, event.motion.y));
      return;
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT && std::exchange(_touching, false)) Input::PostTouchUp();
      return;
    case SDL_KEYDOWN:
    case SDL_KEYUP:
      // A held key repeats in SDL's key events, but the game wants one press. Repeated letters
      // still come in as text.
      if (!event.key.repeat) Input::PostKey(KeyName(event.key.keysym.sym), event.type == SDL_KEYDOWN);
      return;
    case SDL_TEXTINPUT:
      return Input::PostText(event.text.text);
  }
}

void Window::HandleWindowEvent(int kind) {
  const bool leftUs = kind == SDL_WINDOWEVENT_FOCUS_LOST || kind == SDL_WINDOWEVENT_MINIMIZED;
  // The release may happen where this window does not hear of it, so the touch is cancelled now.
  // With `_touching` cleared, a late button-up is ignored.
  if (leftUs && std::exchange(_touching, false)) Input::PostTouchCancel();
  if (kind == SDL_WINDOWEVENT_MINIMIZED) SetMinimised(true);
  // Window systems differ in how they announce the return.
  for (int back : {SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_FOCUS_GAINED}) {
    if (kind == back) SetMinimised(false);
  }
}

void Window::SetMinimised(bool minimised) {
  // Several events can announce the same change, but the run is told only when the state really
  // differs.
  if (std::exchange(_minimised, minimised) != minimised) Runtime::Current().NotifyPause(minimised);
}

void Window::Press(Vec2 position) {
  // The picture fills the whole height, so only x can fall outside it.
  const bool onSideBar = position.x < 0 || position.x >= PictureArea().width;
  if (onSideBar) return;
  _touching = true;
  Input::PostTouchDown(position);
}

Vec2 Window::ToScreen(int windowX, int windowY) const {
  glm::ivec2 points;
  SDL_GetWindowSize(_parts->window.get(), &points.x, &points.y);
  // Takes the middle of the point and turns y upwards. In a window of 960 by 480 points with 1920
  // by 960 pixels, a click at (480, 0) becomes (480.5, 479.5), then (961, 959) in pixels, and less
  // the side bar of 624 it is (337, 959).
  const Vec2 fromBottomLeft{windowX + 0.5f, points.y - windowY - 0.5f};
  return fromBottomLeft * PixelSize(_parts->window.get()) / Vec2{glm::max(points, 1)} - PictureArea().Min();
}

void Window::Draw() {
  _parts->renderer.Draw();
  // The renderer draws into its own frame, so the window has to be bound before it is cleared. The
  // clear covers all of it and so paints the side bars, and the picture is then copied between
  // them.
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glClearColor(kSideBarColor.r, kSideBarColor.g, kSideBarColor.b, 1);
  glClear(GL_COLOR_BUFFER_BIT);
  _parts->renderer.LastFrame()->CopyTo(0, PictureArea().Min());
  SDL_GL_SwapWindow(_parts->window.get());
}

}  // namespace Engine
