#include "engine/backends/gl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>
#include <string_view>

#include "engine/format.h"

[[maybe_unused]] static bool g_bVideoStarted = false;

#ifdef __SANITIZE_ADDRESS__
// The GL driver is unloaded without freeing its memory, and then no suppression can name it. So a process
// that has started the video subsystem goes without the leak check; all other checks stay on.
extern "C" [[gnu::visibility("default")]] int __lsan_is_turned_off() { return g_bVideoStarted; }
#endif

namespace engine {
namespace {

// The video driver that draws into memory and shows nothing.
constexpr const char* kOffscreenDriver = "offscreen";

[[noreturn]] void Fail(std::string_view what) {
  throw std::runtime_error(Format("%s: %s", what, std::string_view(SDL_GetError())));
}

// Left to itself SDL would fall back on a driver that shows nothing. SDL_VIDEODRIVER still has the last word.
void ChooseDisplayDrivers() {
  if (SDL_getenv("SDL_VIDEODRIVER")) return;
  const bool x11 = SDL_getenv("DISPLAY"), wayland = SDL_getenv("WAYLAND_DISPLAY");
  if (!x11 && !wayland) throw std::runtime_error("no display: neither DISPLAY nor WAYLAND_DISPLAY is set");
  SDL_SetHint(SDL_HINT_VIDEODRIVER, wayland ? "x11,wayland" : "x11");
}

// A window centred on the first display, within the room that the desktop's panels and the window's frame
// leave. The frame is only known once the window is open, and only under some window managers.
Size FitOnScreen(Size size, SDL_Window* window) {
  SDL_Rect room{};
  if (SDL_GetDisplayUsableBounds(0, &room) != 0) return size;
  int top = 0, left = 0, bottom = 0, right = 0;
  if (window) SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right);
  return GlWindow::FitWithin(size, {room.w - left - right, room.h - top - bottom});
}

}  // namespace

Size GlWindow::FitWithin(Size size, Size room) {
  const float scale = std::min({1.0f, room.width / size.width, room.height / size.height});
  return {std::max(1.0f, std::floor(size.width * scale)), std::max(1.0f, std::floor(size.height * scale))};
}

GlWindow::Video::Video(Kind kind) {
  if (kind == Kind::kOnScreen) {
    // An offscreen window earlier in the process chose its driver above everything else; that choice would
    // otherwise outlive it, and this window would open where nobody sees it.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    ChooseDisplayDrivers();
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  } else {
    SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, kOffscreenDriver, SDL_HINT_OVERRIDE);
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");  // Nobody would read the quit event.
  }
  g_bVideoStarted = true;
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) Fail("can't reach the display");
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

  // A window larger than the screen keeps its shape, and shrinks to open wholly on it.
  if (kind == Kind::kOnScreen) size = FitOnScreen(size, nullptr);
  m_window.reset(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                  static_cast<int>(size.width), static_cast<int>(size.height),
                                  SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
  if (!m_window) Fail("can't open an OpenGL ES window");
  if (const Size framed = FitOnScreen(size, m_window.get()); kind == Kind::kOnScreen && framed != size) {
    SDL_SetWindowSize(m_window.get(), static_cast<int>(framed.width), static_cast<int>(framed.height));
    SDL_SetWindowPosition(m_window.get(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
  }
  m_context.reset(SDL_GL_CreateContext(m_window.get()));
  if (!m_context) Fail("can't make an OpenGL ES 2 context");
  if (kind == Kind::kOnScreen) SDL_GL_SetSwapInterval(1);
  m_core.emplace();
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

bool GlWindow::IsOnScreen() const {
  const std::string_view driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  const Uint32 flags = SDL_GetWindowFlags(m_window.get());
  return driver != kOffscreenDriver && driver != "dummy" && (flags & SDL_WINDOW_SHOWN) &&
         !(flags & (SDL_WINDOW_HIDDEN | SDL_WINDOW_MINIMIZED));
}

void GlWindow::Present() const { SDL_GL_SwapWindow(m_window.get()); }

}  // namespace engine
