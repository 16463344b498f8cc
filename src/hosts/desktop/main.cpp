// tavin: the game in a desktop window.
#include <SDL_events.h>
#include <SDL_messagebox.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <thread>

#include "core/engine.h"
#include "core/saves.h"
#include "engine/backends/audio.h"
#include "engine/backends/gl_window.h"
#include "hosts/command_line.h"
#include "hosts/desktop/desktop_input.h"
#include "hosts/desktop/free_store.h"
#include "hosts/step_pacer.h"
#include "hosts/system.h"

namespace tavin {
namespace {

constexpr std::string_view kUsage = R"(usage: tavin [--save-dir DIR] [--size 1280x720] [--assets DIR]

  --save-dir DIR  where the game is saved (default: $XDG_DATA_HOME/tavin, or ~/.local/share/tavin)
  --size WxH      the window's size at the start, scaled down to fit the screen
  --assets DIR    the baked assets (default: the folder "assets" beside this program)

The mouse is a finger, the wheel scrolls a list or zooms the planet, and Esc is the back key.
)";

constexpr const char* kUnreadableTitle = "Tavin can't read its saved game";

// What the command line fills in. A folder left empty means the default, which Play puts in.
struct Options {
  Folders folders;
  Size size{1280, 720};
};

std::filesystem::path DefaultSaveDir() {
  const char* data = std::getenv("XDG_DATA_HOME");
  // A relative or empty XDG_DATA_HOME is passed over in favour of HOME, as the XDG base directory
  // rules ask.
  if (data && data[0] == '/') return std::filesystem::path(data) / "tavin";
  const char* home = std::getenv("HOME");
  if (home && home[0]) return std::filesystem::path(home) / ".local/share/tavin";
  throw std::runtime_error("HOME is not set: name a folder for the saves with --save-dir");
}

// Each round sleeps until the next step is due, hands over all waiting events, runs the steps that
// are due and then draws at most once, however many steps there were.
void RunFrames(Application& application, const GlWindow& window, FreeStore& store) {
  Director& director = application.GetDirector();
  DesktopInput input(application);
  StepPacer pacer;
  while (!director.HasEnded()) {
    // With nothing animating, the loop blocks here until something happens instead of spinning.
    // The null argument leaves the event in the queue, so the polling loop below still gets it.
    if (!director.IsAnimating()) SDL_WaitEvent(nullptr);
    std::this_thread::sleep_until(pacer.NextStepTime());

    SDL_PumpEvents();
    // The sizes are read anew each round and before the events, whose positions are scaled by
    // them; a resized window therefore needs no event of its own.
    input.SetWindowSize(window.WindowSize(), window.SurfaceSize());
    for (SDL_Event event; SDL_PollEvent(&event);) input.Handle(event);

    for (int steps = pacer.TakeDueSteps(StepPacer::Clock::now()); steps > 0; --steps) {
      // Input comes first so that the step sees the moved fingers. A purchase asked for during one
      // step is answered just before the next, never inside the call that asked.
      input.Step();
      store.Deliver();
      director.Step();
    }
    if (director.IsAnimating()) {
      application.Draw();
      window.Present();
    }
  }
}

void Play(Options options) {
  if (options.folders.saves.empty()) options.folders.saves = DefaultSaveDir();
  if (options.folders.assets.empty()) options.folders.assets = DefaultAssetDir();
  PrepareFolders(options.folders);

  // The window, the audio and the store are declared before the application that uses them, so
  // they are destroyed after it.
  const GlWindow window(GlWindow::Kind::kOnScreen, "Tavin", options.size);
  const std::unique_ptr<AudioPort> audio = OpenAudio();
  FreeStore store;
  Application application(options.folders, {UnixMillisecondsNow, &store}, *audio);
  // The layout is 16:9 whatever the window's shape.
  application.RendererNativeInit(static_cast<int>(kDesignSize.width), static_cast<int>(kDesignSize.height));
  RunFrames(application, window, store);
  if (std::string message = UnreadableSavesMessage(); !message.empty()) {
    // Where no box can be shown, the log still says it.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, kUnreadableTitle, message.c_str(), nullptr);
    // The box shows the message with its line breaks, but the log wants one line. Throwing lets
    // RunProgram write it and return a failure status.
    std::ranges::replace(message, '\n', ' ');
    throw std::runtime_error(message);
  }
}

}  // namespace
}  // namespace tavin

int main(int argc, char** argv) {
  using namespace tavin;
  // The handlers and `run` both refer to this object, so it has to live until RunProgram returns.
  Options options;
  return RunProgram({.name = "tavin",
                     .usage = kUsage,
                     .options = FolderAndSizeOptions(options.folders, options.size),
                     .run = [&] { Play(options); }},
                    argc, argv);
}
