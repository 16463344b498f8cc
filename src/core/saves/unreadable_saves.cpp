// A save file that is there and can't be read: the launch looks for one first, and meeting one ends the game.
#include <algorithm>
#include <cerrno>
#include <cstring>

#include "core/saves.h"
#include "core/saves/save_file.h"
#include "engine/director.h"
#include "engine/format.h"
#include "engine/log.h"

namespace tavin {
namespace {

namespace fs = std::filesystem;

const engine::Files& Files() { return engine::Director::Get().GetFiles(); }

// Why a file that is there couldn't be read, in a player's words.
std::string Why(const engine::WritableRead& file) {
  switch (file.type) {
    case fs::file_type::directory: return "it is a folder, not a file";
    case fs::file_type::fifo: return "it is a pipe, not a file";
    case fs::file_type::socket: return "it is a socket, not a file";
    case fs::file_type::character:
    case fs::file_type::block: return "it is a device, not a file";
    case fs::file_type::regular: break;
    default: return "it is not a file";
  }
  switch (file.error) {
    case EACCES:
    case EPERM: return "you aren't allowed to read it";
    case EIO: return "the disk failed to read it";
    default: return std::strerror(file.error);
  }
}

// True while the launch looks at every file, before any scene has run.
bool g_bLaunching = false;

}  // namespace

// Once one file can't be read, no file is written: the game would go on from what memory holds in its place
// and save that over the player's game. The game ends, and the host tells the player.
void StopOnUnreadable(std::string_view name, const engine::WritableRead& file) {
  if (std::ranges::count(g_pUnreadableSaves, name, &UnreadableSave::name) > 0) return;
  g_pUnreadableSaves.push_back({std::string(name), Why(file), g_bLaunching});
  // The system's words where it has some.
  const bool hasErrno = file.type == fs::file_type::regular || file.type == fs::file_type::directory;
  engine::Log("Could not read %s: %s; nothing more will be saved", (Files().WritableDir() / name).string(),
              hasErrno ? std::string(std::strerror(file.error)) : Why(file));
  engine::Director::Get().End();
}

bool CheckSaveFiles() {
  g_bLaunching = true;
  for (const std::string_view name : kSaveFileNames) {
    const engine::WritableRead file = Files().ReadWritable(name, kLongestSaveFile);
    if (!file.bytes && !file.IsMissing()) StopOnUnreadable(name, file);
  }
  g_bLaunching = false;
  return g_pUnreadableSaves.empty();
}

std::string UnreadableSavesMessage() {
  if (g_pUnreadableSaves.empty()) return {};
  const bool atLaunch = std::ranges::all_of(g_pUnreadableSaves, &UnreadableSave::atLaunch);
  // Met in play, a file may come after others that were rightly saved.
  const std::string_view stopped = atLaunch ? "so it has stopped without changing anything"
                                            : "so it has stopped, and has saved nothing since";
  std::string message =
      engine::Format("Tavin can't read the saved game in %s, %s.\n", Files().WritableDir().string(), stopped);
  for (const auto& [name, why, launch] : g_pUnreadableSaves)
    message += engine::Format("%s: %s.\n", name, why);
  return message + "Once you can read and write these files, start Tavin again.";
}

}  // namespace tavin
