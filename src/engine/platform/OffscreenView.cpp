/*
 * Draws a run without a window by giving the renderer an OpenGL ES 3 context that has no surface.
 * The renderer keeps its picture in a frame of its own, from which ReadPixels takes it. A thread
 * has one current context at a time, so a view makes its own current before it touches GL.
 */
#include "engine/platform/OffscreenView.h"

#include <EGL/egl.h>
#include <EGL/eglext.h>
#include <fmt/core.h>

#include "engine/core/Assets.h"
#include "engine/render/gl/Renderer.h"

namespace Engine {
namespace {

// A context without any window. The display is shared by the whole process, so it is never terminated.
class HeadlessContext {
 public:
  HeadlessContext() : _display(eglGetPlatformDisplay(EGL_PLATFORM_SURFACELESS_MESA, EGL_DEFAULT_DISPLAY, nullptr)) {
    constexpr EGLint kVersion[] = {EGL_CONTEXT_MAJOR_VERSION, 3, EGL_NONE};
    // The surfaceless platform is an extension; without it the default display has to do.
    if (_display == EGL_NO_DISPLAY) _display = eglGetDisplay(EGL_DEFAULT_DISPLAY);
    if (eglInitialize(_display, nullptr, nullptr) && eglBindAPI(EGL_OPENGL_ES_API)) {
      // With no surface to match, the context needs no config.
      _context = eglCreateContext(_display, EGL_NO_CONFIG_KHR, EGL_NO_CONTEXT, kVersion);
    }
    if (_context == EGL_NO_CONTEXT || !MakeCurrent()) {
      throw FatalError(fmt::format("OpenGL ES 3 is not available off screen (EGL error {:#x})", eglGetError()));
    }
  }
  ~HeadlessContext() {
    // EGL puts off destroying a context for as long as it is current, so it is released first.
    eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, EGL_NO_CONTEXT);
    eglDestroyContext(_display, _context);
  }
  HeadlessContext(const HeadlessContext&) = delete;
  HeadlessContext& operator=(const HeadlessContext&) = delete;

  bool MakeCurrent() const {
    return eglGetCurrentContext() == _context || eglMakeCurrent(_display, EGL_NO_SURFACE, EGL_NO_SURFACE, _context);
  }

 private:
  EGLDisplay _display;
  EGLContext _context = EGL_NO_CONTEXT;
};

}  // namespace

struct OffscreenView::Parts {
  explicit Parts(bool backdrops) : renderer(backdrops) {}

  // Declared before the renderer, which needs a current context while it is built and while it is
  // destroyed.
  HeadlessContext context;
  Gl::Renderer renderer;
};

OffscreenView::OffscreenView(Background background)
    : _parts(std::make_unique<Parts>(background == Background::AsInGame)) {}

// Another context may be current by now, and the renderer would then free its GL objects in the
// wrong one.
OffscreenView::~OffscreenView() { _parts->context.MakeCurrent(); }

FrameStats OffscreenView::Draw() {
  _parts->context.MakeCurrent();
  const FrameStats stats = _parts->renderer.Draw();
  glFinish();
  return stats;
}

Picture OffscreenView::ReadPixels() {
  // Nothing has been drawn yet, so a first picture is made now.
  if (!_parts->renderer.LastFrame()) Draw();
  _parts->context.MakeCurrent();
  return _parts->renderer.LastFrame()->Read();
}

}  // namespace Engine
