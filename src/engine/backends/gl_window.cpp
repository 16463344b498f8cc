#include "engine/backends/gl_window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/format.h"

namespace engine {
namespace {

constexpr const char* kNoDisplay = "no display to open a window on (is DISPLAY or WAYLAND_DISPLAY set?)";

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(Format("%s: %s", what, std::string_view(SDL_GetError())));
}

// Without a display SDL falls back on a driver that shows nothing, which is only right when asked for.
bool FellBackOnBlindDriver() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::kOffscreen) {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail(kind == Kind::kOnScreen ? kNoDisplay : "no video driver");
  if (FellBackOnBlindDriver()) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    throw std::runtime_error(kNoDisplay);
  }
}

GlWindow::Video::~Video() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }

GlWindow::GlWindow(Kind kind, const std::string& title, Size size)
    : m_video(kind), m_window(nullptr, SDL_DestroyWindow), m_context(nullptr, SDL_GL_DeleteContext) {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
  for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
    SDL_GL_SetAttribute(channel, 8);
  }

  m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!m_window) Fail("can't open an OpenGL ES window");
  m_context.reset(SDL_GL_CreateContext(m_window.get()));
  if (!m_context) Fail("can't make an OpenGL ES 2 context");
  if (kind == Kind::kOnScreen) SDL_GL_SetSwapInterval(1);
}

Size GlWindow::WindowSize() const {
  int width = 0, height = 0;
  SDL_GetWindowSize(m_window.get(), &width, &height);
  return {width, height};
}

Size GlWindow::SurfaceSize() const {
  int width = 0, height = 0;
  SDL_GL_GetDrawableSize(m_window.get(), &width, &height);
  return {width, height};
}

void GlWindow::Present() const { SDL_GL_SwapWindow(m_window.get()); }

}  // namespace engine
