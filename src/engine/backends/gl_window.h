// An SDL window with a current OpenGL ES 2 context, on the display or off it. The thread that opens it, which
// draws into it, keeps to its core while it is open (engine/backends/cores.h).
#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/backends/cores.h"
#include "engine/geometry.h"

struct SDL_Window;

namespace engine {

class GlWindow {
 public:
  enum class Kind { kOnScreen, kOffscreen };

  // Throws std::runtime_error with one line that a player can act on. A window on the screen that would be
  // larger than it is scaled down to fit.
  GlWindow(Kind kind, const std::string& title, Size size);

  // The size scaled down, keeping its shape, until it fits the room; unchanged if it does.
  static Size FitWithin(Size size, Size room);

  // In the units of mouse events, and in pixels; they differ on a dense display.
  Size WindowSize() const;
  Size SurfaceSize() const;
  // Whether the window is shown on a display that somebody could look at.
  bool IsOnScreen() const;
  // Shows what was drawn, in step with the display where that is possible.
  void Present() const;

 private:
  struct Video {
    explicit Video(Kind kind);
    Video(const Video&) = delete;
    Video& operator=(const Video&) = delete;
    ~Video();
  };

  Video m_video;
  std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> m_window;
  std::unique_ptr<void, void (*)(void*)> m_context;
  // Once the context is made, with the threads that its driver starts, which must not share the one core.
  std::optional<KeptToItsCore> m_core;
};

}  // namespace engine
